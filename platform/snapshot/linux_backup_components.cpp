/*
 * Implements one Linux provider session on top of a SnapshotRegistry folder and the backend's
 * shared notes. A session must be initialized first; the snapshot set then moves from kNone to
 * kStarted to kTaken and never goes back. DoSnapshotSet turns each member into a registry record
 * through TakeVolumeSnapshot and removes the whole set's files if any member fails. The writer
 * calls succeed on an empty list and refuse every index or component. Query, GetSnapshotProperties
 * and DeleteSnapshots work on whatever the registry holds, including snapshots from earlier
 * sessions.
 */
#include "platform/snapshot/linux_backup_components.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "common/base/error_code.h"
#include "platform/snapshot/completed_operation.h"
#include "platform/snapshot/linux_snapshot_backend.h"
#include "platform/snapshot/snapshot_files.h"

namespace platform {
namespace vss {
namespace {

// Snapshots of this provider outlive the session that took them; of the context's bits, those
// that are snapshot attributes carry over.
constexpr int32_t kAlwaysAttributes = kAttrPersistent | kAttrNoAutoRelease;
// Only these context bits are kept as snapshot attributes; any other bit of the context is
// dropped.
constexpr int32_t kContextAttributes =
    kAttrPersistent | kAttrClientAccessible | kAttrNoAutoRelease | kAttrNoWriters;

// Lists what the registry held when the query was made.
class RecordEnumerator : public SnapshotEnumerator {
 public:
  RecordEnumerator(std::vector<SnapshotRecord> records, ListingCompleteness completeness)
      : records_(std::move(records)), completeness_(std::move(completeness)) {}
  // Yields one record per call, then kFalse with a count of 0 on every later call.
  HResult Next(SnapshotProp* out, uint32_t* fetched) override {
    if (next_ >= records_.size()) {
      *fetched = 0;
      return kFalse;
    }
    *out = PropertiesOf(records_[next_++]);
    *fetched = 1;
    return kOk;
  }
  ListingCompleteness Completeness() const override { return completeness_; }

