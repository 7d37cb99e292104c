#pragma once

#include <functional>
#include <string>

#include "platform/files/unique_fd.h"

// The folder of the directory-backed service manager, opened once: whoever may write it or
// swap it chooses what the manager runs and signals, so it is checked on the descriptor that
// every later file operation goes through, never again by name.

namespace platform {

// Opens the folder `path` (absolute), making it with mode 0700 when it is missing (its parent
// must exist), without following a link at any of its names. `after_open` (when set) runs
// between the folder's open and its checks. -EPERM when the folder is not this user's or others
// may write it, or when a folder above it belongs to another user than root or this one, or
// others may write it without the sticky bit that keeps them from renaming what is not theirs;
// -ENOTDIR when a link or a file stands at its name. On failure *why (when given) says which
// folder was refused and why, in words for an administrator ("it belongs to user 65534, ...").
int OpenManagerFolder(const std::string& path, const std::function<void()>& after_open, UniqueFd* folder,
                      std::string* why = nullptr);

}  // namespace platform
