/*
 * Opens folders below a root one name at a time, each relative to the descriptor of its parent and
 * without following links, so only the root is looked up by whole path. The split helpers reject
 * names that could step outside, and FolderOpenError turns a no-follow failure into ELOOP or
 * ENOTDIR.
 */
#include "platform/files/contained_path.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/files/entry_type.h"

namespace platform {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

}  // namespace

int FolderOpenError(int parent, const std::string& name, int error) {
  // A no-follow directory open of a link may fail with ENOTDIR or ELOOP, so the entry's own type
  // decides which is reported; if that type cannot be read, ENOTDIR stands.
  if (error != ENOTDIR && error != ELOOP) return error;
  mode_t type = 0;
  if (EntryTypeAt(parent, name, &type) == 0 && S_ISLNK(type)) return ELOOP;
  return ENOTDIR;
}

std::string JoinRelative(const std::string& relative, const std::string& name) {
  // JoinRelative("a/b", "c") is "a/b/c"; JoinRelative("", "c") is "c".
  return relative.empty() ? name : relative + "/" + name;
}

ContainedPath FolderOf(const ContainedPath& path) {
  const size_t cut = path.relative.rfind('/');
  // For relative "a/b/c" the folder is "a/b" and the leaf "c"; for "c" they are the root and "c".
  return {path.root, cut == std::string::npos ? std::string() : path.relative.substr(0, cut)};
}

std::string LeafOf(const ContainedPath& path) {
  const size_t cut = path.relative.rfind('/');
  return cut == std::string::npos ? path.relative : path.relative.substr(cut + 1);
}

bool SplitRelativePath(const std::string& relative, std::vector<std::string>* names) {
  names->clear();
  if (relative.empty()) return true;
  // A NUL would cut the name where the system call reads it, so another name than the one checked
  // would be opened.
  if (relative.find('\0') != std::string::npos) return false;
  size_t start = 0;
  for (;;) {
    const size_t end = relative.find('/', start);
    const std::string name = relative.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // A doubled or trailing slash gives an empty name, as in "a//b" or "a/", and is refused.
    if (name.empty() || name == "." || name == "..") return false;
    names->push_back(name);
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

int OpenFolderBelow(const ContainedPath& path, UniqueFd* folder) {
  if (path.relative.empty()) {
    // The root alone is opened by its whole path and may follow links.
    if (path.root.empty() || path.root[0] != '/') return EINVAL;
    UniqueFd root(open(path.root.c_str(), kFolderFlags));
    if (!root.valid()) return FolderOpenError(AT_FDCWD, path.root, errno);
    *folder = std::move(root);
    return 0;
  }
  UniqueFd parent;
  std::string leaf;
  const int rc = OpenParentBelow(path, &parent, &leaf);
  if (rc != 0) return rc;
  UniqueFd opened(openat(parent.get(), leaf.c_str(), kFolderFlags | O_NOFOLLOW));
  if (!opened.valid()) return FolderOpenError(parent.get(), leaf, errno);
  *folder = std::move(opened);
  return 0;
}

int OpenParentBelow(const ContainedPath& path, UniqueFd* parent, std::string* leaf) {
  std::vector<std::string> names;
  // An empty relative gives no names and so EINVAL: the root has no leaf.
  if (path.root.empty() || path.root[0] != '/' || !SplitRelativePath(path.relative, &names) || names.empty()) {
    return EINVAL;
  }
  UniqueFd folder(open(path.root.c_str(), kFolderFlags));
  if (!folder.valid()) return FolderOpenError(AT_FDCWD, path.root, errno);
  // Every name but the last is opened from the folder just opened; the leaf is left to the caller.
  for (size_t i = 0; i + 1 < names.size(); ++i) {
    UniqueFd next(openat(folder.get(), names[i].c_str(), kFolderFlags | O_NOFOLLOW));
    if (!next.valid()) return FolderOpenError(folder.get(), names[i], errno);
    folder = std::move(next);
  }
  *parent = std::move(folder);
  *leaf = names.back();
  return 0;
}

}  // namespace platform
