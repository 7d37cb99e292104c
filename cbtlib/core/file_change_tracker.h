#pragma once

#include <cstdint>
#include <memory>

#include "cbtlib/core/block_processor.h"
#include "cbtlib/core/tracker_handle.h"
#include "cbtlib/ntfs/ntfs_volume.h"

namespace trevincore {

// Answers questions about single files of a volume whose changed blocks a handle's processor
// knows: which blocks of a file changed between the base and the new snapshot, and a derived
// handle whose bitmap no longer holds the blocks of given files. Reads NTFS on both snapshots;
// lives for one call. Paths are "/dir/file" on the volume.
class FileChangeTracker {
 public:
  static constexpr int kOk = 0;
  static constexpr int kBufferTooSmall = -3;
  static constexpr int kNoNtfs = -4;
  static constexpr int kNotFound = -5;

  // Opens the NTFS views of both snapshots of `processor` (not owned; it must outlive this).
  explicit FileChangeTracker(BlockProcessor& processor);
  FileChangeTracker(const FileChangeTracker&) = delete;
  FileChangeTracker& operator=(const FileChangeTracker&) = delete;
  virtual ~FileChangeTracker() = default;

  // The file's map, one bit per block of the processor's block size. Null `buffer`: *size is
  // set to its byte count. Else at most *size bytes are written (kBufferTooSmall when they do
  // not hold the map) and *size keeps its value. kNoNtfs, kNotFound (also for directories).
  int fileChangesMap(const char* path, void* buffer, uint64_t* size);

  // `paths` ends with a null pointer. A new handle without provider, whose processor is a copy
  // of this one's (sharing its bitmaps), after the blocks lying wholly inside the files'
  // clusters were cleared from the shared changed-block bitmap. Files whose data is resident
  // add nothing. kNoNtfs, or kNotFound (no handle made, nothing cleared).
  int excludeFiles(const char** paths, std::unique_ptr<TrackerHandle>* out);

 private:
  BlockProcessor& processor_;
  std::shared_ptr<ntfsparsercore::NtfsVolume> baseVolume_;
  std::shared_ptr<ntfsparsercore::NtfsVolume> newVolume_;
};

}  // namespace trevincore
