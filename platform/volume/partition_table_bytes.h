#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// One stretch of raw disk bytes that a partition table parse depends on.
struct TableRegion {
  uint64_t offset = 0;
  bool gptBackup = false;  // the backup GPT header or its entries (needed only when used)
  std::vector<unsigned char> bytes;
};

// Reads, from the disk open at `fd` (`diskSize` bytes, `sectorSize`-byte sectors), every region
// whose bytes decide what a parse of its partition table gives: the first sector; on a disk with
// a protective MBR the primary and backup GPT headers and their entry arrays; otherwise the
// extended boot records of every extended chain. False when the set cannot be bounded (a chain
// or an entry array beyond the limits below, or a read that fails): such a disk is parsed anew
// each time.
bool ReadTableRegions(int fd, uint64_t diskSize, uint32_t sectorSize,
                      std::vector<TableRegion>* out);

// Joins each region to the one before when it starts where that one ends (and both belong to
// the same GPT copy), so that reading them back takes one read per stretch: the protective MBR,
// the primary GPT header and its entry array are usually one.
void MergeAdjacentRegions(std::vector<TableRegion>* regions);

// True when every region still holds its bytes on the disk open at `fd`. `scratch` is reused for
// the reads.
bool SameTableBytes(int fd, const std::vector<TableRegion>& regions,
                    std::vector<unsigned char>* scratch);

// Two region lists with the same offsets and bytes.
bool SameRegions(const std::vector<TableRegion>& a, const std::vector<TableRegion>& b);

}  // namespace platform
