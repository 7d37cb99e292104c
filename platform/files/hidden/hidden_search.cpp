#include "platform/files/hidden/hidden_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/unique_fd.h"

namespace platform {
namespace {

// The nearest folder at or above the parent of `folder` that opens now.
bool StartOf(const ContainedPath& folder, ContainedPath* start, UniqueFd* open_start) {
  ContainedPath at = FolderOf(folder);
  for (;;) {
    if (OpenFolderBelow(at, open_start) == 0) {
      *start = at;
      return true;
    }
    if (at.relative.empty()) return false;
    at = FolderOf(at);
  }
}

// The folders directly in the open folder `folder` on the device `device`, and whether it holds
// `name`; counts what it looked at in *seen.
bool LookIn(int folder, dev_t device, const std::string& name, std::vector<std::string>* below, size_t* seen) {
  const int listing = dup(folder);
  if (listing < 0) return false;
  DIR* dir = fdopendir(listing);
  if (dir == nullptr) {
    close(listing);
    return false;
  }
  bool holds = false;
  while (const dirent* entry = readdir(dir)) {
    const std::string entry_name = entry->d_name;
    if (entry_name == "." || entry_name == "..") continue;
    if (++*seen > kHiddenSearchEntries) break;
    if (entry_name == name) {
      holds = true;
      break;
    }
    struct stat st;
    // A folder on another device is another mount: never entered.
    if (fstatat(folder, entry_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
        st.st_dev == device) {
      below->push_back(entry_name);
    }
  }
  closedir(dir);
  return holds;
}

}  // namespace

bool FindHiddenName(const ContainedPath& folder, const std::string& name, ContainedPath* found) {
  ContainedPath start;
  UniqueFd open_start;
  if (!StartOf(folder, &start, &open_start)) return false;
  struct stat st;
  if (fstat(open_start.get(), &st) != 0) return false;
  const dev_t device = st.st_dev;
  // Breadth first, so that the folders nearest the one recorded are looked in first.
  std::deque<std::pair<std::string, int>> queue{{start.relative, 0}};
  size_t seen = 0;
  while (!queue.empty() && seen <= kHiddenSearchEntries) {
    const std::pair<std::string, int> at = queue.front();
    queue.pop_front();
    UniqueFd open;
    if (OpenFolderBelow({start.root, at.first}, &open) != 0) continue;
    std::vector<std::string> below;
    if (LookIn(open.get(), device, name, &below, &seen)) {
      *found = {start.root, at.first};
      return true;
    }
    if (at.second >= kHiddenSearchDepth) continue;
    for (const std::string& sub : below) queue.emplace_back(JoinRelative(at.first, sub), at.second + 1);
  }
  return false;
}

bool SweepFoundElsewhere(const HiddenRecord& record, SweepReport* report, int* error) {
  ContainedPath found;
  if (report->absent.empty() || !FindHiddenName(record.folder, record.name, &found)) return false;
  HiddenRecord moved = record;
  moved.folder = found;
  const size_t absent = report->absent.size();
  if (!SweepHiddenEntry(moved, report, error)) {
    report->absent.resize(absent);
    return false;
  }
  report->absent.resize(absent - 1);
  return true;
}

}  // namespace platform
