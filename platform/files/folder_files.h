#pragma once

#include <string>
#include <vector>

namespace platform {

// The names of the regular files directly in `folder` (links, folders and other kinds left
// out), in the order the file system gives them. 0 (an absent folder lists nothing), or ERR_IO.
int ListRegularFiles(const std::string& folder, std::vector<std::string>* names);

// The last name of a path: what follows its last '/', or the whole path without one.
std::string BaseName(const std::string& path);

}  // namespace platform
