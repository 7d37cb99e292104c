#include "platform/snapshot/snapshot_sweep.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <vector>

#include "common/base/error_code.h"
#include "platform/files/folder_files.h"
#include "platform/files/unique_fd.h"
#include "platform/snapshot/copy_lock.h"
#include "platform/snapshot/snapshot_record.h"

namespace platform {
namespace {

// Removes the files of one snapshot while holding its copy's exclusive lock.
int removeAll(int dir, const SnapshotRegistry& registry, const std::string& id,
              const std::vector<std::string>& names) {
  UniqueFd held;
  const int locked = LockCopyForRemoval(dir, BaseName(registry.volumePath(id)), &held);
  if (locked != ERR_OK) return locked;
  int result = ERR_OK;
  for (const std::string& name : names) {
    if (unlinkat(dir, name.c_str(), 0) != 0 && errno != ENOENT) result = ERR_IO;
  }
  return result;
}

}  // namespace

int RemoveSnapshotsExcept(const SnapshotRegistry& registry, const std::set<std::string>& keep) {
  std::vector<std::string> names;
  if (ListRegularFiles(registry.folder(), &names) != ERR_OK) return ERR_IO;
  std::map<std::string, std::vector<std::string>> byId;
  for (const std::string& name : names) {
    const size_t dot = name.find('.');
    if (dot == std::string::npos) continue;
    const std::string id = name.substr(0, dot);
    if (!IsSnapshotIdText(id) || keep.count(id) != 0) continue;
    byId[id].push_back(name);
  }
  if (byId.empty()) return ERR_OK;
  const UniqueFd dir(::open(registry.folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return errno == ENOENT ? ERR_OK : ERR_IO;
  int result = ERR_OK;
  for (const auto& [id, files] : byId) {
    const int rc = removeAll(dir.get(), registry, id, files);
    if (rc != ERR_OK) result = rc;
  }
  return result;
}

}  // namespace platform
