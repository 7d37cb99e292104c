#pragma once

#include <string>

namespace platform {

// Whether the file system that holds `path` (a file or folder that exists) is mounted read-only
// where `path` is reached: what refuses every write there, whatever the file's own mode. False
// when it cannot be told.
bool OnReadOnlyFileSystem(const std::string& path);

}  // namespace platform
