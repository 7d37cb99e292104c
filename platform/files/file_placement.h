#pragma once

#include <string>

#include "platform/files/contained_path.h"

// Puts a finished file of the agent's own (a restore temporary) in its place below a trusted
// folder, as a restore on Windows leaves it: with the ordinary mode and the owner and group of
// the folder it lands in (ordinary_access.h). No name below the folder ever stands for a file
// half written: on the same file system the file is renamed; across file systems its bytes go
// into an unnamed file in the target's own folder, which is synced and only then linked under
// the name, so a crash during the copy leaves nothing behind. (A file system without unnamed
// files gets a hidden temporary name, ".restore-XXXXXXXX", that the file is renamed from.)
namespace platform {

// Gives the file `from` (a whole path of the agent's own) the name `to`. Without `replace`
// nothing there is replaced (183); with it, a file or link of that name is replaced in one
// step (a folder is not). 0, or a Windows error with `from` left as it was.
int MoveFileBelow(const std::string& from, const ContainedPath& to, bool replace);

}  // namespace platform
