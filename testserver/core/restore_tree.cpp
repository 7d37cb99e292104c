/*
 * Lists everything below a root folder as a flat vector of TreeEntry, depth first. walkTree runs
 * the recursive walk into a local vector and hands it over only on success. walk pushes each kept
 * entry, then recurses into it if it is a folder; listFolder gives each folder's names sorted.
 */
#include "testserver/core/restore_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace testserver {
namespace {

// Deep enough for any test tree; a deeper one is refused rather than walked without end.
constexpr int kMaxDepth = 64;

bool listFolder(const std::string& folder, std::vector<std::string>& names, std::string& error) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    error = "cannot read the folder " + folder + ": " + std::strerror(errno);
    return false;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  // Sorting makes the walk order, and so every entry's id, independent of the order readdir
  // returns names in.
  std::sort(names.begin(), names.end());
  return true;
}

bool walk(const std::string& folder, const std::string& relative, int depth, std::vector<TreeEntry>& out,
          std::string& error) {
  // The root is walked at depth 0, so the first folder refused is one 65 levels below it.
  if (depth > kMaxDepth) {
    error = "the tree is deeper than " + std::to_string(kMaxDepth) + " folders";
    return false;
  }
  std::vector<std::string> names;
  if (!listFolder(folder, names, error)) return false;
  for (const std::string& name : names) {
    TreeEntry entry;
    entry.local_path = folder + "/" + name;
    entry.relative = relative.empty() ? name : relative + "/" + name;
    struct stat st {};
    // An entry that vanished or cannot be stat-ed is skipped, not reported; lstat keeps links from
    // being followed.
    if (::lstat(entry.local_path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      entry.is_dir = true;
    } else if (S_ISREG(st.st_mode)) {
      entry.size = static_cast<uint64_t>(st.st_size);
    } else {
      continue;
    }
    // Ids come from the count already pushed, so they run 1, 2, 3 in push order with no gaps for
    // skipped names.
    entry.id = out.size() + 1;
    out.push_back(entry);
    if (entry.is_dir && !walk(entry.local_path, entry.relative, depth + 1, out, error)) return false;
  }
  return true;
}

}  // namespace

bool walkTree(const std::string& root, std::vector<TreeEntry>& out, std::string& error) {
  std::vector<TreeEntry> entries;
  if (!walk(root, "", 0, entries, error)) return false;
  // `out` keeps its old contents when the walk fails part way.
  out = std::move(entries);
  return true;
}

}  // namespace testserver
