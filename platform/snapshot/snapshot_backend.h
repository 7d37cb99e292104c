#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/snapshot/vss_types.h"

// The shadow-copy service as the requester sees it: one call per call the requester makes, each
// with an HRESULT-style result, long steps handing back an asynchronous operation whose status
// tells how they ended. Texts are UTF-8. A Windows port wraps IVssBackupComponents here; the
// Linux provider (linux_snapshot_backend.h) and a scripted fake (fake/) implement it too.
//
// Objects handed out are owned by the caller; a BackupComponents and what it handed out are
// used by one thread at a time and may outlive nothing but each other.
namespace platform {
namespace vss {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  // Blocks until the step is over (or `timeoutMs` passed).
  virtual HResult Wait(uint32_t timeoutMs) = 0;
  // *status: kAsyncPending while running, kAsyncFinished (or another success) when done, a
  // failure code when the step failed.
  virtual HResult QueryStatus(HResult* status) = 0;
};

// How whole a list of snapshots is: from a snapshot missing from a whole list a caller may
// conclude that it is gone; from one missing from another list, nothing.
struct ListingCompleteness {
  bool whole = true;
  // One line for each thing that keeps it from being whole (a record that cannot be read, by
  // its name; a folder that could not be read to its end).
  std::vector<std::string> problems;
  // Where the snapshots listed are kept, as the storage's own mark says (storage_mark.h), read
  // where the list was read. A snapshot made on another storage cannot be missed here.
  // Unsaid (a provider whose list is the system's own) when storagePlace is empty.
  std::string storagePlace;    // the folder the list was read from
  std::string storageMark;     // the mark it bears; empty when it bears none
  std::string storageProblem;  // why its mark cannot be known (folder missing, mark unreadable)
  bool storageMarkDamaged = false;  // the folder is there, its mark file is not a readable mark
};

class SnapshotEnumerator {
 public:
  virtual ~SnapshotEnumerator() = default;
  // The next snapshot: kOk with *fetched 1; at the end kFalse with *fetched 0.
  virtual HResult Next(SnapshotProp* out, uint32_t* fetched) = 0;
  // How whole the list was; asked once Next has given kFalse. A provider whose list is the
  // system's own keeps the default.
  virtual ListingCompleteness Completeness() const { return ListingCompleteness(); }
};

// Why the provider last refused a snapshot for want of room (kInsufficientStorage).
struct StorageRefusal {
  uint64_t needed = 0;  // the bytes asked for
  uint64_t bound = 0;   // the bound they had to fit under (0 when it could not be read)
  std::string reason;   // one line; names the storage that is full
};

struct WriterIdentity {
  Guid instanceId;
  Guid writerId;
  std::string name;
  int32_t usage = 0;
  int32_t source = 0;
};

struct ComponentInfo {
  int32_t type = 0;  // ComponentType
  std::string logicalPath;
  std::string name;
  std::string caption;
  bool selectable = false;
  bool notifyOnBackupComplete = false;
  uint32_t fileCount = 0;
  uint32_t databaseFileCount = 0;
  uint32_t logFileCount = 0;
};

class FileDescriptor {
 public:
  virtual ~FileDescriptor() = default;
  // The folder the files lie in, as the writer wrote it (it may hold %VARIABLES%).
  virtual HResult GetPath(std::string* out) = 0;
};

class WriterComponent {
 public:
  virtual ~WriterComponent() = default;
  virtual HResult GetComponentInfo(ComponentInfo* out) = 0;
  virtual HResult GetFile(uint32_t index, std::unique_ptr<FileDescriptor>* out) = 0;
  virtual HResult GetDatabaseFile(uint32_t index, std::unique_ptr<FileDescriptor>* out) = 0;
  virtual HResult GetDatabaseLogFile(uint32_t index, std::unique_ptr<FileDescriptor>* out) = 0;
  virtual HResult FreeComponentInfo() = 0;
};

class WriterMetadata {
 public:
  virtual ~WriterMetadata() = default;
  virtual HResult GetIdentity(WriterIdentity* out) = 0;
  virtual HResult GetFileCounts(uint32_t* includeFiles, uint32_t* excludeFiles,
                                uint32_t* components) = 0;
  virtual HResult GetComponent(uint32_t index, std::unique_ptr<WriterComponent>* out) = 0;
};

struct WriterStatus {
  Guid instanceId;
  Guid writerId;
  std::string name;
  int32_t state = kWriterUnknown;
  HResult failure = kOk;
};

// One requester session (IVssBackupComponents).
class BackupComponents {
 public:
  virtual ~BackupComponents() = default;

