#include "platform/snapshot/fake/fake_snapshot_backend.h"

#include "platform/snapshot/fake/fake_snapshot_state.h"

namespace platform {
namespace vss {

const Guid kFakeProviderId = {0xfa4e0000, 0x0000, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x01}};

HResult FakeSnapshotBackend::State::resultOf(const std::string& name) const {
  const auto it = script.results.find(name);
  // A name the script leaves out gives kOk, so a test only needs to name the calls it wants to
  // fail.
  return it == script.results.end() ? kOk : it->second;
}

HResult FakeSnapshotBackend::State::call(const std::string& name) {
  // The name is logged before the result is looked up, so calls that are scripted to fail still
  // appear in calls().
  calls.push_back(name);
  return resultOf(name);
}

FakeSnapshotBackend::FakeSnapshotBackend(FakeScript script) : state_(std::make_shared<State>()) {
  // This must run before the script is moved on the next line; otherwise it would copy from a
  // moved-from script.
  state_->snapshots = script.existing;
  state_->script = std::move(script);
}

// The low 16 bits of `number` go big-endian into the last two bytes: kind 2 and number 0x0102 give
// data1 2, data4[6] 0x01 and data4[7] 0x02. Numbers that differ only above bit 15 give the same
// GUID.
Guid FakeSnapshotBackend::SequentialGuid(uint32_t kind, uint32_t number) {
  Guid guid;
  guid.data1 = kind;
  guid.data3 = 0x4000;
  guid.data4[0] = 0x80;
  guid.data4[7] = static_cast<uint8_t>(number);
  guid.data4[6] = static_cast<uint8_t>(number >> 8);
  return guid;
}

HResult FakeSnapshotBackend::CreateBackupComponents(std::unique_ptr<BackupComponents>* out) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  const HResult result = state_->call("CreateBackupComponents");
  // When the scripted result is a failure, no session is made and `*out` is left as it was, though
  // the call is still logged.
  if (!Failed(result)) {
    *out = NewFakeBackupComponents(state_);
  }
  return result;
}

std::vector<std::string> FakeSnapshotBackend::calls() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  // Returns a copy taken under the lock rather than a reference to the shared vector.
  return state_->calls;
}

std::vector<FakeComponentCall> FakeSnapshotBackend::addedComponents() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->added;
}

std::vector<FakeComponentCall> FakeSnapshotBackend::reportedComponents() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->reported;
}

std::vector<SnapshotProp> FakeSnapshotBackend::snapshots() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->snapshots;
}

uint32_t FakeSnapshotBackend::lastContext() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->lastContext;
}

}  // namespace vss
}  // namespace platform
