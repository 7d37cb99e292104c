#include "platform/volume/partition_table_cache.h"

#include <algorithm>

namespace platform {

PartitionTableCache& PartitionTableCache::ForThisThread() {
  thread_local PartitionTableCache cache;
  return cache;
}

bool PartitionTableCache::find(const DiskIdentity& disk, int fd, PartitionTable* out) {
  const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.disk == disk; });
  if (entry == entries_.end()) {
    return false;
  }
  if (!SameTableBytes(fd, entry->regions, &scratch_)) {
    entries_.erase(entry);
    return false;
  }
  *out = entry->table;
  return true;
}

void PartitionTableCache::keep(const DiskIdentity& disk, const PartitionTable& table,
                               std::vector<TableRegion> regions) {
  forget(disk);
  if (entries_.size() >= kMaxDisks) {
    entries_.erase(entries_.begin());
  }
  entries_.push_back(Entry{disk, table, std::move(regions)});
}

void PartitionTableCache::forget(const DiskIdentity& disk) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&](const Entry& e) { return e.disk == disk; }),
                 entries_.end());
}

}  // namespace platform
