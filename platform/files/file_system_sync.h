#pragma once

#include <sys/types.h>

#include <map>
#include <mutex>

#include "platform/files/contained_path.h"
#include "platform/files/unique_fd.h"

// The file systems that files were placed and folders made on, made durable together: one
// syncfs of a file system covers the data and the names of everything changed there before
// it, so many small files cost one sync per report instead of two each. Thread-safe: note()
// from the thread that places, syncAll() from the one that reports.
namespace platform {

class FileSystemSync {
 public:
  FileSystemSync() = default;
  FileSystemSync(const FileSystemSync&) = delete;
  FileSystemSync& operator=(const FileSystemSync&) = delete;

  // Notes the file system of the open folder `folder` (a descriptor of it is kept when the file
  // system is new). 0 or an errno value.
  int note(int folder);
  // Notes the file system of the folder that holds `path` (reached as OpenParentBelow does). 0 or
  // a Windows error.
  int noteParentOf(const ContainedPath& path);

  // Syncs every file system noted so far (they stay noted): what was changed on them before the
  // call is on disk when it returns 0; else the errno of the first that failed.
  int syncAll();

 private:
  std::mutex mutex_;
  std::map<dev_t, UniqueFd> systems_;  // guarded by mutex_
};

}  // namespace platform
