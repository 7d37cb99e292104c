#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/blocks/block_runs.h"

namespace platform {

// Where a file's bytes lie on its device, as the file system reports it (FIEMAP).
struct FileExtent {
  uint64_t logical = 0;   // offset in the file
  uint64_t physical = 0;  // offset on the device
  uint64_t length = 0;
  bool exact = true;      // false when the place is unknown, delayed, encoded or shared with
                          // other data in one block: such bytes compare as different
};

// The extents of a regular file in logical order, its dirty data flushed first; holes are the
// gaps between them. 0; ERR_IO when the file cannot be opened or the file system gives no map.
int ReadExtentMap(const std::string& path, std::vector<FileExtent>* out, uint64_t* fileSize);

// A byte range [begin, end) of a file.
struct ByteRange {
  uint64_t begin = 0;
  uint64_t end = 0;
};

// The bytes of a file of `newSize` bytes that lie at the same place on the device as in a file
// of `baseSize` bytes (or are a hole in both), judged from their extent maps alone and cut at
// the smaller size: ascending ranges, touching ones merged.
std::vector<ByteRange> SameRangesOfExtents(const std::vector<FileExtent>& base, uint64_t baseSize,
                                           const std::vector<FileExtent>& target,
                                           uint64_t newSize);

// Which `granularity`-byte blocks of a file of `newSize` bytes may hold other bytes than the
// same block of a file of `baseSize` bytes, judged from their extent maps alone: a block is
// unchanged when every byte of it lies at the same place on the device in both files (or is
// a hole in both) and lies inside both. Runs of changed blocks, ascending, none past
// ceil(newSize / granularity).
blocks::BlockRuns ChangedRunsOfExtents(const std::vector<FileExtent>& base, uint64_t baseSize,
                                       const std::vector<FileExtent>& target, uint64_t newSize,
                                       uint64_t granularity);

}  // namespace platform