  virtual HResult InitializeForBackup() = 0;
  virtual HResult SetContext(uint32_t context) = 0;
  virtual HResult SetBackupState(bool selectComponents, bool bootableSystemState,
                                 BackupType type, bool partialFileSupport) = 0;

  virtual HResult GatherWriterMetadata(std::unique_ptr<AsyncOperation>* out) = 0;
  virtual HResult GetWriterMetadataCount(uint32_t* count) = 0;
  virtual HResult GetWriterMetadata(uint32_t index, Guid* instanceId,
                                    std::unique_ptr<WriterMetadata>* out) = 0;
  virtual HResult FreeWriterMetadata() = 0;
  virtual HResult AddComponent(const Guid& instanceId, const Guid& writerId, int32_t type,
                               const std::string& logicalPath, const std::string& name) = 0;

  virtual HResult StartSnapshotSet(Guid* setId) = 0;
  // `volume` a volume name the volume layer knows; `provider` null for the default provider.
  virtual HResult AddToSnapshotSet(const std::string& volume, const Guid& provider,
                                   Guid* snapshotId) = 0;
  virtual HResult PrepareForBackup(std::unique_ptr<AsyncOperation>* out) = 0;
  virtual HResult DoSnapshotSet(std::unique_ptr<AsyncOperation>* out) = 0;
  virtual HResult GetSnapshotProperties(const Guid& snapshotId, SnapshotProp* out) = 0;

  virtual HResult SetBackupSucceeded(const Guid& instanceId, const Guid& writerId, int32_t type,
                                     const std::string& logicalPath, const std::string& name,
                                     bool succeeded) = 0;
  virtual HResult BackupComplete(std::unique_ptr<AsyncOperation>* out) = 0;
  virtual HResult GatherWriterStatus(std::unique_ptr<AsyncOperation>* out) = 0;
  virtual HResult GetWriterStatusCount(uint32_t* count) = 0;
  virtual HResult GetWriterStatus(uint32_t index, WriterStatus* out) = 0;
  virtual HResult FreeWriterStatus() = 0;

  virtual HResult DeleteSnapshots(const Guid& id, ObjectType type, bool force,
                                  int32_t* deletedCount, Guid* nonDeleted) = 0;
  virtual HResult Query(const Guid& queriedObject, ObjectType queriedType, ObjectType returnedType,
                        std::unique_ptr<SnapshotEnumerator>* out) = 0;
};

// Makes requester sessions (CreateVssBackupComponents), and keeps what its sessions share of
// the provider's storage. Shared by its users; thread-safe.
class SnapshotBackend {
 public:
  virtual ~SnapshotBackend() = default;
  virtual HResult CreateBackupComponents(std::unique_ptr<BackupComponents>* out) = 0;
  // Names the snapshots (identifier text) never removed to make room for a new one: those that
  // the next runs compare against. Replaces the names given before. A provider that makes no
  // room of its own ignores it.
  virtual void SetSnapshotsKept(const std::vector<std::string>& ids) { (void)ids; }
  // Why the last snapshot this backend's sessions took was refused for want of room; false when
  // the last room asked was made (or none was asked for, or the provider does not say).
  virtual bool LastStorageRefusal(StorageRefusal* out) const {
    (void)out;
    return false;
  }
  // Why the last snapshot this backend's sessions took failed other than for want of room: one
  // line naming the file that failed and what to do; false when it did not (or the provider
  // does not say).
  virtual bool LastSnapshotFailure(std::string* reason) const {
    (void)reason;
    return false;
  }
};

// The backend of this system: the Linux provider over the default snapshot registry folder.
std::shared_ptr<SnapshotBackend> DefaultSnapshotBackend();

}  // namespace vss
}  // namespace platform
