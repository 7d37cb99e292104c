#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// The whole text of the file at `path`, read as far as the file goes (in one read when it holds
// about `sizeHint` bytes). ERR_OK; ERR_NOENT when it cannot be opened or read; ERR_INVAL when it
// holds more than `maxBytes`.
int ReadFileText(const std::string& path, size_t maxBytes, size_t sizeHint, std::string* out);

// Up to `maxBytes` of the regular file at `path` from `offset` (none past its end), opened
// without following a link at its name and without waiting: a FIFO, a device or a link there is
// refused, for a file others may have planted must not hold the reader. 0 or an errno value.
int ReadRegularFileFrom(const std::string& path, uint64_t offset, size_t maxBytes, std::string* out);

}  // namespace platform
