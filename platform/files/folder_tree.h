#pragma once

#include <string>

#include "platform/files/contained_path.h"
#include "platform/files/file_system_sync.h"

// Folder and file operations below a trusted folder (see contained_path.h). Results are 0 or an
// errno value, as everywhere in this folder (the caller that reports to Windows maps them, see
// windows_error.h). No operation follows a link below the root; a link met on the way fails
// the operation with ELOOP, a malformed path with EINVAL.
namespace platform {

// Creates the folder with every missing parent; each folder made gets the ordinary mode and
// the owner and group of the folder it is made in (ordinary_access.h). 0 when it was
// created, EEXIST when it was a folder already, ENOTDIR when something else has its name or a
// name on the way. Each folder a folder is made in is noted in `changed` (when given) once the
// new folder is made there (FileSystemSync::noteChanged), to be synced before the new folders
// are counted on.
int CreateDirectoryTree(const ContainedPath& path, FileSystemSync* changed = nullptr);

// Deletes what the path names: a file or link (the link itself), or a folder with everything
// in it; links inside are removed, never followed, and nothing on another mount than the
// folder that holds the path is entered or removed (a mount point met fails it with EBUSY). 0,
// ENOENT when nothing has that name, else the error of the first step that failed (what was
// deleted before it stays deleted). The root itself is never deleted (EINVAL).
int DeleteTree(const ContainedPath& path);

// DeleteTree for the entry `name` of the open folder `parent`: 0, ENOENT when nothing has that
// name, else the error of the first step that failed.
int DeleteTreeAt(int parent, const std::string& name);

// Whether the entry `name` of the open folder `parent` (a folder with everything in it) could be
// deleted, as far as its flags tell: 0, EPERM when something in it is immutable or append-only,
// EBUSY when it is or holds a mount point (another file system, or a bind mount), else the
// errno value met. It takes no lock: what changes meanwhile is not seen.
int CheckTreeDeletableAt(int parent, const std::string& name);

// CheckTreeDeletableAt for the folder open as `folder`, an entry of the open folder `parent`:
// what is checked is the entry held, whatever has its name meanwhile.
int CheckFolderDeletable(int parent, int folder);

// Whether something (file, folder or link) has that name, reached without following links.
bool PathExistsBelow(const ContainedPath& path);

// Whether a folder (not a link to one) has that name, reached without following links.
bool IsFolderBelow(const ContainedPath& path);

// Deletes everything in the folder `path` (a whole path, not itself a link) but the entry named
// `keep` (none when empty), as DeleteTree does. 0 (also when the folder is missing), or the
// first error met; the rest is still deleted.
int EmptyFolderExcept(const std::string& path, const std::string& keep);

}  // namespace platform
