#pragma once

#include <string>

// Giving an entry a new name without ever replacing what has that name, for the agent's own steps
// that need no record of what they make (unreplacing_rename.h adds those that do).
namespace platform {

// 0 where `done`, else errno.
int ErrnoOf(bool done);

// Whether `error` says that the file system does not offer the call.
bool UnsupportedCall(int error);

// Gives `from` of `from_dir` the name `to` of `to_dir` without ever replacing anything there: a
// rename that refuses to replace; where the file system has none (FUSE), a link (which never
// replaces) and the removal of the old name; where it keeps no links either (FAT, a folder), a
// rename over an empty entry of the agent's own made exclusively under the name and held open from
// its check to the rename, so that an entry made under the name meanwhile is never replaced: the
// rename fails instead. Never a check that the name is free followed by a rename. A folder on a
// file system that would empty it (fusefat, mount_info.h) is not renamed: EXDEV. 0 or an errno
// value (EEXIST: the name is taken).
int RenameWithoutReplacing(int from_dir, const std::string& from, int to_dir, const std::string& to);

}  // namespace platform
