#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "warden/engine/backup/shadow_storage_gate.h"
#include "warden/engine/backup/snapshot_runner.h"
#include "warden/engine/running_task_handler.h"
#include "warden/records/snapshot_record.h"

class BackupContext;
class ShadowCopy;

// One backup of one running task of type 0, from its first activity entry to the completion
// report: the agent's status through the run, the rotation of old snapshot records, the
// snapshot found again or taken, the device description, the read, compress and upload
// pipeline supervised until it ends, and "check_complete" unless the connection was lost, the
// server dropped the task or set it to status 3 or 5, the service stops or running tasks are
// aborted. The device description and "check_complete" are sent again alone until the server has
// them, for as long as the run may report (run_report.h): a finished run is never run again to
// repeat its report. A run that lost its connection before the server heard its end is paced
// (run_attempts.h); when it had sent all its data, its next attempt only sends "check_complete".
class BackupHandler : public RunningTaskHandler {
 public:
  // How often the run looks at its pipeline.
  static constexpr std::chrono::milliseconds kPollInterval{300};
  static constexpr int kPipelineObjectMax = 20;
  // How long the run's start waits at most for a system database that another program holds
  // locked (said meanwhile, start_wait_notice.h); then the run fails saying so.
  static constexpr std::chrono::seconds kStartWaitLimit{60};

  // Takes the context; the services (left empty: the service's own) serve the snapshot runner,
  // the read stage and the run.
  explicit BackupHandler(std::unique_ptr<BackupContext> context,
                         SnapshotRunner::Services services = SnapshotRunner::Services());
  ~BackupHandler() override;

  // 0, or -1 when the completion report could not be delivered.
  int run(const RunningTask& task) override;

  // 1 with the record of that version (its shadow-copy paths looked up again when `remap`),
  // 0 when there is none or a shadow copy of it is gone (`alias` names its volume), -1 on error
  // or when a shadow copy of it is missing from a listing that does not speak for the records
  // (not whole, or read from another storage than theirs: shadow_storage_gate.h).
  int findLastSnapshot(const std::string& task_uuid, int64_t version, SnapshotRecord& record, bool remap,
                       std::string& alias);
  int uploadDeviceSpec();
  void loadTransferTotal();
  void runPipeline();
  // True when the report was delivered (accepted or refused).
  bool checkComplete();

  BackupContext& context() { return *context_; }

 private:
  // Whether the system database takes a committed write now; when it does not, the run's
  // failure is said (activity 1000 with the run's id, the database's file and the cause).
  bool databaseTakesWrites();
  // After the run: rotation after a full the server accepted, records whose copies are gone,
  // and what no record names.
  void cleanUp(const BackupTask& backup);
  // An attempt after one that sent all the run's data and lost only the stream's end:
  // "check_complete" with that attempt's status, and nothing sent before it.
  int askAfterAllSent(const RunningTask& task, const std::string& status);
  // The attempt lost its connection before the server heard the run's end: its next waits.
  void noteUnheard();
  // The run up to the pipeline; false when it failed.
  bool prepareAndUpload(const RunningTask& task);
  // Deletes, with their shadow copies and files, the records of the version that `snapshot`
  // (found 0 with a record) begins: those whose shadow copy is gone. `snapshot` and `found` then
  // hold the next search's outcome. False when a record could not be removed.
  bool dropStaleRecords(const BackupTask& backup, SnapshotRecord& snapshot, int& found);
  int finish(bool failed);
  // An incremental whose base snapshot cannot be used (gone, lost, its copy
  // not found whatever the listing, or not opened) reads every used block: the activity log
  // says so, once per run.
  void warnIfBaseIsGone(const BackupTask& backup);
  // Whether every shadow copy of `record` (paths looked up again) opens for reading.
  bool shadowCopiesOpen(const SnapshotRecord& record) const;
  // Says at the run (activity 1000) why the snapshot records and their copies are kept.
  StorageRefusalTeller storageTeller() const;
  // Whether the last listing of `shadow_copy`, which lacked the shadow copy `copy`, speaks for
  // that copy (shadow_storage_gate.h): only then is the copy gone.
  bool listingSpeaks(ShadowCopy& shadow_copy, const std::string& copy);
  void activity(int type, bool report, const std::string& volume_name = std::string(),
                bool with_volume = false) const;

  std::unique_ptr<BackupContext> context_;
  SnapshotRunner::Services services_;
  bool completion_accepted_ = false;  // the last check_complete was answered without "error"
  bool reported_done_ = false;        // "complete" or "partial" accepted by the server, this run
};
