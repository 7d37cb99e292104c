#include "warden/engine/restore/restore_temp_sweep.h"

#include <json/json.h>

#include <map>
#include <mutex>

#include "common/activity/log_type.h"
#include "platform/files/folder_tree.h"
#include "platform/files/hidden/hidden_names.h"
#include "platform/files/windows_error.h"
#include "warden/control/activity_log.h"
#include "warden/db/log_report_queue.h"
#include "warden/engine/restore/restore_file_writer.h"
#include "warden/engine/restore/restore_ledger_salvage.h"
#include "warden/engine/restore/restore_waiting_names.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";

// The last word on each record let go, by its hidden path: the number of its entry in the report
// queue. Kept in memory: after a restart the record is still in the ledger, and said again.
std::mutex last_words_mutex;
std::map<std::string, uint64_t> last_words;  // guarded by last_words_mutex

// Says the last word on the record `entry` let go, once in this service's life, and tells whether
// the server has heard it: the record is struck only then, so that a stop before it is heard
// says it again at the next start rather than never.
bool lastWordHeard(const platform::WaitingName& entry, const DriveFolderLookup& drives, uint64_t task_id) {
  const std::string key = entry.folder.root + "/" + entry.folder.relative + "/" + entry.name;
  std::lock_guard<std::mutex> lock(last_words_mutex);
  const auto said = last_words.find(key);
  if (said == last_words.end()) {
    sayLetGoHiddenName(entry, false, drives, task_id);
    last_words[key] = LogReportQueue::instance().appended();
    return false;
  }
  if (!LogReportQueue::instance().heard(said->second)) return false;
  last_words.erase(said);
  return true;
}

}  // namespace

int sweepRestoreTempFiles(const std::string& data_dir, const FileRestoreResumePoint& resume) {
  const std::string folder = data_dir + "/" + RestoreFileWriter::kTempFolderName;
  std::string keep;
  const std::string prefix = folder + "/";
  if (!resume.path.empty() && resume.temp_path.compare(0, prefix.size(), prefix) == 0) {
    keep = resume.temp_path.substr(prefix.size());
  }
  const int error = platform::EmptyFolderExcept(folder, keep);
  if (error == 0) return 0;
  WLOG_ERROR(kComponent, "Sweeping '%s' failed, %d\n", folder.c_str(),
             platform::WindowsPathError(error, platform::kErrorDirectory));
  return -1;
}

void logRefusedHiddenNames(const std::string& ledger, const std::string& set_aside, const std::vector<size_t>& damaged) {
  if (damaged.empty()) {
    WLOG_ERROR(kComponent,
               "The ledger of hidden names '%s' is no regular file of at most %zu bytes: it was not read as the "
               "ledger, but set aside as '%s'; what can be read of it is taken, and every drive is walked for "
               "entries named '%s...', which are given back\n",
               ledger.c_str(), platform::kMaxLedgerBytes, set_aside.c_str(), platform::kHiddenNamePrefix);
    return;
  }
  for (const size_t offset : damaged) {
    WLOG_ERROR(kComponent,
               "The record at offset %zu of the ledger of hidden names '%s' is damaged (its checksum or its length "
               "does not hold): skipped up to the next whole record\n",
               offset, ledger.c_str());
  }
  WLOG_ERROR(kComponent,
             "The ledger of hidden names '%s' could not be read whole: it is kept as it was as '%s'; every drive is "
             "walked for entries named '%s...' that its damaged records may have named, which are given back\n",
             ledger.c_str(), set_aside.c_str(), platform::kHiddenNamePrefix);
}

void logUnsureHiddenNames(const std::string& ledger, int error) {
  WLOG_ERROR(kComponent,
             "The ledger of hidden names '%s' could not be written or synced (errno %d): no entry is set aside under "
             "a hidden name until it has been read again whole\n",
             ledger.c_str(), error);
}

bool warnOfKeptHiddenNames(const std::string& data_dir, uint64_t task_id) {
  const std::string ledger = data_dir + "/" + RestoreFileWriter::kHiddenNamesFileName;
  const std::vector<std::string> kept = platform::FramedLog(ledger, platform::kMaxLedgerBytes).keptAside();
  for (const std::string& copy : kept) warnOfKeptLedgerCopy(copy, task_id, machineDriveFolders());
  return !kept.empty();
}

HiddenSweepResult sweepRestoreHiddenNames(const std::string& data_dir, const DriveFolderLookup& drives, uint64_t task_id,
                                          std::set<std::string>* said) {
  const std::string ledger = data_dir + "/" + RestoreFileWriter::kHiddenNamesFileName;
  platform::HiddenNameLedger hidden(ledger);
  // What a copy kept aside names is swept with the ledger's own names.
  const bool copy_kept = salvageRestoreLedger(hidden, ledger, drives);
  platform::SweepReport report;
  const int error = hidden.sweep(&report);
  if (!report.cut.empty()) WLOG_WARNING(kComponent, "A torn record was cut off the end of '%s'\n", ledger.c_str());
  for (const platform::KeptFolder& kept : report.kept) {
    Json::Value event(Json::objectValue);
    event["path"] = windowsPathOf(kept.where, drives);
    event["original"] = windowsPathOf(kept.original, drives);
    // The log report sends only what belongs to a running task: the one that set it aside.
    if (kept.task != 0) event["running_task_id"] = static_cast<Json::Int>(static_cast<int32_t>(kept.task));
    WLOG_WARNING(kComponent, "A folder a restore was to replace is kept as '%s'\n", event["path"].asCString());
    addActivityLog(velmhbx::RESTORE_WARNING, json_text::styled(event), true);
  }
  if (report.waiting > 0) {
    WLOG_INFO(kComponent, "%zu hidden names wait for their drive or folder in '%s'\n", report.waiting, ledger.c_str());
  }
  sayWaitingHiddenNames(report.absent, drives, task_id, said);
  sayUnprovenPlaceholders(report.unproven, drives, task_id, said);
  for (const platform::WaitingName& entry : report.staging_let_go) {
    sayLetGoHiddenName(entry, true, drives, task_id);
    hidden.strike(entry.folder, entry.name);
  }
  for (const platform::WaitingName& entry : report.let_go) {
    if (lastWordHeard(entry, drives, task_id)) hidden.strike(entry.folder, entry.name);
  }
  // The ledger's sweep tells errno values; this log keeps to the Windows codes of its kind.
  if (report.unread != 0) {
    sayUnreadHiddenNames(ledger, report.unread, task_id, said);
  } else if (error != 0) {
    WLOG_ERROR(kComponent, "Sweeping the hidden names of '%s' failed, %d\n", ledger.c_str(),
               platform::WindowsFileError(error));
  }
  if (!report.refused.empty()) logRefusedHiddenNames(ledger, report.refused, report.damaged);
  if (copy_kept) return HIDDEN_SWEEP_REFUSED;
  return error == 0 ? HIDDEN_SWEEP_OK : HIDDEN_SWEEP_FAILED;
}
