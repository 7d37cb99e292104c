#pragma once

#include <string>

namespace platform {

// The common application-data folder: $PROGRAMDATA when set and non-empty, else /var/lib,
// without a trailing slash. Tests set PROGRAMDATA to a temporary folder.
std::string CommonDataFolder();

// The agent's data directory: "<common application-data folder>/HarbrixAgent", where the common
// folder is $PROGRAMDATA when set and non-empty, else /var/lib. Tests set PROGRAMDATA to a
// temporary folder. Nothing is created here.
std::string DataDirectory();

}  // namespace platform
