#pragma once

#include <cstdint>
#include <string>

// The file calls of the stream encoding. Descriptors are close-on-exec; failures are logged
// under "stream" and return -1 with errno kept.
namespace stream_file {

// Mode of the files the stream creates: they may hold anything a peer sent.
constexpr unsigned kCreateMode = 0600;

// "rb": an existing file, read-only. "rw": read-write, created when missing, never
// truncated, never through a symbolic link. The descriptor or -1.
int xopen(const std::string& path, const char* mode);
// A new file, read-write, created exclusively (an existing name or a symbolic link fails
// with EEXIST). The descriptor or -1; EEXIST is not logged, the caller picks another name.
int xcreate(const std::string& path);
// 0 or -1.
int RemoveFile(const std::string& path);
// Cuts the file to `size` bytes; failures are logged and otherwise ignored.
void TruncateFile(int fd, uint64_t size);
// Closes a descriptor the calls above returned.
void CloseFile(int fd);

}  // namespace stream_file
