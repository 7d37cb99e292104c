#include "platform/files/folder_replacement.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/folder_tree.h"
#include "platform/files/held_file_removal.h"
#include "platform/files/held_entry.h"
#include "platform/files/restore_ledger/ledger_sweep.h"
#include "platform/files/mount_info.h"
#include "platform/files/unique_fd.h"

namespace platform {
namespace {

// What the ledger notes of the folder at the target and the agent's file that replaces it: the
// folder's inode, and the file's inode, size and birth time, which the sweep knows the agent's
// file by where the file system keeps them.
struct StandIn {
  ino_t folder;
  ino_t file;
  uint64_t file_size;
  uint64_t file_born_ns;
};

// Makes a kept name of `kind` in the target's folder with `make` (EEXIST: the name was taken
// meanwhile, and another is tried), recorded in the ledger first.
template <typename Make>
int MakeStandIn(const PlacementTarget& t, const StandIn& ids, LedgerRecordKind kind, std::string* name, Make make) {
  for (int i = 0; i < kHiddenNameTries; ++i) {
    const int reserved =
        t.ledger.reserveStandIn(t.parent, t.folder, t.leaf, ids.folder, ids.file, name, kind, ids.file_size,
                                ids.file_born_ns);
    if (reserved != 0) return reserved;
    const int error = make(*name);
    if (error == 0) return 0;
    if (FailedMakeLeftNothing(t.parent, *name, error)) t.ledger.strike(t.folder, *name);
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

// A kept name of the target's folder is struck off once nothing has it any more.
void StrikeIfGone(const PlacementTarget& t, const std::string& name) {
  struct stat st;
  if (fstatat(t.parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) t.ledger.strike(t.folder, name);
}

// The folder replaced, held open as `checked` and proven to stand under the kept name `name`,
// goes through that descriptor: a user who can rename in the target's folder may have put
// another's tree under the name since, and that stays whole. What cannot go now stays recorded,
// and the sweep gives it back to be seen.
void DeleteReplaced(const PlacementTarget& t, const std::string& name, int checked) {
  PassRaceWindow(t.race, t.parent, name);
  if (DeleteHeldFolder(t.parent, name, checked, t.race, t.folder_owner) == 0) t.ledger.strike(t.folder, name);
}

// The agent's file, held as `own`, takes the target's name from `beside` once that name proves to
// hold it: an entry another user put under `beside` is left there (ESTALE).
int NameOwn(const PlacementTarget& t, int own, const std::string& beside) {
  PassRaceWindow(t.race, t.parent, beside);
  return IsHeldEntry(own, t.parent, beside) ? PutUnderNewName(t, t.parent, beside.c_str(), t.leaf, own) : ESTALE;
}

// Where the file system cannot swap two names (FUSE such as ntfs-3g): the folder (checked, and
// held open since as `checked`) is set aside under a second kept name while the agent's file
// (held as `own`) beside it takes its name, and gets its name back when the file cannot, by a
// rename that never replaces (a folder cannot be renamed over a placeholder file).
int SetAside(const PlacementTarget& t, const StandIn& ids, const std::string& beside, int checked, int own) {
  std::string aside;
  int rc = MakeStandIn(t, ids, LedgerRecordKind::kSetAside, &aside, [&](const std::string& name) {
    return RenameWithoutReplacing(t.parent, t.leaf, t.parent, name);
  });
  if (rc != 0) return rc;
  // What was set aside is the folder checked, not something that took its name meanwhile.
  if (!IsHeldEntry(checked, t.parent, aside)) rc = ESTALE;
  if (rc == 0) rc = NameOwn(t, own, beside);
  if (rc != 0) {
    // What cannot have its name back now stays recorded: the sweep gives it back to be seen.
    if (RenameWithoutReplacing(t.parent, aside, t.parent, t.leaf) == 0) t.ledger.strike(t.folder, aside);
    return rc;
  }
  StrikeIfGone(t, beside);
  DeleteReplaced(t, aside, checked);
  return 0;
}

// Swaps the agent's complete file (held as `own`) under the kept name `beside` with the target,
// which the check found to be the folder open as `checked`: 0 once that folder stands under
// `beside` and the agent's file at the target's name. Another entry that took either name in
// between is swapped back, whole (ESTALE); should even that fail, *kept tells that it stays under
// `beside`, recorded, for the sweep to give back.
int SwapWithChecked(const PlacementTarget& t, int checked, int own, const std::string& beside, bool* kept) {
  *kept = false;
  PassRaceWindow(t.race, t.parent, t.leaf);
  PassRaceWindow(t.race, t.parent, beside);
  if (renameat2(t.parent, beside.c_str(), t.parent, t.leaf.c_str(), RENAME_EXCHANGE) != 0) return errno;
  if (IsHeldEntry(checked, t.parent, beside) && IsHeldEntry(own, t.parent, t.leaf)) return 0;
  *kept = renameat2(t.parent, beside.c_str(), t.parent, t.leaf.c_str(), RENAME_EXCHANGE) != 0;
  return ESTALE;
}

// The agent's file, held as `own`, that a failed replace left under `beside` goes by way of the
// agent's staging folder beside it, proven there on its descriptor (held_file_removal.h): an entry
// another user put under `beside` is put back whole, and stays recorded for the sweep to see; one
// that can be given no name back stays in the staging folder, noted to be said at once.
void RemoveOwn(const PlacementTarget& t, const std::string& beside, int own) {
  int staging = -1;
  if (!IsHeldEntry(own, t.parent, beside) || t.ledger.stagingFor(t.parent, t.folder, &staging, true) != 0) return;
  const int removed = RemoveHeldFile(t.parent, beside, own, staging, t.ledger.stagingName(), t.race);
  if (removed == 0) t.ledger.strike(t.folder, beside);
  if (removed == kNotPutBack) t.ledger.noteNotPutBack({t.folder.root, JoinRelative(t.folder.relative, beside)});
}

// The agent's file, opened as `own` where only the agent writes and moved a moment before to the
// kept name `beside`: 0 where `own` proves to stand there. A FUSE file system that moved it by a
// link and the removal of the old name (ntfs-3g, mergerfs) loses the descriptor's entry with that
// name, and shows the new one under another number; there the file under `beside` is held anew,
// the one moment it is known by its name alone, and proven on that descriptor from then on.
int FollowOwn(const PlacementTarget& t, const std::string& beside, UniqueFd* own) {
  struct stat st;
  if (fstat(own->get(), &st) == 0) return IsHeldEntry(own->get(), t.parent, beside) ? 0 : ESTALE;
  if (errno != ESTALE && errno != ENOENT) return errno;
  UniqueFd moved(openat(t.parent, beside.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!moved.valid() || fstat(moved.get(), &st) != 0 || !S_ISREG(st.st_mode)) return ESTALE;
  *own = std::move(moved);
  return 0;
}

}  // namespace

// The folder is held open from its check to its deletion, and the agent's file from where only
// the agent writes to its last step, so that their numbers stay their own while they are compared.
int ReplaceFolder(const PlacementTarget& t, int dir, const std::string& name) {
  UniqueFd checked(openat(t.parent, t.leaf.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!checked.valid()) return errno;
  // Where a rename would empty the folder (fusefat), it is never set aside nor swapped: it stays
  // whole, as a folder the file system cannot move.
  if (RenameLosesFolders(t.parent)) return kFolderCannotMove;
  // A folder that could only go in part, or that holds another file system, stays whole; so does
  // one that the only user who may rename here could not have deleted (put there since the check).
  const int deletable = CheckFolderDeletable(t.parent, checked.get(), t.folder_owner);
  if (deletable == EACCES && t.folder_owner != kAnyOwner) return ESTALE;
  if (deletable != 0) return deletable;
  UniqueFd own(openat(dir, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat folder;
  struct stat file;
  if (!own.valid() || fstat(checked.get(), &folder) != 0 || fstat(own.get(), &file) != 0) return errno;
  const StandIn ids{folder.st_ino, file.st_ino, static_cast<uint64_t>(file.st_size), BirthTimeOf(own.get())};
  std::string beside;
  int rc = MakeStandIn(t, ids, LedgerRecordKind::kStandIn, &beside, [&](const std::string& kept_name) {
    return PutUnderNewName(t, dir, name.c_str(), kept_name);
  });
  if (rc == 0) rc = FollowOwn(t, beside, &own);
  if (rc != 0) return rc;
  bool kept = false;
  rc = SwapWithChecked(t, checked.get(), own.get(), beside, &kept);
  if (rc == 0) {
    DeleteReplaced(t, beside, checked.get());
    return 0;
  }
  if (kept) return rc;
  if (UnsupportedCall(rc)) rc = SetAside(t, ids, beside, checked.get(), own.get());
  if (rc != 0) RemoveOwn(t, beside, own.get());
  // The file stood beside the folder: the folder is what could not move.
  return rc == EXDEV ? kFolderCannotMove : rc;
}

}  // namespace platform
