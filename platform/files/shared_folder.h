#pragma once

#include <string>

#include "platform/files/race_window.h"

// A folder that users other than its owner may write and that has no sticky bit (0777, or a
// group-writable share without it): any of them may rename any entry in it, even one they could
// never delete (another user's folder), onto a name a restore is about to replace. There nothing
// that stands at the name is deleted or replaced: it takes a visible kept name beside it
// ("a.txt (kept by restore)", kept_entry.h) and stays, for the user to look at and remove.
namespace platform {

// Whether the open folder `folder` is such a folder, on a file system that holds users to owners:
// one that keeps them, or a FUSE mount that lets others in and holds them to the modes it shows
// (a pool such as mergerfs over ext4). On one that keeps none (FAT, exFAT) every entry shows the
// mount's owner, and no entry there is another user's to keep from root. False where it cannot
// be looked at.
bool OthersMayRenameIn(int folder);

// Sets the entry `name` of the open folder `folder` aside under its first free kept name, which
// *kept then holds: the entry held open as `held` since its check, and only that one. 0; ESTALE
// when another entry took the name since the check (it is given its name back, whole, and what
// was checked stays wherever its mover put it); EEXIST when every kept name is taken; else an
// errno value. `race` runs between the check and the rename.
int KeepReplaced(int folder, const std::string& name, int held, std::string* kept, RaceWindow* race);

// Gives the entry held as `held`, set aside as `kept`, its name `name` back, where it still
// stands there and nothing took the name meanwhile: 0, or an errno value (it then stays kept).
int GiveReplacedBack(int folder, const std::string& kept, const std::string& name, int held);

}  // namespace platform
