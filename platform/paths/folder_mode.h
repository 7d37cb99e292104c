#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

// Folder modes of the data directory: the desktop program reads the data folder's
// "service-status", so the folder itself is readable by everyone; folders below it that hold
// only the service's files are private.
constexpr mode_t kDataFolderMode = 0755;
constexpr mode_t kPrivateFolderMode = 0700;

}  // namespace platform
