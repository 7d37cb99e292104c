#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

// One folder or file of the tree a restore serves.
struct TreeEntry {
  uint64_t id = 0;        // 1, 2, ... in walk order
  std::string relative;   // its path below the root, parts joined by '/'
  bool is_dir = false;
  uint64_t size = 0;      // files only
  std::string local_path; // where the server reads it
};

// The contents of `root` (not the root itself), depth first, names in byte order, each folder
// before what it holds. Links and other special files are left out and never followed. False
// with `error` set when `root` or a folder below it cannot be read.
bool walkTree(const std::string& root, std::vector<TreeEntry>& out, std::string& error);

}  // namespace testserver
