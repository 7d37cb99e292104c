#pragma once

#include <string>
#include <vector>

// Which processes hold a lock on a file, as the kernel lists them in /proc/locks: POSIX record
// locks (SQLite's) and flock locks. An open-file-description lock names no process and is left
// out, and so is a process only waiting for a lock.
namespace platform {

// The ids of the processes other than this one that hold a lock on the file `path`, ascending,
// each once; empty when none is listed or the list cannot be read (no /proc).
std::vector<int> OtherLockHolders(const std::string& path);

}  // namespace platform
