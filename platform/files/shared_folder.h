#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "platform/files/race_window.h"

// Who may rename entries of a folder is the kernel's rule (rename(2), unlink(2) on the sticky
// bit), not its mode bits alone: the folder's owner may rename any entry in it, sticky or not;
// others may where they can write it and it is not sticky. Root acting there must never do for
// one of them what that user could not do themselves: delete, overwrite, re-own or write into an
// entry that user could not have deleted or written.
// In a folder that users other than its owner may write and that has no sticky bit (0777, or a
// group-writable share without it) any of them may rename any entry, even one they could never
// delete (another user's folder), onto a name a restore is about to replace. There nothing that
// stands at the name is deleted or replaced: it takes a visible kept name beside it
// ("a.txt (kept by restore)", kept_entry.h) and stays, for the user to look at and remove. In a
// folder of another user's, sticky or not, that user alone may: an entry that is theirs (a folder
// with every folder in its tree theirs) is replaced, as they could delete it themselves, and
// anything else is kept as in a shared folder.
namespace platform {

// Who besides the agent may rename entries of a folder.
enum class Renamers {
  kAgentOnly,  // the agent's own folder, sticky or written by no one else; or no owners are kept
  kAnyone,     // written by group or others without the sticky bit
  kOwner,      // owned by another user (sticky or not), whom `owner` names
};

struct FolderRenamers {
  Renamers who = Renamers::kAgentOnly;
  uid_t owner = 0;
};

// Who may rename in the open folder `folder`, on a file system that holds users to owners: one
// that keeps them, or a FUSE mount that lets others in and holds them to the modes it shows (a
// pool such as mergerfs over ext4). On one that keeps none (FAT, exFAT) every entry shows the
// mount's owner, and no entry there is another user's to keep from root: kAgentOnly, as also
// where it cannot be looked at.
FolderRenamers WhoMayRenameIn(int folder);

// Whether anyone but the agent may rename in the open folder `folder` (WhoMayRenameIn).
bool OthersMayRenameIn(int folder);

// Where the kept names of a set-aside come from: `reserve` gives a free one, recorded first where
// a crash must find it (the ledger, placement_ledger.h); `release` drops the record of one that
// nothing of the user's took. Without them, the first free kept name, unrecorded.
struct KeptNameSource {
  std::function<int(std::string* name)> reserve;
  std::function<void(const std::string& name)> release;
};

// Sets the entry `name` of the open folder `folder` aside under its first free kept name, which
// *kept then holds: the entry held open as `held` since its check, and only that one. 0; ESTALE
// when another entry took the name since the check (it is given its name back, whole, and what
// was checked stays wherever its mover put it); EEXIST when every kept name is taken; else an
// errno value. `race` runs between the check and the rename.
int KeepReplaced(int folder, const std::string& name, int held, std::string* kept, RaceWindow* race,
                 const KeptNameSource& source = {});

// Gives the entry held as `held`, set aside as `kept`, its name `name` back, where it still
// stands there and nothing took the name meanwhile: 0, or an errno value (it then stays kept).
int GiveReplacedBack(int folder, const std::string& kept, const std::string& name, int held);

}  // namespace platform
