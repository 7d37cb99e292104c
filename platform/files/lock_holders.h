#pragma once

#include <string>
#include <vector>

// Which processes hold a lock on a file.
namespace platform {

// The ids of the processes other than this one that hold a lock on the file `path`, as the kernel
// lists them in /proc/locks: POSIX record locks (SQLite's) and flock locks, ascending, each once;
// empty when none is listed or the list cannot be read (no /proc). An open-file-description lock
// names no process there and is left out, and so is a process only waiting for a lock.
std::vector<int> OtherLockHolders(const std::string& path);

struct LockHolder {
  int pid = 0;
  std::string command;  // its command line, words joined by blanks, cut short; "" when unknown
};

// Every process that holds a lock of any kind (POSIX, flock, open file description) on the file
// `path`, found through the descriptors each process has open on it (/proc/<pid>/fdinfo), ascending
// by pid; empty when none does or /proc cannot tell. Processes of other users are seen only by root.
std::vector<LockHolder> AllLockHolders(const std::string& path);

// "process 42 (sleep 600)", joined by ", "; "" for none.
std::string LockHoldersText(const std::vector<LockHolder>& holders);

}  // namespace platform
