#pragma once

#include <string>

// Plain file moves and removals on whole paths, for files the agent keeps on its own account
// (installer packages, restore temporaries).
namespace platform {

// Whether something (a file, folder or link) exists at the path; a link is not followed.
bool PathExists(const std::string& path);

// Gives the file `from` the name `to`, never replacing an existing `to` (then -1, EEXIST).
// Across file systems the bytes are copied into a new file (mode 0600, created exclusively,
// synced, its folder synced) and `from` is deleted. 0, or -1 with errno set and `from` left as it was.
int MoveFile(const std::string& from, const std::string& to);

// Deletes the file (a link is removed, not followed). 0, or -1 with errno set.
int DeleteFile(const std::string& path);

}  // namespace platform
