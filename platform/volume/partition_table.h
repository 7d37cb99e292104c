#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One partition that can hold a volume (extended-partition containers are not listed).
struct PartitionEntry {
  int number = 0;           // 1-based; logical partitions of an MBR disk count from 5
  uint64_t offset = 0;      // bytes from the start of the disk
  uint64_t length = 0;      // bytes
  std::string uniqueGuid;   // GPT unique partition GUID, lower case; empty on MBR disks
  std::string typeGuid;     // GPT partition type GUID, lower case; empty on MBR disks
  int mbrType = 0;          // MBR partition type byte; 0 on GPT disks
  bool bootable = false;    // MBR boot indicator (active partition)
  bool logical = false;     // MBR: in the extended chain, not one of the four slots
};

struct PartitionTable {
  enum Kind { kMbr, kGpt };
  Kind kind = kMbr;
  uint32_t mbrSignature = 0;  // the disk signature of an MBR disk
  uint64_t diskSize = 0;  // the disk's length in bytes
  std::vector<PartitionEntry> partitions;
};

// Reads the partition table of a disk (image file or block device, opened read-only) with
// libblkid, following MBR extended chains. Partitions that do not lie inside the disk are left
// out. 0; ERR_NOENT when the disk has no partition table; ERR_IO when it cannot be read.
// A table this thread parsed before is given again, unparsed, while every byte it came from
// reads the same, or while a disk image file has not been written since those bytes were last
// read (see partition_table_cache.h).
int ReadPartitionTable(const std::string& diskPath, PartitionTable* out);

}  // namespace platform
