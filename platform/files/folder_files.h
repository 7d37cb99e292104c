#pragma once

#include <string>
#include <vector>

namespace platform {

// The names of the regular files directly in `folder` (links, folders and other kinds left
// out), in the order the file system gives them. 0 (an absent folder lists nothing), or ERR_IO.
int ListRegularFiles(const std::string& folder, std::vector<std::string>* names);

// An entry directly in a folder: its name, and its type as the file system tells it in the
// listing (DT_DIR, DT_REG...; DT_UNKNOWN where it does not).
struct FolderEntry {
  std::string name;
  unsigned char type = 0;
};

// The entries directly in the folder open as `folder`, but "." and "..". 0, or the errno of the
// open or of a read: a listing cut short by an error is never taken for the whole folder.
int ListFolder(int folder, std::vector<FolderEntry>* entries);

// The names of those entries alone.
int ListNames(int folder, std::vector<std::string>* names);

// The last name of a path: what follows its last '/', or the whole path without one.
std::string BaseName(const std::string& path);

}  // namespace platform
