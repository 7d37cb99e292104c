/*
 * Wraps a real snapshot backend so that one named volume is refused as unsupported when it is
 * added to a snapshot set, while every other call goes straight to the real backend.
 * CreateBackupComponents asks the inner backend for its components and, on success, wraps them in
 * a Components object that keeps a plain pointer back to this backend. That object's
 * AddToSnapshotSet asks refuses() before forwarding, and all its other methods forward their
 * arguments and results unchanged. The backend must therefore outlive every Components object it
 * hands out.
 */
#pragma once

// A snapshot backend that passes every call to a real one, except that one volume is refused as
// unsupported whenever it is added to a snapshot set: it gets no shadow copy, the others do.
#include <memory>
#include <string>

#include "platform/snapshot/snapshot_backend.h"

namespace backup_run_test {

class RefusingSnapshotBackend : public platform::vss::SnapshotBackend {
 public:
  // The refused name is matched exactly as given, against the volume string passed to
  // AddToSnapshotSet.
  RefusingSnapshotBackend(std::shared_ptr<platform::vss::SnapshotBackend> inner, std::string refused)
      : inner_(std::move(inner)), refused_(std::move(refused)) {}

  // The inner backend's result is returned as it is in both cases, so callers see the real
  // backend's codes.
  platform::vss::HResult CreateBackupComponents(std::unique_ptr<platform::vss::BackupComponents>* out) override {
    std::unique_ptr<platform::vss::BackupComponents> real;
    const platform::vss::HResult result = inner_->CreateBackupComponents(&real);
    // On failure `out` is left untouched, and no wrapper is made around a components object that
    // does not exist.
    if (platform::vss::Failed(result)) return result;
    *out = std::make_unique<Components>(std::move(real), this);
    return result;
  }

  // Plain string equality: no case folding or path normalising, so "C:\" and "c:\" count as
  // different volumes.
  bool refuses(const std::string& volume) const { return volume == refused_; }

 private:
  class Components : public platform::vss::BackupComponents {
   public:
    using HResult = platform::vss::HResult;
    using Guid = platform::vss::Guid;
    // Takes ownership of the inner components; the owner pointer is not owned and is only read in
    // AddToSnapshotSet.
    Components(std::unique_ptr<platform::vss::BackupComponents> inner, RefusingSnapshotBackend* owner)
        : in_(std::move(inner)), owner_(owner) {}

    HResult AddToSnapshotSet(const std::string& volume, const Guid& provider, Guid* snapshotId) override {
      // The refusal comes before the inner call. The real components never see this volume,
      // `snapshotId` stays unwritten, and the volume is not part of the set that DoSnapshotSet
      // later shadows.
      if (owner_->refuses(volume)) return platform::vss::kVolumeNotSupported;
      return in_->AddToSnapshotSet(volume, provider, snapshotId);
    }

    HResult InitializeForBackup() override { return in_->InitializeForBackup(); }
    HResult SetContext(uint32_t context) override { return in_->SetContext(context); }
    HResult SetBackupState(bool select, bool bootable, platform::vss::BackupType type, bool partial) override {
      return in_->SetBackupState(select, bootable, type, partial);
    }
    HResult GatherWriterMetadata(std::unique_ptr<platform::vss::AsyncOperation>* out) override {
      return in_->GatherWriterMetadata(out);
    }
    HResult GetWriterMetadataCount(uint32_t* count) override { return in_->GetWriterMetadataCount(count); }
    HResult GetWriterMetadata(uint32_t index, Guid* instanceId,
                              std::unique_ptr<platform::vss::WriterMetadata>* out) override {
      return in_->GetWriterMetadata(index, instanceId, out);
    }
    HResult FreeWriterMetadata() override { return in_->FreeWriterMetadata(); }
    HResult AddComponent(const Guid& instanceId, const Guid& writerId, int32_t type, const std::string& logicalPath,
                         const std::string& name) override {
      return in_->AddComponent(instanceId, writerId, type, logicalPath, name);
    }
    HResult StartSnapshotSet(Guid* setId) override { return in_->StartSnapshotSet(setId); }
    HResult PrepareForBackup(std::unique_ptr<platform::vss::AsyncOperation>* out) override {
      return in_->PrepareForBackup(out);
    }
    HResult DoSnapshotSet(std::unique_ptr<platform::vss::AsyncOperation>* out) override {
      return in_->DoSnapshotSet(out);
    }
    HResult GetSnapshotProperties(const Guid& snapshotId, platform::vss::SnapshotProp* out) override {
      return in_->GetSnapshotProperties(snapshotId, out);
    }
    HResult SetBackupSucceeded(const Guid& instanceId, const Guid& writerId, int32_t type,
                               const std::string& logicalPath, const std::string& name, bool succeeded) override {
      return in_->SetBackupSucceeded(instanceId, writerId, type, logicalPath, name, succeeded);
    }
    HResult BackupComplete(std::unique_ptr<platform::vss::AsyncOperation>* out) override {
      return in_->BackupComplete(out);
    }
    HResult GatherWriterStatus(std::unique_ptr<platform::vss::AsyncOperation>* out) override {
      return in_->GatherWriterStatus(out);
    }
    HResult GetWriterStatusCount(uint32_t* count) override { return in_->GetWriterStatusCount(count); }
    HResult GetWriterStatus(uint32_t index, platform::vss::WriterStatus* out) override {
      return in_->GetWriterStatus(index, out);
    }
    HResult FreeWriterStatus() override { return in_->FreeWriterStatus(); }
    HResult DeleteSnapshots(const Guid& id, platform::vss::ObjectType type, bool force, int32_t* deletedCount,
                            Guid* nonDeleted) override {
      return in_->DeleteSnapshots(id, type, force, deletedCount, nonDeleted);
    }
    HResult Query(const Guid& queriedObject, platform::vss::ObjectType queriedType,
                  platform::vss::ObjectType returnedType,
                  std::unique_ptr<platform::vss::SnapshotEnumerator>* out) override {
      return in_->Query(queriedObject, queriedType, returnedType, out);
    }

   private:
    std::unique_ptr<platform::vss::BackupComponents> in_;
    // Borrowed back-pointer to the wrapping backend. It is used only to look up the refused volume
    // at each AddToSnapshotSet call.
    RefusingSnapshotBackend* owner_;
  };

  std::shared_ptr<platform::vss::SnapshotBackend> inner_;
  // Fixed at construction, so one backend refuses the same single volume for the whole run.
  const std::string refused_;
};

}  // namespace backup_run_test
