#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The whole text of the file at `path`, read as far as the file goes (in one read when it holds
// about `sizeHint` bytes). ERR_OK; ERR_NOENT when it cannot be opened or read; ERR_INVAL when it
// holds more than `maxBytes`.
int ReadFileText(const std::string& path, size_t maxBytes, size_t sizeHint, std::string* out);

}  // namespace platform
