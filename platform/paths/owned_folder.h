#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "platform/files/unique_fd.h"

// A folder that only this user may change, opened once: whoever may write it or swap it chooses
// what is read and written there, so it is checked on the descriptor that later work goes
// through. The path it was reached by stays bound to that folder, since every folder and link on
// the way belongs to root or this user and nobody else can rename what is in it: each link is
// checked where it stands, and what it leads to is walked name by name as the rest of the path.

namespace platform {

// Opens the folder `path` (absolute), making it with exactly `mode` when it is missing (its
// parent must exist), without following a link at its own name. A folder of this user's found
// with another mode gets `mode` once checked. `after_open` (when set) runs between the folder's
// open and its checks. -EPERM when the folder is not this user's or others may write it, or when
// a folder or link on the way to it belongs to another user than root or this one, or a folder
// on the way may be written by others without the sticky bit that keeps them from renaming what
// is not theirs; -ENOTDIR when a link or a file stands at its name; -EINVAL when `path` is not
// absolute. On a refusal `refused_at` (when set) names the folder or link that failed.
int OpenOwnedFolder(const std::string& path, mode_t mode, const std::function<void()>& after_open, UniqueFd* folder,
                    std::string* refused_at);

// As OpenOwnedFolder (no `after_open`), but a folder missing on the way is made (0755) once its
// parent passed its check, one level at a time through the parent's descriptor, so that no
// folder is made where a link that fails its check leads.
int OpenOwnedFolderMakingWay(const std::string& path, mode_t mode, UniqueFd* folder, std::string* refused_at);

// The absolute `path` of a folder with every link on the way resolved, each folder and link
// checked as OpenOwnedFolder checks those on its way, for tools that refuse any link in a path
// (an administrator's own link to a data folder moved to a larger disk). 0 or -errno.
int ResolveOwnedPath(const std::string& path, std::string* real);

// Why OpenOwnedFolder refused `path` (its result `rc` and `refused_at`), as a clause an
// administrator can act on ("it belongs to user 65534, not to this user (0)"). What stands at
// `refused_at` is looked at again only to be described, never acted on.
std::string OwnedFolderRefusal(int rc, const std::string& path, const std::string& refused_at);

}  // namespace platform
