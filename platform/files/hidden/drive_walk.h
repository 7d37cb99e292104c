#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/files/contained_path.h"

// A complete walk of one drive for hidden names of the agent's, wherever a user moved the folders
// above them ("Projects" renamed, a folder moved five levels down): a name carries a random part,
// so wherever it stands it is the agent's entry. Only a complete walk proves a name absent, so a
// walk is all or nothing: it never follows a link, never enters another mount (a bind mount of the
// same file system included), and stops at the first folder it cannot read, which makes it cut
// short. It does not enter what it finds.
namespace platform {

// Walks the drive whose folder is `root`, calling nothing but `wanted` on names, and gives in
// *found each entry whose name `wanted` holds true for. 0 when the walk was complete, else the
// errno value that cut it short (ENOENT: the drive's folder is not there).
int WalkDrive(const std::string& root, const std::function<bool(const std::string&)>& wanted,
              std::vector<ContainedPath>* found);

}  // namespace platform
