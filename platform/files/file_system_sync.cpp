#include "platform/files/file_system_sync.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>

#include "platform/files/file_system_magic.h"

namespace platform {
namespace {

template <typename T>
bool Holds(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool FileSystemSync::WholeSystemSyncs(int folder) {
  struct statfs fs;
  return fstatfs(folder, &fs) != 0 || static_cast<uint64_t>(fs.f_type) != kFuseMagic;
}

int FileSystemSync::note(int folder) { return noteFolder(folder, true); }

int FileSystemSync::noteChanged(int folder) { return noteFolder(folder, false); }

int FileSystemSync::noteFolder(int folder, bool to_come) {
  struct stat st;
  if (fstat(folder, &st) != 0) return errno;
  const bool whole = WholeSystemSyncs(folder);
  const Key key{st.st_dev, whole ? 0 : st.st_ino};
  bool over = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!Holds(current_systems_, st.st_dev)) current_systems_.push_back(st.st_dev);
    if (!whole && to_come && !Holds(current_folders_, key)) current_folders_.push_back(key);
    if (noted_.count(key) != 0) return 0;
    UniqueFd kept(fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!kept.valid()) return errno;
    noted_.emplace(key, std::move(kept));
    if (!whole) over = ++held_folders_ > kMaxHeldFolders;
  }
  if (over) syncHeldFoldersOverLimit();
  return 0;
}

void FileSystemSync::syncHeldFoldersOverLimit() {
  for (;;) {
    Key key;
    UniqueFd folder;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (held_folders_ <= kMaxHeldFolders) return;
      for (auto it = noted_.begin(); it != noted_.end(); ++it) {
        // The entry under way may still change its folders: a sync now would not cover that.
        if (it->first.second == 0 || Holds(current_folders_, it->first)) continue;
        key = it->first;
        folder = std::move(it->second);
        noted_.erase(it);
        --held_folders_;
        break;
      }
    }
    if (!folder.valid()) return;
    if (fsync(folder.get()) != 0) {
      const int error = errno;
      std::lock_guard<std::mutex> lock(mutex_);
      failCovering(key.first, error);
    }
  }
}

int FileSystemSync::syncFile(int file) {
  if (fsync(file) == 0) return 0;
  const int error = errno;
  struct stat st;
  std::lock_guard<std::mutex> lock(mutex_);
  if (fstat(file, &st) == 0) failCovering(st.st_dev, error);
  return error;
}

void FileSystemSync::closeEntry(uint64_t ticket) {
  std::lock_guard<std::mutex> lock(mutex_);
  last_ticket_ = ticket;
  // An entry that changed nothing has nothing a sync could fail.
  if (!current_systems_.empty() || current_failed_) {
    closed_.push_back({ticket, std::move(current_systems_), current_failed_});
  }
  current_systems_.clear();
  current_folders_.clear();
  current_failed_ = false;
}

void FileSystemSync::dropEntry() {
  std::lock_guard<std::mutex> lock(mutex_);
  current_systems_.clear();
  current_folders_.clear();
  current_failed_ = false;
}

void FileSystemSync::failCovering(dev_t system, int error) {
  if (first_error_ == 0) first_error_ = error;
  for (Entry& entry : closed_) {
    if (Holds(entry.systems, system)) entry.failed = true;
  }
  if (Holds(current_systems_, system)) current_failed_ = true;
}

FileSystemSync::Settled FileSystemSync::syncAll() {
  // Folders synced by themselves are taken out in the same step as they are listed: one noted
  // again meanwhile is in the record anew, for the next call. Whole file systems stay, and
  // their descriptors with them, so they are synced without holding up note().
  Settled settled;
  std::vector<std::pair<Key, int>> systems;
  std::map<Key, UniqueFd> folders;
  std::vector<Key> under_way;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    settled.through = last_ticket_;
    under_way = current_folders_;
    for (auto it = noted_.begin(); it != noted_.end();) {
      if (it->first.second == 0) {
        systems.emplace_back(it->first, it->second.get());
        ++it;
      } else {
        folders.insert(noted_.extract(it++));
      }
    }
    held_folders_ = 0;
  }
  std::vector<std::pair<dev_t, int>> failed;
  for (const auto& system : systems) {
    if (syncfs(system.second) != 0) failed.emplace_back(system.first.first, errno);
  }
  // A folder whose sync failed is not synced again: a second fsync would say nothing of what
  // the first lost. Noted anew, it is synced for what changes in it from then on.
  for (const auto& folder : folders) {
    if (fsync(folder.second.get()) != 0) failed.emplace_back(folder.first.first, errno);
  }
  {
    // The entry under way may change its folders after this sync (it is not settled by it):
    // they wait for the next one, unless it noted them anew meanwhile.
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Key& key : under_way) {
      auto it = folders.find(key);
      if (it == folders.end() || noted_.count(key) != 0) continue;
      noted_.emplace(key, std::move(it->second));
      ++held_folders_;
    }
  }
  folders.clear();
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& failure : failed) failCovering(failure.first, failure.second);
  settled.error = first_error_;
  first_error_ = 0;
  while (!closed_.empty() && closed_.front().ticket <= settled.through) {
    if (closed_.front().failed) settled.failed.push_back(closed_.front().ticket);
    closed_.pop_front();
  }
  return settled;
}

}  // namespace platform
