#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Folders and files that hold data on the agent's own account: restore temporaries before they
// are placed, and the agent's databases. The folder is 0700 and this user's, each file is made
// anew (never taken over through a link or an existing name) with mode 0600. Results are 0 or a
// Windows error unless a function says otherwise.
namespace platform {

constexpr unsigned kPrivateFolderMode = 0700;
constexpr unsigned kPrivateFileMode = 0600;

// Makes the folder `path` (its parent must exist) with mode 0700, or takes the folder already
// there when it is a real folder (not a link) of this user, setting its mode to 0700.
int MakePrivateFolderAt(const std::string& path);

// Writes `length` bytes at `offset` of the file `path`. With `create_new` the file is created
// (O_EXCL, no link followed, mode 0600) and anything already of that name fails it (183);
// otherwise only an existing regular file is opened, never through a link (missing: 2).
// *opened (when given) tells whether the failure, if any, came after the file was open.
int WriteFileAt(const std::string& path, bool create_new, uint64_t offset, const void* data, size_t length,
                bool* opened = nullptr);

// Creates `path` anew for writing with `mode`: a file or link already at the name is removed
// first (a folder is left and fails the create), and the create never follows a link. The
// descriptor (close-on-exec), or -1 with errno set.
int CreateFileAfresh(const std::string& path, unsigned mode);

// Makes `path` an empty file with mode 0600 unless something stands at the name already (that
// is left as it is), never through a link. 0, or -1 with errno set.
int CreatePrivateFileIfAbsent(const std::string& path);

// Removes the file or link `path`; a name already free counts as removed. 0, or -1 with errno set.
int RemoveFileIfPresent(const std::string& path);

}  // namespace platform
