#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "platform/files/unique_fd.h"

// A folder that only this user may change, opened once: whoever may write it or swap it chooses
// what is read and written there, so it is checked on the descriptor that later work goes
// through. The path it was reached by stays bound to that folder, since every folder and link on
// the way belongs to root or this user and nobody else can rename what is in it.

namespace platform {

// Opens the folder `path` (absolute), making it with exactly `mode` when it is missing (its
// parent must exist), without following a link at its own name. A folder of this user's found
// with another mode gets `mode` once checked. `after_open` (when set) runs between the folder's
// open and its checks. -EPERM when the folder is not this user's or others may write it, or when
// a folder or link on the way to it belongs to another user than root or this one, or a folder
// on the way may be written by others without the sticky bit that keeps them from renaming what
// is not theirs; -ENOTDIR when a link or a file stands at its name. On a refusal `refused_at`
// (when set) names the folder or link that failed.
int OpenOwnedFolder(const std::string& path, mode_t mode, const std::function<void()>& after_open, UniqueFd* folder,
                    std::string* refused_at);

// Why OpenOwnedFolder refused `path` (its result `rc` and `refused_at`), as a clause an
// administrator can act on ("it belongs to user 65534, not to this user (0)"). What stands at
// `refused_at` is looked at again only to be described, never acted on.
std::string OwnedFolderRefusal(int rc, const std::string& path, const std::string& refused_at);

}  // namespace platform
