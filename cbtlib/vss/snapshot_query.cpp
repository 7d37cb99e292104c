#include "cbtlib/vss/snapshot_query.h"

#include <sys/stat.h>

#include "platform/snapshot/snapshot_registry.h"

namespace trevincore {

SnapshotQuery::SnapshotQuery(std::string registryFolder)
    : folder_(registryFolder.empty() ? platform::SnapshotRegistry::DefaultFolder()
                                     : std::move(registryFolder)) {}

void SnapshotQuery::load() {
  loaded_ = true;
  platform::SnapshotRegistry registry(folder_);
  std::vector<platform::SnapshotRecord> records;
  if (registry.list(&records) != 0) {
    return;
  }
  for (const platform::SnapshotRecord& record : records) {
    SnapshotProperties properties;
    if (!vss::ParseIdentifierText(record.id, &properties.snapshotId) ||
        !vss::ParseIdentifierText(record.setId, &properties.setId)) {
      continue;
    }
    properties.device = record.devicePath;
    properties.sourceVolume = record.sourceVolume;
    properties.cloned = record.method == platform::SnapshotRecord::kClone;
    const std::string digests = registry.digestPath(record.id);
    struct stat st {};
    if (stat(digests.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      properties.digestPath = digests;
    }
    list_.push_back(std::move(properties));
  }
}

bool SnapshotQuery::lookup(const std::string& id, SnapshotProperties* out) {
  if (!loaded_) {
    load();
  }
  for (const SnapshotProperties& properties : list_) {
    if (vss::IdentifierText(properties.snapshotId) == id) {
      *out = properties;
      return true;
    }
  }
  *out = SnapshotProperties();
  return false;
}

}  // namespace trevincore
