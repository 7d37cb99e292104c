#pragma once

#include <string>

namespace platform {

// Why a file the service keeps for itself at `path` was refused or could not be opened (`error`,
// an errno value), as a clause an administrator can act on ("a FIFO stands at its name", "it
// belongs to user 65534, not to this user (0)"). What stands at the name is looked at again
// only to be described, never acted on.
std::string OwnFileRefusal(const std::string& path, int error);

}  // namespace platform
