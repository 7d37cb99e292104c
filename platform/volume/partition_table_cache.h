#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/volume/disk_file.h"
#include "platform/volume/partition_table.h"
#include "platform/volume/partition_table_bytes.h"

namespace platform {

// Partition tables this thread parsed, each kept with the raw bytes it was parsed from. A table
// is given back only while every one of those bytes reads the same on the disk now (read again
// and compared, no checksum), so a changed table is always parsed anew. One cache per thread:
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

 private:
  struct Entry {
    DiskIdentity disk;
    PartitionTable table;
    std::vector<TableRegion> regions;
  };

  std::vector<Entry> entries_;
  std::vector<unsigned char> scratch_;  // the bytes read back, kept so a hit allocates nothing
};

}  // namespace platform
