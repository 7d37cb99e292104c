#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The whole content of a file, byte for byte; empty when it cannot be read.
std::string readFile(const std::string& path);

// Reads `fd` to its end, appending what it reads to `out`; false when a read failed.
bool readAll(int fd, std::string* out);

// Replaces the content of a file (creating it) with `bytes`; true when all were written.
bool writeFile(const std::string& path, const std::string& bytes);

// The names in a folder but "." and "..", sorted; empty when it cannot be read.
std::vector<std::string> folderNames(const std::string& folder);

}  // namespace testsupport
