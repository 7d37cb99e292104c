#pragma once

#include <sys/types.h>

#include <map>
#include <mutex>
#include <utility>

#include "platform/files/unique_fd.h"

// The file systems that files were placed and folders made on, made durable together: one
// syncfs of a file system covers the data and the names of everything changed there before
// it, so many small files cost one sync per report instead of two each. A FUSE file system
// (ntfs-3g) may take syncfs for a no-op: there each folder noted is synced itself, and the
// files placed there have their data synced as they are placed (WholeSystemSyncs). Thread-safe:
// note() from the thread that places, syncAll() from the one that reports.
namespace platform {

class FileSystemSync {
 public:
  FileSystemSync() = default;
  FileSystemSync(const FileSystemSync&) = delete;
  FileSystemSync& operator=(const FileSystemSync&) = delete;

  // Whether one syncfs puts everything changed on the file system of the open `folder` on disk.
  static bool WholeSystemSyncs(int folder);

  // Notes the open folder `folder`, a name of which changed (a descriptor is kept when it is new
  // to the record). 0 or an errno value.
  int note(int folder);

  // What was changed before the call in the folders noted so far is on disk when it returns 0;
  // else the errno of the first sync that failed (what it did not cover stays noted).
  int syncAll();

 private:
  // (device, 0) for a file system synced whole (it stays noted), (device, inode) for a folder
  // synced by itself (until it is synced).
  using Key = std::pair<dev_t, ino_t>;

  std::mutex mutex_;
  std::map<Key, UniqueFd> noted_;  // guarded by mutex_
};

}  // namespace platform
