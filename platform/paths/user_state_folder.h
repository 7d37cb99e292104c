#pragma once

#include <string>

namespace platform {

// The folder where a desktop user's programs keep their own state, such as logs, when the
// machine's data folder is closed to that user: $XDG_STATE_HOME when it is an absolute path,
// else $HOME/.local/state; empty when neither is known. Windows has no such fallback (its data
// folder is open to every user), so a port returns empty. Nothing is created here.
std::string UserStateFolder();

}  // namespace platform
