#pragma once

#include <string>

namespace platform {

// The drive Windows runs from, as "C:": the environment's "SystemDrive" when set (a session or
// a test may name another), else the machine description's "system_drive", else "C:", where
// Windows installs itself unless told otherwise. A service started by the system manager has
// no such variable, so the description is what names it there.
std::string SystemDrive();

}  // namespace platform
