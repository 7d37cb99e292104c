#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One entry of a folder, as a Windows search returns it.
struct DirectoryEntry {
  std::string name;
  bool isDirectory = false;  // a symbolic link counts as a file
};

// The entries of the folder a Windows path names (see OpenWindowsPath), "." and ".." included
// as a Windows search of a folder gives them, in the order the file system returns them.
// 0, or a Windows error code (3 missing or not a folder, 5 denied); entries read before a
// failure stay in *out.
int ListWindowsDirectory(const std::string& path, std::vector<DirectoryEntry>* out);

// Total and free bytes of the file system that holds the folder a Windows path names (a volume
// mounted in a folder reports its own). 0, or a Windows error code.
int WindowsFreeSpace(const std::string& path, uint64_t* total, uint64_t* free);

}  // namespace platform
