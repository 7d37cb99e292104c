#pragma once

#include <string>

#include "platform/files/contained_path.h"
#include "platform/files/hidden/hidden_names.h"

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
};

// 0 where `done`, else errno.
int ErrnoOf(bool done);

// Whether `error` says that the file system does not offer the call.
bool UnsupportedCall(int error);

// Gives `from_name` of `from_dir` the name `to_name` of the target's folder without ever
// replacing anything there: a rename that refuses to replace, else a link (which never
// replaces) and the removal of the old name, else (FAT keeps no links) a rename over a
// placeholder of the agent's own, recorded in the ledger first with a random content of the
// agent's, and struck off once the name holds the file. 0 or an errno value (EEXIST: the name
// is taken).
int PutUnderNewName(const PlacementTarget& t, int from_dir, const char* from_name, const std::string& to_name);

}  // namespace platform