 private:
  std::vector<SnapshotRecord> records_;
  ListingCompleteness completeness_;
  size_t next_ = 0;
};

// The snapshots of the registry: those whose copy is there (a snapshot whose copy is gone is no
// snapshot any more, though its record may stay), and how whole the list is.
void listSnapshots(const SnapshotRegistry& registry, std::vector<SnapshotRecord>* out,
                   ListingCompleteness* completeness) {
  std::vector<SnapshotRecord> records;
  RegistryListing listing;
  *completeness = ListingCompleteness();
  // When the listing fails, a problem is noted but the records it did read are still used.
  if (registry.list(&records, &listing) != ERR_OK) {
    completeness->problems.push_back("the shadow folder '" + registry.folder() +
                                     "' cannot be read to its end, or holds more than " +
                                     std::to_string(SnapshotRegistry::kMaxRecords) + " records");
  }
  completeness->storagePlace = registry.folder();
  completeness->storageMark = listing.mark;
  // A missing folder takes precedence; the mark is reported as damaged only when the folder
  // exists.
  if (!listing.folder) {
    completeness->storageProblem = "the shadow folder '" + registry.folder() + "' is not there";
  } else if (listing.markUnreadable) {
    completeness->storageMarkDamaged = true;
    completeness->storageProblem = "the mark of the shadow folder '" + registry.folder() + "' cannot be read";
  }
  for (const std::string& path : listing.unreadable) {
    completeness->problems.push_back("the snapshot record '" + path + "' cannot be read");
  }
  out->clear();
  for (SnapshotRecord& record : records) {
    struct stat st {};
    // Only records whose copy the registry keeps are checked. A copy that is missing drops the
    // record without noting a problem, while any other lstat error keeps the record and notes the
    // problem.
    if (registry.keepsCopy(record) && lstat(registry.volumePath(record.id).c_str(), &st) != 0) {
      if (errno == ENOENT) continue;
      completeness->problems.push_back("the copy '" + registry.volumePath(record.id) + "' cannot be read: " +
                                       std::strerror(errno));
    }
    out->push_back(std::move(record));
  }
  // storageProblem alone does not make the list count as not whole; only entries in `problems` do.
  completeness->whole = completeness->problems.empty();
}

}  // namespace

SnapshotProp PropertiesOf(const SnapshotRecord& record) {
  SnapshotProp prop;
  ParseGuid(record.id, &prop.snapshotId);
  ParseGuid(record.setId, &prop.snapshotSetId);
  // Each record is one snapshot, so the count is always 1.
  prop.snapshotsCount = 1;
  prop.snapshotDeviceObject = record.devicePath;
  prop.originalVolumeName = record.sourceVolume;
  prop.providerId = kLinuxProviderId;
  prop.snapshotAttributes = record.attributes;
  // Converts the record's Unix time in seconds to the file-time form that the properties carry.
  prop.creationTimestamp = FileTimeFromUnix(record.creationTime);
  return prop;
}

HResult LinuxBackupComponents::InitializeForBackup() {
  // A second initialization is refused rather than resetting the session.
  if (initialized_) return kBadState;
  initialized_ = true;
  return kOk;
}

HResult LinuxBackupComponents::SetContext(uint32_t context) {
  // The context can only change before a set is started; DoSnapshotSet reads it.
  if (!initialized_ || setState_ != SetState::kNone) return kBadState;
  context_ = context;
  return kOk;
}

HResult LinuxBackupComponents::SetBackupState(bool, bool, BackupType, bool) {
  return initialized_ ? kOk : kBadState;
}

// The provider has no asynchronous work, so each step returns an operation that is already
// finished.
HResult LinuxBackupComponents::finished(std::unique_ptr<AsyncOperation>* out) const {
  if (!initialized_) return kBadState;
  *out = std::make_unique<CompletedOperation>(kAsyncFinished);
  return kOk;
}

HResult LinuxBackupComponents::GatherWriterMetadata(std::unique_ptr<AsyncOperation>* out) {
  return finished(out);
}

HResult LinuxBackupComponents::GetWriterMetadataCount(uint32_t* count) {
  *count = 0;
  return initialized_ ? kOk : kBadState;
}

HResult LinuxBackupComponents::GetWriterMetadata(uint32_t, Guid*,
                                                 std::unique_ptr<WriterMetadata>*) {
  // There are no writers, so every index is invalid.
  return kInvalidArg;
}

HResult LinuxBackupComponents::FreeWriterMetadata() { return initialized_ ? kOk : kBadState; }

HResult LinuxBackupComponents::AddComponent(const Guid&, const Guid&, int32_t,
                                            const std::string&, const std::string&) {
  return kObjectNotFound;
}

HResult LinuxBackupComponents::StartSnapshotSet(Guid* setId) {
  if (!initialized_ || setState_ != SetState::kNone) return kBadState;
  // If no GUID can be made, the state stays kNone and the call can be retried.
  if (!NewGuid(&setId_)) return kUnexpected;
  setState_ = SetState::kStarted;
  *setId = setId_;
  return kOk;
}

HResult LinuxBackupComponents::AddToSnapshotSet(const std::string& volume, const Guid& provider,
                                                Guid* snapshotId) {
  // kStarted can only be reached after initialization, so that check is implied here.
  if (setState_ != SetState::kStarted) return kBadState;
  // A null provider means any provider; a provider other than this one is refused.
  if (!IsNull(provider) && provider != kLinuxProviderId) return kVolumeNotSupported;
  Member member;
  if (FindVolume(volume, &member.volume) != ERR_OK) return kObjectNotFound;
  for (const Member& known : members_) {
    // Two names for the same volume count as a duplicate, so each volume is added at most once.
    if (SameVolumeName(known.volume.name, member.volume.name)) return kObjectAlreadyExists;
  }
  if (!NewGuid(&member.id)) return kUnexpected;
  members_.push_back(member);
  *snapshotId = member.id;
  return kOk;
}

HResult LinuxBackupComponents::PrepareForBackup(std::unique_ptr<AsyncOperation>* out) {
  if (setState_ != SetState::kStarted) return kBadState;
  return finished(out);
}

HResult LinuxBackupComponents::DoSnapshotSet(std::unique_ptr<AsyncOperation>* out) {
  // As the system's service does, a set without volumes is refused.
  if (setState_ != SetState::kStarted || members_.empty()) return kBadState;
  // The state becomes kTaken before anything is taken, so a set that fails cannot be retried in
  // this session.
  setState_ = SetState::kTaken;
  // With context kAttrClientAccessible plus a bit outside kContextAttributes, the attributes are
  // kAttrPersistent, kAttrNoAutoRelease and kAttrClientAccessible.
  const int32_t attributes =
      kAlwaysAttributes | static_cast<int32_t>(context_ & static_cast<uint32_t>(kContextAttributes));
  // Every member of the set shares one creation time.
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  HResult status = kAsyncFinished;
  std::vector<std::string> taken;
  for (const Member& member : members_) {
    SnapshotRecord record;
    record.id = GuidText(member.id);
    record.setId = GuidText(setId_);
    record.sourceVolume = member.volume.name;
    record.creationTime = now;
    record.attributes = attributes;
    // The set's own snapshots are never removed to make room for its later members.
    const int rc = TakeVolumeSnapshot(registry_, *notes_, member.volume, taken, &record);
    if (rc != ERR_OK) {
      // A full disk maps to kInsufficientStorage; any other error maps to
      // kUnexpectedProviderError. The first failure stops the loop.
      status = rc == ERR_DISKFULL ? kInsufficientStorage : kUnexpectedProviderError;
      break;
    }
    taken.push_back(record.id);
  }
  if (Failed(status)) {
    // Removes the snapshots that succeeded before the failure, so a failed set leaves none of its
    // recorded snapshots.
    for (const std::string& id : taken) {
      RemoveSnapshotFiles(registry_, id);
    }
  }
  *out = std::make_unique<CompletedOperation>(status);
  // Once the set is accepted, the call returns kOk and a failure appears only in the operation's
  // status.
  return kOk;
}

HResult LinuxBackupComponents::GetSnapshotProperties(const Guid& snapshotId, SnapshotProp* out) {
  if (!initialized_) return kBadState;
  SnapshotRecord record;
  if (registry_.find(GuidText(snapshotId), &record) != ERR_OK) return kObjectNotFound;
  *out = PropertiesOf(record);
  return kOk;
}

HResult LinuxBackupComponents::SetBackupSucceeded(const Guid&, const Guid&, int32_t,
                                                  const std::string&, const std::string&, bool) {
  return kObjectNotFound;
}

HResult LinuxBackupComponents::BackupComplete(std::unique_ptr<AsyncOperation>* out) {
  return finished(out);
}

HResult LinuxBackupComponents::GatherWriterStatus(std::unique_ptr<AsyncOperation>* out) {
  return finished(out);
}

HResult LinuxBackupComponents::GetWriterStatusCount(uint32_t* count) {
  *count = 0;
  return initialized_ ? kOk : kBadState;
}

HResult LinuxBackupComponents::GetWriterStatus(uint32_t, WriterStatus*) { return kInvalidArg; }

HResult LinuxBackupComponents::FreeWriterStatus() { return initialized_ ? kOk : kBadState; }

HResult LinuxBackupComponents::deleteOne(const std::string& id, int32_t* deletedCount,
                                         Guid* nonDeleted) const {
  // On failure, the id goes into `nonDeleted` and the count is not raised.
  if (RemoveSnapshotFiles(registry_, id) != ERR_OK) {
    ParseGuid(id, nonDeleted);
    return kUnexpected;
  }
  ++*deletedCount;
  return kOk;
}

HResult LinuxBackupComponents::DeleteSnapshots(const Guid& id, ObjectType type, bool,
                                               int32_t* deletedCount, Guid* nonDeleted) {
  *deletedCount = 0;
  *nonDeleted = Guid();
  if (!initialized_) return kBadState;
  const std::string text = GuidText(id);
  if (type == kObjectSnapshot) {
    SnapshotRecord record;
    if (registry_.find(text, &record) != ERR_OK) return kObjectNotFound;
    return deleteOne(text, deletedCount, nonDeleted);
  }
  // Only a single snapshot or a whole set can be deleted.
  if (type != kObjectSnapshotSet) return kInvalidArg;
  std::vector<SnapshotRecord> records;
  if (registry_.list(&records) != ERR_OK) return kUnexpected;
  // A set with no records gives kObjectNotFound. The loop stops at the first failure, so
  // `deletedCount` counts only the members removed before it.
  HResult result = kObjectNotFound;
  for (const SnapshotRecord& record : records) {
    if (record.setId != text) continue;
    result = deleteOne(record.id, deletedCount, nonDeleted);
    if (Failed(result)) break;
  }
  return result;
}

HResult LinuxBackupComponents::Query(const Guid& queriedObject, ObjectType queriedType,
                                     ObjectType returnedType,
                                     std::unique_ptr<SnapshotEnumerator>* out) {
  if (!initialized_) return kBadState;
  // Only a listing of every snapshot is supported: a null object, kObjectNone queried and
  // kObjectSnapshot returned.
  if (!IsNull(queriedObject) || queriedType != kObjectNone || returnedType != kObjectSnapshot) {
    return kInvalidArg;
  }
  std::vector<SnapshotRecord> records;
  ListingCompleteness completeness;
  // The enumerator holds a copy of this listing, so later registry changes do not show up in it.
  listSnapshots(registry_, &records, &completeness);
  *out = std::make_unique<RecordEnumerator>(std::move(records), std::move(completeness));
  return kOk;
}

}  // namespace vss
}  // namespace platform
