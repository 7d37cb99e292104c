/*
 * Sweeps the registry folder of every snapshot not kept, all through one descriptor of the folder.
 * The folder is opened once and its mark compared when one is asked for. Its regular files are
 * listed and grouped by the text before their first dot. Groups whose id is invalid, kept, or
 * recorded as made elsewhere stay. Each remaining group is deleted under its copy's lock, and one
 * id's failure does not stop the others.
 */
#include "platform/snapshot/snapshot_sweep.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <vector>

#include "common/base/error_code.h"
#include "platform/files/folder_files.h"
#include "platform/files/unique_fd.h"
#include "platform/snapshot/copy_lock.h"
#include "platform/snapshot/snapshot_record.h"
#include "platform/snapshot/storage_mark.h"

namespace platform {
namespace {

// Removes the files of one snapshot while holding its copy's exclusive lock.
int removeAll(int dir, const SnapshotRegistry& registry, const std::string& id,
              const std::vector<std::string>& names) {
  UniqueFd held;
  // A lock that cannot be taken leaves every file of this id in place and passes its code on.
  const int locked = LockCopyForRemoval(dir, BaseName(registry.volumePath(id)), &held);
  if (locked != ERR_OK) return locked;
  int result = ERR_OK;
  for (const std::string& name : names) {
    // A file already gone counts as removed; other failures still let the rest be unlinked.
    if (unlinkat(dir, name.c_str(), 0) != 0 && errno != ENOENT) result = ERR_IO;
  }
  return result;
}

// The regular files of the open folder `folder`, its descriptor left as it is.
int listRegularFiles(int folder, std::vector<std::string>* names) {
  // Duplicated because closedir closes the descriptor fdopendir was given; the caller keeps its
  // own.
  const int copy = fcntl(folder, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return ERR_IO;
  DIR* dir = fdopendir(copy);
  if (dir == nullptr) {
    ::close(copy);
    return ERR_IO;
  }
  // The duplicate shares the original's read position, so listing starts over from the first
  // entry.
  rewinddir(dir);
  int result = ERR_OK;
  for (errno = 0;; errno = 0) {
    const dirent* entry = readdir(dir);
    if (entry == nullptr) {
      if (errno != 0) result = ERR_IO;
      break;
    }
    struct stat st {};
    // Asked of the entry itself: a link is never taken for the file it points at.
    if (fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
      names->push_back(entry->d_name);
    }
  }
  closedir(dir);
  return result;
}

// Whether the snapshot's record says it was made through another folder than the registry's.
bool madeElsewhere(const SnapshotRegistry& registry, const std::string& id) {
  SnapshotRecord record;
  if (registry.find(id, &record) != ERR_OK) return false;
  // No readable record, or one without a device path, counts as this folder's own, so its files
  // are swept.
  return !record.devicePath.empty() && record.devicePath != registry.volumePath(id);
}

}  // namespace

int RemoveSnapshotsExcept(const SnapshotRegistry& registry, const std::set<std::string>& keep,
                          const std::string& mark, std::vector<std::string>* removed) {
  const UniqueFd dir(::open(registry.folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) {
    if (errno != ENOENT) return ERR_IO;
    // A mark was expected, so a missing folder means the marked storage is not there.
    return mark.empty() ? ERR_OK : ERR_NOT_MOUNTED;
  }
  if (!mark.empty()) {
    std::string found;
    if (ReadStorageMarkAt(dir.get(), &found) != ERR_OK || found != mark) return ERR_NOT_MOUNTED;
  }
  std::vector<std::string> names;
  if (listRegularFiles(dir.get(), &names) != ERR_OK) return ERR_IO;
  std::map<std::string, std::vector<std::string>> byId;
  for (const std::string& name : names) {
    // Splitting at the first dot puts "<id>.<x>.<y>" in the same group as "<id>.json".
    const size_t dot = name.find('.');
    if (dot == std::string::npos) continue;
    const std::string id = name.substr(0, dot);
    if (!IsSnapshotIdText(id) || keep.count(id) != 0) continue;
    byId[id].push_back(name);
  }
  int result = ERR_OK;
  for (const auto& [id, files] : byId) {
    if (madeElsewhere(registry, id)) continue;
    const int rc = removeAll(dir.get(), registry, id, files);
    // The last failing code is returned; only ids removed whole are reported.
    if (rc != ERR_OK) result = rc;
    if (rc == ERR_OK && removed != nullptr) removed->push_back(id);
  }
  return result;
}

}  // namespace platform
