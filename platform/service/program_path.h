#pragma once

#include <string>

namespace platform {

// The absolute path of the running program file. 0, or a negative errno (*path unchanged).
int CurrentProgramPath(std::string* path);

}  // namespace platform
