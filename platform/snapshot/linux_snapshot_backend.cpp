/*
 * Creates Linux provider sessions that all share one registry folder and one ShadowStorageNotes.
 * The kept-snapshot list and the last refusal and failure pass through the backend to those notes,
 * so what one session records can be read here after it ends.
 */
#include "platform/snapshot/linux_snapshot_backend.h"

#include "platform/snapshot/linux_backup_components.h"
#include "platform/snapshot/snapshot_registry.h"

namespace platform {
namespace vss {

// Fixed for this provider, as a Windows provider's identifier is.
const Guid kLinuxProviderId = {0x4f3a9c2e, 0x1d7b, 0x4e8a, {0x9c, 0x55, 0x2b, 0x6e, 0x0d, 0x7f, 0x1a, 0x38}};

HResult LinuxSnapshotBackend::CreateBackupComponents(std::unique_ptr<BackupComponents>* out) {
  *out = std::make_unique<LinuxBackupComponents>(folder_, notes_);
  return kOk;
}

void LinuxSnapshotBackend::SetSnapshotsKept(const std::vector<std::string>& ids) {
  // Stored in the shared notes, where the sessions created from this backend can read it.
  notes_->setKept(ids);
}

bool LinuxSnapshotBackend::LastStorageRefusal(StorageRefusal* out) const { return notes_->lastRefusal(out); }

bool LinuxSnapshotBackend::LastSnapshotFailure(std::string* reason) const { return notes_->lastFailure(reason); }

std::shared_ptr<SnapshotBackend> DefaultSnapshotBackend() {
  // The backend uses the registry's default folder.
  return std::make_shared<LinuxSnapshotBackend>(SnapshotRegistry::DefaultFolder());
}

}  // namespace vss
}  // namespace platform
