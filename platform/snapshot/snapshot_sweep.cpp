#include "platform/snapshot/snapshot_sweep.h"

#include <unistd.h>

#include <vector>

#include "common/base/error_code.h"
#include "platform/files/folder_files.h"
#include "platform/snapshot/snapshot_record.h"

namespace platform {

int RemoveSnapshotsExcept(const SnapshotRegistry& registry, const std::set<std::string>& keep) {
  std::vector<std::string> names;
  if (ListRegularFiles(registry.folder(), &names) != ERR_OK) return ERR_IO;
  int result = ERR_OK;
  for (const std::string& name : names) {
    const size_t dot = name.find('.');
    if (dot == std::string::npos) continue;
    const std::string id = name.substr(0, dot);
    if (!IsSnapshotIdText(id) || keep.count(id) != 0) continue;
    if (unlink((registry.folder() + "/" + name).c_str()) != 0) result = ERR_IO;
  }
  return result;
}

}  // namespace platform
