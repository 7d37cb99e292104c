#pragma once

#include <memory>
#include <string>

#include "platform/snapshot/shadow_storage.h"
#include "platform/snapshot/snapshot_backend.h"

namespace platform {
namespace vss {

// The identifier this provider reports for its snapshots.
extern const Guid kLinuxProviderId;

// The Linux snapshot provider. AddToSnapshotSet takes volumes the volume layer knows;
// DoSnapshotSet makes "<id>.vol" of each in the registry folder (snapshot_files.h), a clone
// where the file system shares extents, else a copy with block digests, and records it; a set
// that fails leaves none of its files. Properties, Query and DeleteSnapshots read and change
// the registry. There are no writers: metadata and status list none.
// The snapshots removed last and the last refusal (shadow_storage.h) are kept by the backend
// for the sessions it makes.
class LinuxSnapshotBackend : public SnapshotBackend {
 public:
  // `registryFolder`: where snapshots are kept ("<data dir>/shadow" for the system's own).
  explicit LinuxSnapshotBackend(std::string registryFolder)
      : folder_(std::move(registryFolder)), notes_(std::make_shared<ShadowStorageNotes>()) {}
  HResult CreateBackupComponents(std::unique_ptr<BackupComponents>* out) override;
  void SetSnapshotsKept(const std::vector<std::string>& ids) override;
  bool LastStorageRefusal(StorageRefusal* out) const override;
  bool LastSnapshotFailure(std::string* reason) const override;

 private:
  std::string folder_;
  std::shared_ptr<ShadowStorageNotes> notes_;
};

}  // namespace vss
}  // namespace platform
