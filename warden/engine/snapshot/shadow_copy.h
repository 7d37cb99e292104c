#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <vector>

#include "platform/snapshot/snapshot_backend.h"
#include "warden/engine/snapshot/volume_snapshot.h"
#include "warden/engine/snapshot/vss_calls.h"
#include "warden/engine/snapshot/vss_writer_record.h"

// Context value that covers every kind of shadow copy.
constexpr uint32_t VSS_CTX_ALL = 0xffffffffu;

// The shadow-copy requester: takes snapshot sets (with the writers taking part unless the
// context has the no-writers bit), deletes a shadow copy by its identifier and finds a shadow
// copy's device path, each with a fresh backup components object of its backend that is
// released before the call returns. Lines go to the component "snapshot".
//
// One object per user and thread; it is not shared.
class ShadowCopy {
 public:
  // Result codes kept as the last error.
  static constexpr int32_t kErrorInvalidArgument = platform::vss::kInvalidArg;
  static constexpr int32_t kErrorObjectNotFound = platform::vss::kObjectNotFound;
  static constexpr int32_t kErrorUnexpected = platform::vss::kUnexpected;

  // Context 0, COM not initialised by this object, no error; the system's snapshot backend.
  ShadowCopy();
  // The same over another backend (tests).
  explicit ShadowCopy(std::shared_ptr<platform::vss::SnapshotBackend> backend);
  ShadowCopy(const ShadowCopy&) = delete;
  ShadowCopy& operator=(const ShadowCopy&) = delete;
  ~ShadowCopy();

  // Nothing to start on this platform; keeps the bookkeeping and the log lines. A second call
  // does nothing; destroyCOM does nothing unless this object initialised COM.
  void initializeCOM();
  void destroyCOM();

  // Takes one snapshot set over the volumes of `set` and fills their entries in place. True
  // when the set was taken; an entry may still carry an error of its own (a volume that could
  // not be added). On false every entry carries a non-zero error_code.
  bool createSnapshotSet(SnapshotSet& set);

  // Deletes the shadow copy `snapshot_id` (GUID text without braces, either case). True when
  // the backend deleted it; otherwise the failing call is logged and its code kept as the last
  // error. Text that is no identifier gives false with no line.
  bool deleteSnapshot(const std::wstring& snapshot_id);

  // The device path of the shadow copy `snapshot_id`; "" when there is none or a call fails
  // (lastListing tells whether "none" is a fact).
  std::wstring GetSnapshotPath(const std::wstring& snapshot_id);
  // Every shadow copy by its identifier (lower-case GUID text without braces) with its device
  // path, and how whole the list is; false (and nothing) when a call fails.
  bool listSnapshots(std::map<std::string, std::wstring>* out,
                     platform::vss::ListingCompleteness* completeness = nullptr);
  // How whole the last list of shadow copies was (GetSnapshotPath, listSnapshots); not whole
  // after a failed call or before any.
  const platform::vss::ListingCompleteness& lastListing() const { return last_listing_; }

  uint32_t context() const { return context_; }
  void setContext(uint32_t context) { context_ = context; }
  bool comInitialized() const { return com_initialized_; }
  // The code of the latest failed call or step; a later success does not clear it.
  int32_t lastError() const { return calls_.lastError(); }

 private:
  // A new backup components object, initialised for backup; null after a failed call.
  std::unique_ptr<platform::vss::BackupComponents> createComponents();
  // The steps of createSnapshotSet (shadow_copy_set.cpp, shadow_copy_writers.cpp).
  bool startComponents(std::unique_ptr<platform::vss::BackupComponents>* components);
  void addVolumes(platform::vss::BackupComponents& components,
                  const platform::vss::Guid& set_id, SnapshotSet& set);
  bool takeSet(platform::vss::BackupComponents& components);
  void readProperties(platform::vss::BackupComponents& components, VolumeSnapshot& entry);
  bool gatherWriterMetadata(platform::vss::BackupComponents& components,
                            std::vector<WriterRecord>* writers);
  bool chooseAndAddComponents(platform::vss::BackupComponents& components,
                              const SnapshotSet& set, std::vector<WriterRecord>& writers);
  bool prepareForBackup(platform::vss::BackupComponents& components);
  bool gatherWriterStatus(platform::vss::BackupComponents& components);
  void finishWithWriters(platform::vss::BackupComponents& components,
                         const std::vector<WriterRecord>& writers, bool succeeded);

  std::shared_ptr<platform::vss::SnapshotBackend> backend_;
  uint32_t context_ = 0;
  bool com_initialized_ = false;
  VssCalls calls_;
  platform::vss::ListingCompleteness last_listing_ = notListed();

  static platform::vss::ListingCompleteness notListed() {
    platform::vss::ListingCompleteness none;
    none.whole = false;
    none.problems.push_back("the shadow copies could not be listed");
    return none;
  }
};
