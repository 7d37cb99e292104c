#pragma once

#include <sys/types.h>

#include <string>

#include "platform/files/checked_folders.h"
#include "platform/files/contained_path.h"
#include "platform/files/file_system_sync.h"
#include "platform/files/race_window.h"

// Folder and file operations below a trusted folder (see contained_path.h). Results are 0 or an
// errno value, as everywhere in this folder (the caller that reports to Windows maps them, see
// windows_error.h). No operation follows a link below the root; a link met on the way fails
// the operation with ELOOP, a malformed path with EINVAL.
namespace platform {

// No one owner bounds a tree that is deleted or checked.
constexpr uid_t kAnyOwner = static_cast<uid_t>(-1);

// Creates the folder with every missing parent; each folder made gets the ordinary mode and
// the owner and group of the folder it is made in (ordinary_access.h). 0 when it was
// created, EEXIST when it was a folder already, ENOTDIR when something else has its name or a
// name on the way. Each folder a folder is made in is noted in `changed` (when given) once the
// new folder is made there (FileSystemSync::noteChanged), to be synced before the new folders
// are counted on. A folder made is opened once right after it is made, and given its owner (and
// made on in) only where that descriptor shows the folder made: empty, and the agent's own;
// anything else someone put under its name is left as it is, with ESTALE. `race` runs between
// the making and the opening. On 0 or EEXIST, *folder (when given) holds the folder of `path`
// open, made or found, so that what goes into it goes there without its path looked up again.
// With `checked`, each folder on the way whose parent others may rename in (shared_folder.h)
// must be the one the run met there first (checked_folders.h): ESTALE where another was put
// under its path since, which is then neither made in nor written into.
int CreateDirectoryTree(const ContainedPath& path, FileSystemSync* changed = nullptr, RaceWindow* race = nullptr,
                        UniqueFd* folder = nullptr, CheckedFolders* checked = nullptr);

// Whether the folder open as `folder`, made in the open folder `parent` a moment before, is the
// one made and not an entry someone put under its name since: empty, and the agent's own where the
// file system keeps owners (where it keeps none, every entry shows the owner of the mount, as
// `parent` does). 0, ESTALE, or the errno value of a look.
int ProveMadeFolder(int folder, int parent);

// Deletes what the path names: a file or link (the link itself), or a folder with everything
// in it; links inside are removed, never followed, and nothing on another mount than the
// folder that holds the path is entered or removed (a mount point met fails it with EBUSY). 0,
// ENOENT when nothing has that name, else the error of the first step that failed (what was
// deleted before it stays deleted). The root itself is never deleted (EINVAL). Each folder is
// opened once and emptied through that descriptor, and its name goes only while it holds that
// very folder, by a call that fails unless it is empty (ESTALE where another took the name).
int DeleteTree(const ContainedPath& path);

// DeleteTree for the entry `name` of the open folder `parent`: 0, ENOENT when nothing has that
// name, else the error of the first step that failed.
int DeleteTreeAt(int parent, const std::string& name);

// Deletes the folder open as `folder`, which the caller proved to be the entry `name` of the open
// folder `parent` (or the agent's own), with everything in it, through that descriptor alone, as
// DeleteTree does inside it: the name goes last, while it holds that very folder, by a call that
// fails on anything but an empty folder. 0; ENOENT when the name is gone, ESTALE when another
// entry has it (that entry stays whole; the folder held is left empty wherever it went); else
// the error of the first step that failed. `race` runs right before the name goes. With `owner`,
// a folder in the tree (or the folder itself) of anyone else's is neither entered nor removed
// (EACCES): what its owner could not have deleted, root does not delete for them.
int DeleteHeldFolder(int parent, const std::string& name, int folder, RaceWindow* race = nullptr,
                     uid_t owner = kAnyOwner);

// Whether the entry `name` of the open folder `parent` (a folder with everything in it) could be
// deleted, as far as its flags tell: 0, EPERM when something in it is immutable or append-only,
// EBUSY when it is or holds a mount point (another file system, or a bind mount), else the
// errno value met. It takes no lock: what changes meanwhile is not seen.
int CheckTreeDeletableAt(int parent, const std::string& name);

// CheckTreeDeletableAt for the folder open as `folder`, an entry of the open folder `parent`:
// what is checked is the entry held, whatever has its name meanwhile. With `owner`, a folder in
// the tree of anyone else's makes it EACCES.
int CheckFolderDeletable(int parent, int folder, uid_t owner = kAnyOwner);

// Whether something (file, folder or link) has that name, reached without following links.
bool PathExistsBelow(const ContainedPath& path);

// Whether something (file, folder or link) has the name `name` in the open folder `folder`.
bool EntryExistsIn(int folder, const std::string& name);

// Whether a folder (not a link to one) has that name, reached without following links.
bool IsFolderBelow(const ContainedPath& path);

// Deletes everything in the folder `path` (a whole path, not itself a link) but the entry named
// `keep` (none when empty), as DeleteTree does. 0 (also when the folder is missing), or the
// first error met; the rest is still deleted.
int EmptyFolderExcept(const std::string& path, const std::string& keep);

}  // namespace platform
