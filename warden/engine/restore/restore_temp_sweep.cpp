/*
 * Cleans up after restore runs in two ways. sweepRestoreTempFiles empties the data folder's
 * temporary-file folder, sparing only the file that a live resume point still continues.
 * sweepRestoreLedger has the placement ledger sweep its records, then passes each list of the
 * sweep's report to the matching say* function of restore_waiting_names. logUnsureHiddenNames is
 * the error line used when a ledger write or sync fails. Both sweeps log their own failures and
 * return only a status.
 */
#include "warden/engine/restore/restore_temp_sweep.h"

#include "platform/files/folder_tree.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/windows_error.h"
#include "warden/engine/restore/restore_file_writer.h"
#include "warden/engine/restore/restore_waiting_names.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";

}  // namespace

int sweepRestoreTempFiles(const std::string& data_dir, const FileRestoreResumePoint& resume) {
  const std::string folder = data_dir + "/" + RestoreFileWriter::kTempFolderName;
  std::string keep;
  const std::string prefix = folder + "/";
  // Something is spared only when a file is being resumed and its temporary path starts with the
  // folder's prefix. The spared name is what follows that prefix: with data_dir "/d", a temp path
  // of "/d/<temp folder>/t1" spares "t1". Otherwise keep stays empty.
  if (!resume.path.empty() && resume.temp_path.compare(0, prefix.size(), prefix) == 0) {
    keep = resume.temp_path.substr(prefix.size());
  }
  const int error = platform::EmptyFolderExcept(folder, keep);
  if (error == 0) return 0;
  WLOG_ERROR(kComponent, "Sweeping '%s' failed, %d\n", folder.c_str(),
             platform::WindowsPathError(error, platform::kErrorDirectory));
  return -1;
}

void logUnsureHiddenNames(const std::string& ledger, int error) {
  WLOG_ERROR(kComponent,
             "The restore's ledger '%s' could not be written or synced (errno %d): no folder is moved out of a "
             "restore's way until it has been read again whole\n",
             ledger.c_str(), error);
}

HiddenSweepResult sweepRestoreLedger(const std::string& data_dir, const DriveFolderLookup& drives, uint64_t task_id,
                                     std::set<std::string>* said, uint64_t running) {
  const std::string ledger = data_dir + "/" + RestoreFileWriter::kHiddenNamesFileName;
  platform::PlacementLedger placements(ledger);
  platform::SweepReport report;
  const int error = placements.sweep(&report, running);
  // Lost records are said before anything else. A non-empty cut list tells sayLostLedgerRecords
  // that a torn record was cut off; otherwise it says the ledger itself was lost.
  if (!report.cut.empty() || report.ledger_lost) sayLostLedgerRecords(ledger, !report.cut.empty(), task_id);
  // Set aside once, and said once: what it recorded was never hidden.
  if (!report.refused.empty()) sayRefusedLedger(ledger, report.refused, report.damaged, task_id);
  sayKeptEntries(report.kept, drives);
  sayAwayRecords(report.away, drives, task_id);
  sayLostHiddenNames(report.lost, drives, task_id);
  sayUnprovenPlaceholders(report.unproven, drives, task_id, said);
  sayStagingHolding(report.holding, drives, task_id, said);
  sayShownEntries(report.shown, drives);
  sayLeftFiles(report.left, drives);
  if (!report.away.empty()) {
    WLOG_INFO(kComponent, "%zu records of '%s' wait for their drive or folder\n", report.away.size(), ledger.c_str());
  }
  // An unread count takes precedence over the sweep's error. The read failure is said with
  // report.unread as its error value. The generic failure line is logged only when every record
  // was read.
  if (report.unread != 0) {
    sayUnreadHiddenNames(ledger, report.unread, task_id, said);
  } else if (error != 0) {
    // The ledger's sweep tells errno values; this log keeps to the Windows codes of its kind.
    WLOG_ERROR(kComponent, "Sweeping the records of '%s' failed, %d\n", ledger.c_str(), platform::WindowsFileError(error));
  }
  // Only sweep()'s own error decides the result. A ledger that was refused or damaged and set
  // aside still gives HIDDEN_SWEEP_OK when sweep() returned 0.
  return error == 0 ? HIDDEN_SWEEP_OK : HIDDEN_SWEEP_FAILED;
}
