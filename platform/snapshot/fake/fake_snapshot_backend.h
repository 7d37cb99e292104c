#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/snapshot/snapshot_backend.h"

// A scripted snapshot backend for tests: writers with components and files, a result for any
// call and a final status for any asynchronous step, volumes that AddToSnapshotSet refuses, and
// writer states per step. It records every call in order and keeps the snapshots it "takes".
namespace platform {
namespace vss {

struct FakeComponent {
  int32_t type = kComponentFileGroup;
  std::string logicalPath;
  std::string name;
  std::string caption;
  bool selectable = true;
  bool notifyOnBackupComplete = false;
  // Folders as GetPath gives them, per kind of file descriptor.
  std::vector<std::string> files;
  std::vector<std::string> databaseFiles;
  std::vector<std::string> logFiles;
  HResult infoResult = kOk;      // of GetComponentInfo
  HResult fileResult = kOk;      // of GetFile / GetDatabaseFile / GetDatabaseLogFile
  HResult pathResult = kOk;      // of each descriptor's GetPath
};

struct FakeWriter {
  WriterIdentity identity;
  std::vector<FakeComponent> components;
  HResult identityResult = kOk;   // of GetIdentity
  HResult countsResult = kOk;     // of GetFileCounts
  HResult componentResult = kOk;  // of GetComponent
  // The state GatherWriterStatus reports, by the asynchronous step that came last before it
  // ("PrepareForBackup", "DoSnapshotSet", "BackupComplete"); `state` otherwise.
  int32_t state = kWriterStable;
  std::map<std::string, int32_t> stateAfter;
  HResult failure = kOk;
};

struct FakeScript {
  std::vector<FakeWriter> writers;
  // A call's result by its name ("DoSnapshotSet", "GetWriterStatus", "DoSnapshotSet.Wait",
  // "DoSnapshotSet.QueryStatus", ...); kOk when not named.
  std::map<std::string, HResult> results;
  // The final status of an asynchronous step by its name; kAsyncFinished when not named.
  std::map<std::string, HResult> statuses;
  // Polls that report kAsyncPending before the final status, for every step.
  int pendingPolls = 0;
  // AddToSnapshotSet's result for these volume names.
  std::map<std::string, HResult> refusedVolumes;
  // Attribute flags added to the snapshots of these volume names (a provider's own marks).
  std::map<std::string, int32_t> addedAttributes;
  // Snapshots that exist before the test starts (Query, properties, deletion).
  std::vector<SnapshotProp> existing;
  int64_t creationTimestamp = 0;
};

// What a component report (AddComponent, SetBackupSucceeded) named.
struct FakeComponentCall {
  std::string writerId;  // GUID text
  std::string logicalPath;
  std::string name;
  bool succeeded = false;  // SetBackupSucceeded only
};

class FakeSnapshotBackend : public SnapshotBackend {
 public:
  explicit FakeSnapshotBackend(FakeScript script = FakeScript());
  HResult CreateBackupComponents(std::unique_ptr<BackupComponents>* out) override;

  // Every call so far, by name, in order (asynchronous waits as "<step>.Wait").
  std::vector<std::string> calls() const;
  std::vector<FakeComponentCall> addedComponents() const;
  std::vector<FakeComponentCall> reportedComponents() const;
  // The snapshots that exist now: those given and those taken, less those deleted.
  std::vector<SnapshotProp> snapshots() const;
  uint32_t lastContext() const;

  // Used by the sessions it creates.
  struct State;
  static Guid SequentialGuid(uint32_t kind, uint32_t number);

 private:
  std::shared_ptr<State> state_;
};

extern const Guid kFakeProviderId;

}  // namespace vss
}  // namespace platform
