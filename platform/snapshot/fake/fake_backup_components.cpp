/*
 * Implements BackupComponents, its asynchronous operations and its snapshot enumerator over one
 * shared FakeSnapshotBackend::State, always under that state's mutex. Each interface method first
 * passes its name to state->call, and for most methods that result decides whether the call takes
 * effect. The script in the state supplies writers, per-step statuses, pending polls, refused
 * volumes and added attributes. DoSnapshotSet puts snapshots into the shared list, where
 * GetSnapshotProperties, Query and DeleteSnapshots find them. The last asynchronous step started
 * chooses which scripted writer state GetWriterStatus reports.
 */
#include <algorithm>

#include "platform/snapshot/fake/fake_snapshot_state.h"

namespace platform {
namespace vss {
namespace {

using StatePtr = std::shared_ptr<FakeSnapshotBackend::State>;

constexpr uint32_t kSetKind = 0x5e700000;
constexpr uint32_t kSnapshotKind = 0x5a000000;
constexpr const char* kDevicePrefix = "\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy";

// A step that reports pending for the scripted number of polls, then its scripted status.
class FakeOperation : public AsyncOperation {
 public:
  // The pending-poll count and the step's status are copied from the script when the operation is
  // made, so later script edits do not reach it. A step with no scripted status finishes with
  // kAsyncFinished.
  FakeOperation(StatePtr state, std::string step) : state_(std::move(state)), step_(std::move(step)) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    pending_ = state_->script.pendingPolls;
    const auto it = state_->script.statuses.find(step_);
    status_ = it == state_->script.statuses.end() ? kAsyncFinished : it->second;
  }
  // Never waits: returns the result scripted for "<step>.Wait" and leaves the poll count alone.
  HResult Wait(uint32_t) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->call(step_ + ".Wait");
  }
  HResult QueryStatus(HResult* status) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    // The call's result is returned, but *status is set in every case. Example: with pendingPolls
    // 2, the first two polls report kAsyncPending and every later poll reports the scripted
    // status.
    const HResult result = state_->call(step_ + ".QueryStatus");
    *status = pending_-- > 0 ? kAsyncPending : status_;
    return result;
  }
  HResult status() const { return status_; }

 private:
  StatePtr state_;
  std::string step_;
  int pending_ = 0;
  HResult status_ = kAsyncFinished;
};

class FakeEnumerator : public SnapshotEnumerator {
 public:
  // The list is this enumerator's own copy, so snapshots added or deleted later do not change what
  // it returns.
  FakeEnumerator(StatePtr state, std::vector<SnapshotProp> list)
      : state_(std::move(state)), list_(std::move(list)) {}
  HResult Next(SnapshotProp* out, uint32_t* fetched) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    // *fetched is cleared before any return; a failed call or the end of the list yields nothing,
    // and the end of the list gives kFalse.
    const HResult result = state_->call("Next");
    *fetched = 0;
    if (Failed(result)) return result;
    if (next_ >= list_.size()) return kFalse;
    *out = list_[next_++];
    *fetched = 1;
    return kOk;
  }

 private:
  StatePtr state_;
  std::vector<SnapshotProp> list_;
  size_t next_ = 0;
};

class FakeBackupComponents : public BackupComponents {
 public:
  explicit FakeBackupComponents(StatePtr state) : state_(std::move(state)) {}

