#pragma once

#include <string>

#include "platform/files/contained_path.h"
#include "platform/files/hidden/hidden_names.h"
#include "platform/files/race_window.h"

// The steps of a placement (file_placement.h) that give an entry a name in the target's folder:
// each returns 0 or an errno value, and leaves whatever had that name as it was.
namespace platform {

// The name to place and the folder it is in. `parent` (an open folder) and `hidden` must outlive
// every step given it.
struct PlacementTarget {
  int parent;
  ContainedPath folder;  // the parent, for the ledger
  std::string leaf;
  HiddenNameLedger& hidden;
  RaceWindow* race = nullptr;  // where root acts on what it proved (race_window.h)
};

// 0 where `done`, else errno.
int ErrnoOf(bool done);

// Whether `error` says that the file system does not offer the call.
bool UnsupportedCall(int error);

// Gives `from` of `from_dir` the name `to` of `to_dir` without ever replacing anything there,
// for the agent's own steps that need no record of what they make: a rename that refuses to
// replace; where the file system has none (FUSE), a link (which never replaces) and the removal
// of the old name; where it keeps no links either (FAT, a folder), a rename over an empty entry
// of the agent's own made exclusively under the name and held open from its check to the
// rename, so that an entry made under the name meanwhile is never replaced: the rename fails
// instead. Never a check that the name is free followed by a rename. A folder on a file system
// that would empty it (fusefat, mount_info.h) is not renamed: EXDEV. 0 or an errno value
// (EEXIST: the name is taken).
int RenameWithoutReplacing(int from_dir, const std::string& from, int to_dir, const std::string& to);

// As RenameWithoutReplacing into the target's folder, where (FAT keeps no links) the file is
// renamed over a placeholder of the agent's own recorded in the ledger first with a random
// content of the agent's, and struck off once the name holds the file, so that a crash leaves
// none behind. 0 or an errno value (EEXIST: the name is taken).
int PutUnderNewName(const PlacementTarget& t, int from_dir, const char* from_name, const std::string& to_name);

}  // namespace platform
