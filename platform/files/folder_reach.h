#pragma once

#include <string>

#include "platform/files/contained_path.h"

// How an entry below a trusted folder stands to a folder that must be left alone (the agent's
// data folder): folders are compared by what they are (the device and inode of the folder
// opened), not by their names, so that a link to it or a bind mount of it counts as it.
namespace platform {

enum class FolderReach {
  kApart,   // neither in the folder nor holding it
  kInside,  // the folder itself, or an entry below it
  kHolds,   // a folder above it: replacing the entry would take the folder with it
};

// Where the entry `path` stands to the folder `guarded` (reached through links). The names of
// `path` are looked at without following a link below its root, as every restore operation does;
// a name not there yet (ENOENT, ENOTDIR) is apart unless a folder above it is `guarded`. 0 with
// *reach set, or an errno value: the guarded folder cannot be opened, or a name on the way cannot
// be looked at for another reason than its absence (then the reach is not known).
int ReachOfFolder(const ContainedPath& path, const std::string& guarded, FolderReach* reach);

}  // namespace platform
