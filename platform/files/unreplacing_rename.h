#pragma once

#include <string>

#include "platform/files/contained_path.h"
#include "platform/files/folder_tree.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/race_window.h"
#include "platform/files/rename_without_replacing.h"

// The steps of a placement (file_placement.h) that give an entry a name in the target's folder:
// each returns 0 or an errno value, and leaves whatever had that name as it was.
namespace platform {

// The name to place and the folder it is in. `parent` (an open folder) and `ledger` must outlive
// every step given it.
struct PlacementTarget {
  int parent;
  ContainedPath folder;  // the parent, for the ledger
  std::string leaf;
  PlacementLedger& ledger;
  RaceWindow* race = nullptr;  // where root acts on what it proved (race_window.h)
  // Unless kAnyOwner, the user who alone may rename in the folder (shared_folder.h), and who must
  // own every folder of a folder the file replaces.
  uid_t folder_owner = kAnyOwner;
};

// As RenameWithoutReplacing into the target's folder, where (FAT keeps no links) the file is
// renamed over a placeholder of the agent's own recorded in the ledger first with a random
// content of the agent's, and struck off once the name holds the file, so that a crash leaves
// none behind; a name the ledger holds already (a kept name recorded as a stand-in) takes an
// empty placeholder, which that record covers. 0 or an errno value (EEXIST: the name is taken).
// `from_dir` is a folder only the agent writes, or, with `held`, the target's own folder, in which
// `from_name` was proven to hold the agent's file open as `held`: a link is then made from that
// descriptor, and the old name goes by way of the agent's staging folder (held_file_removal.h).
int PutUnderNewName(const PlacementTarget& t, int from_dir, const char* from_name, const std::string& to_name,
                    int held = -1);

}  // namespace platform