  HResult InitializeForBackup() override { return plain("InitializeForBackup"); }
  // The context is kept only when the call succeeds, both here (for the attributes set in
  // DoSnapshotSet) and in the shared state's lastContext.
  HResult SetContext(uint32_t context) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    const HResult result = state_->call("SetContext");
    if (!Failed(result)) state_->lastContext = context_ = context;
    return result;
  }
  HResult SetBackupState(bool, bool, BackupType, bool) override { return plain("SetBackupState"); }

  HResult GatherWriterMetadata(std::unique_ptr<AsyncOperation>* out) override {
    return step("GatherWriterMetadata", out);
  }
  HResult GetWriterMetadataCount(uint32_t* count) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    *count = static_cast<uint32_t>(state_->script.writers.size());
    return state_->call("GetWriterMetadataCount");
  }
  HResult GetWriterMetadata(uint32_t index, Guid* instanceId,
                            std::unique_ptr<WriterMetadata>* out) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    const HResult result = state_->call("GetWriterMetadata");
    if (Failed(result)) return result;
    // The index is checked only after the scripted result, so a failing script takes precedence
    // over a bad index.
    if (index >= state_->script.writers.size()) return kInvalidArg;
    *instanceId = state_->script.writers[index].identity.instanceId;
    *out = NewFakeWriterMetadata(state_, index);
    return result;
  }
  HResult FreeWriterMetadata() override { return plain("FreeWriterMetadata"); }
  HResult AddComponent(const Guid& instanceId, const Guid& writerId, int32_t,
                       const std::string& logicalPath, const std::string& name) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    const HResult result = state_->call("AddComponent");
    if (!Failed(result)) state_->added.push_back({GuidText(writerId), logicalPath, name, false});
    return result;
  }

  HResult StartSnapshotSet(Guid* setId) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    const HResult result = state_->call("StartSnapshotSet");
    if (Failed(result)) return result;
    // Set and snapshot ids draw on the same shared counter, so no two ids made from one state
    // repeat a number.
    setId_ = FakeSnapshotBackend::SequentialGuid(kSetKind, state_->nextNumber++);
    *setId = setId_;
    return result;
  }
  HResult AddToSnapshotSet(const std::string& volume, const Guid&, Guid* snapshotId) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    HResult result = state_->call("AddToSnapshotSet");
    // A refused volume's scripted result replaces the call's result, even a success, and the
    // volume is not added.
    const auto refused = state_->script.refusedVolumes.find(volume);
    if (refused != state_->script.refusedVolumes.end()) result = refused->second;
    if (Failed(result)) return result;
    *snapshotId = FakeSnapshotBackend::SequentialGuid(kSnapshotKind, state_->nextNumber++);
    // Members stay in this object until DoSnapshotSet turns them into snapshots.
    members_.push_back({volume, *snapshotId});
    return result;
  }
  HResult PrepareForBackup(std::unique_ptr<AsyncOperation>* out) override {
    return step("PrepareForBackup", out);
  }
  HResult DoSnapshotSet(std::unique_ptr<AsyncOperation>* out) override {
    // The step's lock is released before this lock is taken. The cast holds because step() made a
    // FakeOperation whenever the result is not failed.
    const HResult result = step("DoSnapshotSet", out);
    if (Failed(result)) return result;
    std::lock_guard<std::mutex> lock(state_->mutex);
    // A scripted failing status for the operation leaves the snapshot list unchanged, while the
    // call's own result is still returned.
    if (Failed(static_cast<FakeOperation*>(out->get())->status())) return result;
    for (const Member& member : members_) {
      SnapshotProp prop;
      prop.snapshotId = member.id;
      prop.snapshotSetId = setId_;
      prop.snapshotsCount = static_cast<int32_t>(members_.size());
      // The device name is a fixed prefix followed by the decimal value of the id's last byte.
      prop.snapshotDeviceObject = kDevicePrefix + std::to_string(member.id.data4[7]);
      prop.originalVolumeName = member.volume;
      prop.providerId = kFakeProviderId;
      // Only the bits of the context that the mask keeps become attributes; the volume's scripted
      // extra attributes are then or-ed in.
      prop.snapshotAttributes = static_cast<int32_t>(context_ & 0x1d);
      const auto added = state_->script.addedAttributes.find(member.volume);
      if (added != state_->script.addedAttributes.end()) prop.snapshotAttributes |= added->second;
      prop.creationTimestamp = state_->script.creationTimestamp;
      state_->snapshots.push_back(prop);
    }
    return result;
  }
  HResult GetSnapshotProperties(const Guid& snapshotId, SnapshotProp* out) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    const HResult result = state_->call("GetSnapshotProperties");
    if (Failed(result)) return result;
    // First match by snapshot id; an unknown id gives kObjectNotFound after a successful call.
    for (const SnapshotProp& prop : state_->snapshots) {
      if (prop.snapshotId == snapshotId) {
        *out = prop;
        return result;
      }
    }
    return kObjectNotFound;
  }

  HResult SetBackupSucceeded(const Guid&, const Guid& writerId, int32_t,
                             const std::string& logicalPath, const std::string& name,
                             bool succeeded) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    const HResult result = state_->call("SetBackupSucceeded");
    if (!Failed(result)) {
      state_->reported.push_back({GuidText(writerId), logicalPath, name, succeeded});
    }
    return result;
  }
  HResult BackupComplete(std::unique_ptr<AsyncOperation>* out) override {
    return step("BackupComplete", out);
  }
  HResult GatherWriterStatus(std::unique_ptr<AsyncOperation>* out) override {
    // The previous step name is restored after step() sets it, so writer states are looked up for
    // the step before the gathering.
    const std::string after = lastStep_;
    const HResult result = step("GatherWriterStatus", out);
    lastStep_ = after;  // states are those after the step before the gathering
    return result;
  }
  HResult GetWriterStatusCount(uint32_t* count) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    *count = static_cast<uint32_t>(state_->script.writers.size());
    return state_->call("GetWriterStatusCount");
  }
  HResult GetWriterStatus(uint32_t index, WriterStatus* out) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    const HResult result = state_->call("GetWriterStatus");
    if (Failed(result)) return result;
    if (index >= state_->script.writers.size()) return kInvalidArg;
    const FakeWriter& writer = state_->script.writers[index];
    out->instanceId = writer.identity.instanceId;
    out->writerId = writer.identity.writerId;
    out->name = writer.identity.name;
    // stateAfter is keyed by step name; a writer without an entry for the last step reports its
    // base state.
    const auto after = writer.stateAfter.find(lastStep_);
    out->state = after == writer.stateAfter.end() ? writer.state : after->second;
    out->failure = writer.failure;
    return result;
  }
  HResult FreeWriterStatus() override { return plain("FreeWriterStatus"); }

  // The outputs are reset before the call, so a failure reports zero deleted. At most one
  // snapshot, matched by id, is erased; the object type and the force flag are ignored.
  HResult DeleteSnapshots(const Guid& id, ObjectType, bool, int32_t* deletedCount,
                          Guid* nonDeleted) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    *deletedCount = 0;
    *nonDeleted = Guid();
    const HResult result = state_->call("DeleteSnapshots");
    if (Failed(result)) return result;
    auto& list = state_->snapshots;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const SnapshotProp& p) { return p.snapshotId == id; });
    if (it == list.end()) return kObjectNotFound;
    list.erase(it);
    *deletedCount = 1;
    return result;
  }
  HResult Query(const Guid&, ObjectType, ObjectType,
                std::unique_ptr<SnapshotEnumerator>* out) override {
    std::lock_guard<std::mutex> lock(state_->mutex);
    const HResult result = state_->call("Query");
    // The enumerator receives a copy of the snapshots present now.
    if (!Failed(result)) *out = std::make_unique<FakeEnumerator>(state_, state_->snapshots);
    return result;
  }

 private:
  struct Member {
    std::string volume;
    Guid id;
  };

  HResult plain(const char* name) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->call(name);
  }
  // The lock is dropped before the FakeOperation is made, because its constructor locks the same
  // mutex. lastStep_ records the step even when the call fails.
  HResult step(const std::string& name, std::unique_ptr<AsyncOperation>* out) {
    HResult result;
    {
      std::lock_guard<std::mutex> lock(state_->mutex);
      result = state_->call(name);
    }
    lastStep_ = name;
    if (!Failed(result)) *out = std::make_unique<FakeOperation>(state_, name);
    return result;
  }

  StatePtr state_;
  uint32_t context_ = 0;
  Guid setId_;
  std::vector<Member> members_;
  std::string lastStep_;
};

}  // namespace

// Each object made here has its own set and members, while snapshots, counters and calls are
// shared through `state`.
std::unique_ptr<BackupComponents> NewFakeBackupComponents(
    std::shared_ptr<FakeSnapshotBackend::State> state) {
  return std::make_unique<FakeBackupComponents>(std::move(state));
}

}  // namespace vss
}  // namespace platform
