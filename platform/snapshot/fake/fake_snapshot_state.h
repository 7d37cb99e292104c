#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/snapshot/fake/fake_snapshot_backend.h"

namespace platform {
namespace vss {

// What a fake backend and its sessions share; every field under `mutex`.
struct FakeSnapshotBackend::State {
  std::mutex mutex;
  FakeScript script;
  std::vector<std::string> calls;
  std::vector<FakeComponentCall> added;
  std::vector<FakeComponentCall> reported;
  std::vector<SnapshotProp> snapshots;
  uint32_t lastContext = 0;
  uint32_t nextNumber = 1;

  // Records a call and gives its scripted result.
  HResult call(const std::string& name);
  HResult resultOf(const std::string& name) const;
};

// The session a fake backend hands out.
std::unique_ptr<BackupComponents> NewFakeBackupComponents(
    std::shared_ptr<FakeSnapshotBackend::State> state);

// The writer metadata of one scripted writer.
std::unique_ptr<WriterMetadata> NewFakeWriterMetadata(
    std::shared_ptr<FakeSnapshotBackend::State> state, size_t writer);

}  // namespace vss
}  // namespace platform
