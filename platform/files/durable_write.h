#pragma once

#include <cstddef>
#include <string>

// The steps that make a small file of the agent's own survive a crash or a power cut: every
// byte written, the file synced, and the folder that names it synced once a name was given or
// taken there. Results are 0 or an errno value.
namespace platform {

// Writes all `size` bytes of `data` at the descriptor's position, over short writes and
// interruptions; EIO when a write makes no progress.
int WriteAll(int fd, const void* data, size_t size);
inline int WriteAll(int fd, const std::string& bytes) { return WriteAll(fd, bytes.data(), bytes.size()); }

// The folder that holds `path`: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);

// Syncs the folder that holds `path`, so that a name given or removed there is on disk.
int SyncFolderOf(const std::string& path);

}  // namespace platform
