#pragma once

#include <string>

#include "platform/files/unique_fd.h"

namespace platform {

// The common application-data folder: $PROGRAMDATA when set and non-empty, else /var/lib,
// without a trailing slash. Tests set PROGRAMDATA to a temporary folder.
std::string CommonDataFolder();

// The agent's data directory: "<common application-data folder>/HarbrixAgent", where the common
// folder is $PROGRAMDATA when set and non-empty, else /var/lib. Tests set PROGRAMDATA to a
// temporary folder. Nothing is created here.
std::string DataDirectory();

// Opens the data directory the way a folder only the service may change is opened
// (owned_folder.h), making it (kDataFolderMode) and the folders of the common folder's path when
// missing, each after its parent's check; files made by the path DataDirectory() spells then
// land in the folder opened. 0 or -errno (-EINVAL for a relative common folder), with
// `refused_at` naming the folder or link that failed a check.
int OpenDataFolder(UniqueFd* folder, std::string* refused_at);

// Why OpenDataFolder refused the data directory (its result `rc` and `refused_at`), as a clause
// an administrator can act on.
std::string DataFolderRefusal(int rc, const std::string& refused_at);

}  // namespace platform
