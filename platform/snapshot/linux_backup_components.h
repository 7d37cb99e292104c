#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/snapshot/shadow_storage.h"
#include "platform/snapshot/snapshot_backend.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/volume/volume.h"

namespace platform {
namespace vss {

// One requester session of the Linux provider (linux_snapshot_backend.h). Calls other than
// InitializeForBackup fail with kBadState before it; a set is started, filled and taken once.
// Query lists the snapshots whose copy is there, and says how whole the list is (a record that
// cannot be read, named; the file system of the folder).
class LinuxBackupComponents : public BackupComponents {
 public:
  // `notes`: what the backend keeps of its folder for its sessions.
  LinuxBackupComponents(std::string registryFolder, std::shared_ptr<ShadowStorageNotes> notes)
      : registry_(std::move(registryFolder)), notes_(std::move(notes)) {}
  LinuxBackupComponents(const LinuxBackupComponents&) = delete;
  LinuxBackupComponents& operator=(const LinuxBackupComponents&) = delete;

  HResult InitializeForBackup() override;
  HResult SetContext(uint32_t context) override;
  HResult SetBackupState(bool, bool, BackupType, bool) override;

  HResult GatherWriterMetadata(std::unique_ptr<AsyncOperation>* out) override;
  HResult GetWriterMetadataCount(uint32_t* count) override;
  HResult GetWriterMetadata(uint32_t, Guid*, std::unique_ptr<WriterMetadata>*) override;
  HResult FreeWriterMetadata() override;
  HResult AddComponent(const Guid&, const Guid&, int32_t, const std::string&,
                       const std::string&) override;

  HResult StartSnapshotSet(Guid* setId) override;
  HResult AddToSnapshotSet(const std::string& volume, const Guid& provider,
                           Guid* snapshotId) override;
  HResult PrepareForBackup(std::unique_ptr<AsyncOperation>* out) override;
  HResult DoSnapshotSet(std::unique_ptr<AsyncOperation>* out) override;
  HResult GetSnapshotProperties(const Guid& snapshotId, SnapshotProp* out) override;

  HResult SetBackupSucceeded(const Guid&, const Guid&, int32_t, const std::string&,
                             const std::string&, bool) override;
  HResult BackupComplete(std::unique_ptr<AsyncOperation>* out) override;
  HResult GatherWriterStatus(std::unique_ptr<AsyncOperation>* out) override;
  HResult GetWriterStatusCount(uint32_t* count) override;
  HResult GetWriterStatus(uint32_t, WriterStatus*) override;
  HResult FreeWriterStatus() override;

  HResult DeleteSnapshots(const Guid& id, ObjectType type, bool force, int32_t* deletedCount,
                          Guid* nonDeleted) override;
  HResult Query(const Guid& queriedObject, ObjectType queriedType, ObjectType returnedType,
                std::unique_ptr<SnapshotEnumerator>* out) override;

 private:
  struct Member {
    Guid id;
    Volume volume;
  };
  enum class SetState { kNone, kStarted, kTaken };

  HResult finished(std::unique_ptr<AsyncOperation>* out) const;
  HResult deleteOne(const std::string& id, int32_t* deletedCount, Guid* nonDeleted) const;

  SnapshotRegistry registry_;
  std::shared_ptr<ShadowStorageNotes> notes_;
  bool initialized_ = false;
  uint32_t context_ = kContextBackup;
  SetState setState_ = SetState::kNone;
  Guid setId_;
  std::vector<Member> members_;
};

// The properties of a snapshot as the registry records it.
SnapshotProp PropertiesOf(const SnapshotRecord& record);

}  // namespace vss
}  // namespace platform
