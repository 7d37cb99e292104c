#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/file_signature.h"

#include "platform/volume/disk_file.h"
#include "platform/volume/partition_table.h"
#include "platform/volume/partition_table_bytes.h"

namespace platform {

// Partition tables this thread parsed, each kept with the raw bytes it was parsed from. A table
// is given back only while every one of those bytes reads the same on the disk now (read again
// and compared, no checksum), so a changed table is always parsed anew; or, for a disk image
// file, while the file shows the settled status it had when its bytes were last found the same
// (files/file_signature.h): a write to the file changes that status. One cache per thread:
// callers may take no lock, and no thread sees another's tables.
class PartitionTableCache {
 public:
  // A machine has few disks; more than this and the oldest is dropped.
  static constexpr size_t kMaxDisks = 16;

  static PartitionTableCache& ForThisThread();

  PartitionTableCache() = default;
  PartitionTableCache(const PartitionTableCache&) = delete;
  PartitionTableCache& operator=(const PartitionTableCache&) = delete;

  // The table kept for `disk` when its bytes are unchanged on the disk open at `fd`; a kept
  // table whose bytes changed is dropped.
  bool find(const DiskIdentity& disk, int fd, PartitionTable* out);
  // Keeps `table` as parsed from `regions` of `disk`, in place of what was kept for it.
  void keep(const DiskIdentity& disk, const PartitionTable& table,
            std::vector<TableRegion> regions);
  void forget(const DiskIdentity& disk);
  // The table kept for the image file at `path` if, when its bytes were last read or compared,
  // the file showed the signature it shows `now` (settled); nothing is read.
  bool findUnchanged(const std::string& path, const FileSignature& now, PartitionTable* out) const;
  // Ties the table kept for `disk` to the image file at `path` with `signature`, read before the
  // bytes were: counts only when settled and of the same file as `disk`.
  void noteSignature(const DiskIdentity& disk, const std::string& path,
                     const FileSignature& signature);

 private:
  struct Entry {
    DiskIdentity disk;
    PartitionTable table;
    std::vector<TableRegion> regions;
    std::string path;          // the image file's path, empty when no signature counts
    FileSignature signature;
  };

  std::vector<Entry> entries_;
  std::vector<unsigned char> scratch_;  // the bytes read back, kept so a hit allocates nothing
};

}  // namespace platform
