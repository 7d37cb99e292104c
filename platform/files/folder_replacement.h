#pragma once

#include <errno.h>

#include <string>

#include "platform/files/restore_ledger/random_name_choice.h"
#include "platform/files/unreplacing_rename.h"

// The step of a placement (file_placement.h) where the agent's complete file takes the place of
// a folder: the folder goes whole once the file stands at its name, or stays as it was.
namespace platform {

// Not an errno value: EXDEV from a rename of a folder within its own folder, which no copy
// mends: the file system cannot move that folder at all (an overlay's folder of its lower layer,
// without redirect_dir), or would empty it if it did (fusefat).
constexpr int kFolderCannotMove = -EXDEV;

// The agent's complete file `name` of the open folder `dir` (on the target's mount) takes the
// place of the folder at the target, which then goes whole: the file is put beside it under a
// visible kept name ("docs (kept by restore)", kept_entry.h), and the two are swapped in one step
// (or, where the file system cannot swap, the folder is set aside under a second kept name while
// the file takes its name), so that the folder is never hidden. Every kept name is recorded in
// the ledger first, with its part (the agent's file, or the folder set aside), so that a sweep
// after a crash deletes the agent's file and gives the folder back, never the other way round. A folder
// that could only go in part, or that holds another file system, stays whole. The agent's file
// is held from `dir` on and proven under each name before it is swapped, renamed or removed
// there (where the replace fails, it is removed right after its kept name proves to hold it).
// 0, an errno value (ESTALE: another entry took the target's name, or the agent's file's,
// meanwhile), or kFolderCannotMove.
int ReplaceFolder(const PlacementTarget& t, int dir, const std::string& name);

}  // namespace platform
