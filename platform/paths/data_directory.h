#pragma once

#include <string>

namespace platform {

// The agent's data directory: "<common application-data folder>/HarbrixAgent", where the common
// folder is $PROGRAMDATA when set and non-empty, else /var/lib. Tests set PROGRAMDATA to a
// temporary folder. Nothing is created here.
std::string DataDirectory();

}  // namespace platform
