#include "cbtlib/vss/snapshot_query.h"

#include <fcntl.h>

#include <algorithm>

#include "platform/snapshot/copy_lock.h"
#include "platform/snapshot/snapshot_registry.h"

namespace trevincore {

SnapshotQuery::SnapshotQuery(std::string registryFolder)
    : folder_(registryFolder.empty() ? platform::SnapshotRegistry::DefaultFolder()
                                     : std::move(registryFolder)) {}

bool SnapshotQuery::load(const std::string& id, SnapshotProperties* out) {
  const platform::SnapshotRegistry registry(folder_);
  platform::SnapshotRecord record;
  SnapshotProperties properties;
  // The record is filed under its identifier text; only the canonical text names it.
  if (registry.find(id, &record) != 0 ||
      !vss::ParseIdentifierText(record.id, &properties.snapshotId) ||
      !vss::ParseIdentifierText(record.setId, &properties.setId) ||
      vss::IdentifierText(properties.snapshotId) != id) {
    missing_.push_back(id);
    return false;
  }
  // Its copy is held while the query lives, so the shadow storage's bound cannot remove it
  // under the comparison. A snapshot whose copy cannot be opened and held (gone, being removed,
  // removed under the open) is missing: what its record says cannot be read.
  // A snapshot in a store on its volume has no copy to hold.
  const std::string path = registry.volumePath(id);
  platform::UniqueFd copy(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (copy.valid() ? platform::HoldSnapshotCopy(copy.get(), path) != 0 : registry.keepsCopy(record)) {
    missing_.push_back(id);
    return false;
  }
  if (copy.valid()) holds_.push_back(std::move(copy));
  properties.device = record.devicePath;
  properties.sourceVolume = record.sourceVolume;
  properties.cloned = record.method == platform::SnapshotRecord::kClone;
  list_.push_back(properties);
  *out = std::move(properties);
  return true;
}

bool SnapshotQuery::findDigests(SnapshotProperties* snapshot) const {
  if (fixed_ || !snapshot->digestPath.empty()) {
    return !snapshot->digestPath.empty();
  }
  const platform::SnapshotRegistry registry(folder_);
  const std::string id = vss::IdentifierText(snapshot->snapshotId);
  if (!registry.hasDigests(id)) {
    return false;
  }
  snapshot->digestPath = registry.digestPath(id);
  return true;
}

bool SnapshotQuery::lookup(const std::string& id, SnapshotProperties* out) {
  for (const SnapshotProperties& properties : list_) {
    if (vss::IdentifierText(properties.snapshotId) == id) {
      *out = properties;
      return true;
    }
  }
  *out = SnapshotProperties();
  if (fixed_ || std::find(missing_.begin(), missing_.end(), id) != missing_.end()) {
    return false;
  }
  if (!load(id, out)) {
    *out = SnapshotProperties();
    return false;
  }
  return true;
}

}  // namespace trevincore
