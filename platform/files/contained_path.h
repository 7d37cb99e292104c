#pragma once

#include <string>
#include <vector>

#include "platform/files/unique_fd.h"

// A path below a trusted folder. The folder itself may be reached through links (it is the
// operator's choice, such as a drive's folder); nothing below it ever is: every name is
// opened relative to its parent without following a link, so a link planted in the tree can
// neither lead an operation out of the folder nor be followed at its end.
namespace platform {

struct ContainedPath {
  std::string root;      // absolute path of the trusted folder
  std::string relative;  // names below it joined by '/'; empty: the folder itself
};

// `relative` with the name `name` below it: `name` alone where `relative` is the root itself.
std::string JoinRelative(const std::string& relative, const std::string& name);

// The folder that holds `path`: the root itself for a name directly in it.
ContainedPath FolderOf(const ContainedPath& path);

// The last name of `path` (its whole `relative` for a name directly in the root; empty for the
// root itself).
std::string LeafOf(const ContainedPath& path);

// The names of `relative`; false when one is empty, ".", ".." or holds a NUL byte.
bool SplitRelativePath(const std::string& relative, std::vector<std::string>* names);

// Opens the folder that holds the last name of `path` (the root itself when there is one
// name) and gives that name in *leaf. 0, or an errno value: ELOOP when a link is on the way,
// ENOENT when a folder on the way is missing, ENOTDIR when a file is, EINVAL when the path is
// malformed or names the root itself (no leaf).
int OpenParentBelow(const ContainedPath& path, UniqueFd* parent, std::string* leaf);

// Opens the folder `path` names (the root itself when `relative` is empty), with the same
// results as OpenParentBelow.
int OpenFolderBelow(const ContainedPath& path, UniqueFd* folder);

// The errno value of a failed no-follow open of the folder `name` in `parent` (AT_FDCWD for a
// whole path) that set `error`: ELOOP for a link, ENOTDIR for anything else that is not a
// folder, else `error` itself.
int FolderOpenError(int parent, const std::string& name, int error);

}  // namespace platform
