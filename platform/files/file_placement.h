#pragma once

#include <string>

#include "platform/files/contained_path.h"
#include "platform/files/file_system_sync.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/race_window.h"

// Puts a finished file of the agent's own (a restore temporary) in its place below a trusted
// folder: a new file with the ordinary mode and the owner and group of the folder it lands in,
// as a restore on Windows leaves it; a file that replaces another entry with that entry's owner,
// group and no wider mode (ordinary_access.h). In a folder that others may write and that has no
// sticky bit, what stands at the name is never replaced nor deleted: the entry checked there is
// set aside under its visible kept name (shared_folder.h), the file takes the free name, and
// what was set aside gets its name back should the file not take it. In a folder of another
// user's, sticky or not, only an entry that user could delete (theirs, and for a folder every
// folder in its tree theirs) is replaced, and no folder of anyone else's goes with it; anything
// else is set aside so. No name below the folder
// ever stands for a file half written, and nothing is removed before what replaces it stands
// complete beside it:
// - on the same file system the file is renamed; where a file system refuses to rename without
//   replacing (FUSE such as ntfs-3g, NFS), it is linked under the name and its old name
//   removed, for a link never replaces; where it keeps no links either (FAT under FUSE), the
//   name is first taken by an empty file made exclusively (recorded in the ledger first, and
//   held open from its check to the rename), which the rename then replaces;
// - across file systems its bytes go into an unnamed file in the target's own folder, or where
//   it needs a name first (it replaces something, or the file system has no unnamed files) a
//   file of the ledger's staging folder on that mount, which only then takes the name;
// - the data is synced once (through the FileSystemSync), right before it replaces something or
//   takes a name on a file system that syncfs does not cover; else the sync before the report
//   covers it, and a temporary deleted after its copy is never synced;
// - elsewhere, a folder of the target's name is swapped with the complete file in one step and
//   then deleted through the descriptor held on it, once what was swapped out proves to be the
//   folder checked (held open from its check; its name goes last, and only while it holds that
//   folder emptied): another entry that took the name meanwhile is swapped back, whole, and the
//   placement fails (32); where swapping is refused it is set aside under a visible kept name while the file takes
//   its name, and given its name back when the file cannot; a folder that could only go in part
//   (something in it immutable) or that holds a mount point (170) is not replaced at all, and
//   no deletion ever enters another file system. The agent's file is held from where only the
//   agent writes, and every step that names it under its kept name proves first that the name
//   still holds it: another's entry put there is never removed (the agent's file goes only by way
//   of a folder of the agent's own, held_file_removal.h), and is given the target's name only when
//   it is swapped in at the very moment of that rename, whole.
// The names it makes are the ledger's (placement_ledger.h), each recorded before it is made; within a run
// an entry whose number is compared is held open from its check to its change. The folder the
// name lands in is noted in the FileSystemSync before anything in it changes; the new name is
// durable only once that has synced.
namespace platform {

struct PlacementAids {
  PlacementLedger& ledger;
  FileSystemSync& changed;
  RaceWindow* race = nullptr;  // tests widen the moments between a check and its act with one
  // Where given, the kept name that what stood at the name took ("" when none): in a folder
  // others may rename in (shared_folder.h), what a file replaces is set aside, never deleted.
  std::string* kept = nullptr;
};

// Gives the file `from` (a whole path of the agent's own) the name `to`. Without `replace`
// nothing there is replaced (183); with it, a file, link or folder of that name is replaced.
// 0, or a Windows error with whatever had the name `to` left as it was (`from` may be gone).
int MoveFileBelow(const std::string& from, const ContainedPath& to, bool replace, const PlacementAids& aids);

// MoveFileBelow into the folder of `to` that the caller holds open as `parent` (made or proven
// there a moment before, see CreateDirectoryTree): its path is not looked up again, so a folder
// another user put under that path meanwhile never receives the file, nor gives it its owner.
int MoveFileInto(const std::string& from, int parent, const ContainedPath& to, bool replace,
                 const PlacementAids& aids);

}  // namespace platform
