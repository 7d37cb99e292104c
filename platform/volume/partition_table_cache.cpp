/*
 * Keeps, per thread, up to kMaxDisks parsed partition tables, each with the raw regions it was
 * parsed from, in the order they were kept. find checks an entry by reading its regions again and
 * drops it on any mismatch. keep replaces whatever was kept for the disk and drops the oldest
 * entry when full. noteSignature, called after keep for the same disk, ties an image file's path
 * and signature to the entry, so findUnchanged can then answer by path without reading.
 */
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
  // The stale entry is erased so the caller parses anew and keeps a fresh table in its place.
  if (!SameTableBytes(fd, entry->regions, &scratch_)) {
    entries_.erase(entry);
    return false;
  }
  *out = entry->table;
  return true;
}

void PartitionTableCache::keep(const DiskIdentity& disk, const PartitionTable& table,
                               std::vector<TableRegion> regions) {
  // Forgetting first keeps at most one entry per disk, so the size check counts only other disks.
  forget(disk);
  if (entries_.size() >= kMaxDisks) {
    entries_.erase(entries_.begin());
  }
  entries_.push_back(Entry{disk, table, std::move(regions), std::string(), FileSignature()});
}

bool PartitionTableCache::findUnchanged(const std::string& path, const FileSignature& now,
                                        PartitionTable* out) const {
  for (const Entry& e : entries_) {
    if (!e.path.empty() && e.path == path && e.signature == now) {
      *out = e.table;
      return true;
    }
  }
  return false;
}

void PartitionTableCache::noteSignature(const DiskIdentity& disk, const std::string& path,
                                        const FileSignature& signature) {
  for (Entry& e : entries_) {
    if (!(e.disk == disk)) {
      continue;
    }
    // The signature counts only for a disk with a zero rdev whose device, inode and size all equal
    // the signature's; otherwise the path is cleared and findUnchanged cannot match the entry.
    const bool sameFile = disk.rdev == 0 && signature.device == disk.device &&
                          signature.inode == disk.inode && signature.size == disk.size;
    e.path = signature.settled && sameFile ? path : std::string();
    e.signature = signature;
  }
}

void PartitionTableCache::forget(const DiskIdentity& disk) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&](const Entry& e) { return e.disk == disk; }),
                 entries_.end());
}

}  // namespace platform
