#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The steps that make a small file of the agent's own survive a crash or a power cut: every
// byte written, the file synced, and the folder that names it synced once a name was given or
// taken there. Results are 0 or an errno value.
namespace platform {

// Writes all `size` bytes of `data` at the descriptor's position, over short writes and
// interruptions; EIO when a write makes no progress. `written` (when given) receives how many
// were written, all of them on success.
int WriteAll(int fd, const void* data, size_t size, size_t* written = nullptr);
inline int WriteAll(int fd, const std::string& bytes) { return WriteAll(fd, bytes.data(), bytes.size()); }

// The same at `offset` of the file, leaving the descriptor's position alone; EINVAL when the
// range does not fit in a file offset.
int WriteAllAt(int fd, const void* data, size_t size, uint64_t offset);
inline int WriteAllAt(int fd, const std::string& bytes, uint64_t offset) {
  return WriteAllAt(fd, bytes.data(), bytes.size(), offset);
}

// The folder that holds `path`: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);

// Syncs the folder that holds `path`, so that a name given or removed there is on disk.
int SyncFolderOf(const std::string& path);

// Syncs the data of the file at `path` (a link is not followed).
int SyncFile(const std::string& path);

// Gives the complete, synced file `temp` the name `path` (replacing what had it; both in one
// folder), then syncs that folder. A failed rename removes `temp`; after a failed folder sync
// the file is at `path`.
int RenameIntoPlace(const std::string& temp, const std::string& path);

// Puts `bytes` at `path` whole or not at all: written to `path` + ".tmp" (a link there is not
// followed), synced, given `mode` whatever the umask, and renamed into place as above. The
// temporary is gone after a failure, and `path` as it was unless the folder sync failed. What
// stands at the temporary's name and is no regular file of this user's (a FIFO, a link, another
// user's file) is left as it is and fails the write (EINVAL, ELOOP, EPERM), never waited on.
int ReplaceFile(const std::string& path, const std::string& bytes, mode_t mode);

// The same relative to the open folder `folder_fd`: `bytes` written to `temp_name` there (a name
// of the caller's, so that writers in two processes never share one), synced, given `mode`,
// renamed over `name` with renameat, and the folder synced through `folder_fd`.
int ReplaceFileAt(int folder_fd, const std::string& name, const std::string& bytes, mode_t mode,
                  const std::string& temp_name);

}  // namespace platform
