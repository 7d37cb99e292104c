#pragma once

#include <string>

#include "platform/files/unique_fd.h"

// The readers' lock on a snapshot's copy ("<id>.vol"), the only gate between those who read a
// copy (its bytes, its digests or its extents) and those who remove it: a reader holds the
// copy's shared lock for as long as it reads, a remover removes only a copy whose exclusive
// lock it holds. Both take theirs without waiting.
namespace platform {

// Holds the copy open as `fd`, which was opened by the name `path`, against removal while `fd`
// stays open. A copy removed between the open and the lock is no longer the file of that name
// (or of any name): it counts as gone. 0; ERR_NOENT when the file locked no longer bears the
// name; ERR_LOCKED_FILE while the copy is being removed; ERR_IO when the lock or the name
// cannot be read.
int HoldSnapshotCopy(int fd, const std::string& path);

// Takes the remover's lock on the copy `name` in the folder open as `dir`: *held keeps it (and
// is left closed when there is no file of that name). 0; ERR_LOCKED_FILE while a reader holds
// the copy; ERR_IO when it cannot be opened (other than not being there), is not a regular file,
// cannot be locked, or the name no longer names the file locked. Nothing is to be removed
// unless this gave 0.
int LockCopyForRemoval(int dir, const std::string& name, UniqueFd* held);

}  // namespace platform
