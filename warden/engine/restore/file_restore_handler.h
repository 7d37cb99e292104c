#pragma once

#include <memory>

#include "common/value/pobject.h"
#include "warden/engine/restore/file_restore_context.h"
#include "warden/engine/restore/restore_settings.h"
#include "warden/engine/restore/restore_target.h"
#include "warden/engine/running_task_handler.h"

// Runs one file restore (a running task of type 1) to its end: RESTORE_START, the status
// SS_RESTORE, the download, decompress and write stages (RestorePipeline), the finished ids
// reported every kPollMilliseconds with "update_done_ids", and "check_complete" with the
// outcome ("error" also when a file was left unfinished) unless the run lost its server, was
// cancelled or stopped; that report is sent again alone until the server has it (run_report.h),
// never by running the restore again. From the end of its data to the server's taking them, the
// end and the done ids not yet taken are on disk, and go first once the server is back. At its end "restore-temp-files" keeps only the resume
// point's file. Owns its context. Runs on the running-task worker's thread.
class FileRestoreHandler : public RunningTaskHandler {
 public:
  static constexpr int kPollMilliseconds = 300;

  FileRestoreHandler(std::unique_ptr<FileRestoreContext> context, const RestoreSettings& settings,
                     DriveFolderLookup drives);
  ~FileRestoreHandler() override = default;

  // -1 when "check_complete" was due and the run could no longer report it, else 0.
  int run(const RunningTask& task) override;

  // The three stages under a pipeline manager, polled until they end and, after that (also
  // after an "error"), until the activity entries and done ids are reported or
  // settings.report_wait_seconds passed.
  void runPipeline();
  // Syncs the file systems of the entries restored since the last call and reports them with
  // the other done ids not yet reported, ascending. 0 (also with nothing to report), or -1
  // when the exchange failed; the ids then stay for the next call.
  int updateDoneIds();
  // Sends the outcome until the server has it, with the done ids it did not take before; false
  // once the run may no longer report.
  bool checkComplete();

  FileRestoreContext& context() { return *context_; }

 private:
  // The run must end early: a failed stage, the server's cancel or stop, the service's stop.
  // Not a lost server alone: the stages then write what the download handed on, and end.
  bool mustStop() const;
  // The server's cancel or stop, the service's stop or the abort of running tasks.
  bool stoppedFromOutside() const;
  // The run ends with "check_complete": it neither lost its server nor was stopped.
  bool completionDue() const;
  // Reports the done ids and activity entries still waiting, for at most
  // settings.report_wait_seconds, with the run's end and those ids on disk meanwhile.
  void reportFinishedEntries();
  // The run's check_complete with its outcome.
  PObject endReport() const;
  // Says, once, an entry the write stage has been held on for longer than
  // settings.entry_wait_seconds (a drive that does not answer), and ends the run in "error" from
  // there: once the wait ends, the stages end.
  void sayEntryWait();

  std::unique_ptr<FileRestoreContext> context_;
  RestoreSettings settings_;
  DriveFolderLookup drives_;
  std::string held_note_;  // what sayEntryWait said ("" while nothing held the run)
  bool end_written_ = false;  // the run's end is on disk (PendingRunReports::store)
};
