#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

// Folder modes of the data directory: the desktop program reads the data folder's
// "service-status", so the folder itself is readable by everyone; folders below it that hold
// only the service's files are private.
constexpr mode_t kDataFolderMode = 0755;
constexpr mode_t kPrivateFolderMode = 0700;

// Makes `path` a folder with exactly `mode`, whatever the umask: creates it when missing and
// corrects the mode of one that exists. The parent must exist. A symbolic link or anything else
// that is no folder at `path` is refused, and so is a folder this user does not own.
// 0, or -errno.
int MakeFolder(const std::string& path, mode_t mode);

}  // namespace platform
