#include "warden/engine/restore/restore_temp_sweep.h"

#include <json/json.h>

#include "common/activity/log_type.h"
#include "platform/files/folder_tree.h"
#include "platform/files/hidden_names.h"
#include "platform/files/windows_error.h"
#include "warden/control/activity_log.h"
#include "warden/engine/restore/restore_file_writer.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";

}  // namespace

int sweepRestoreTempFiles(const std::string& data_dir, const FileRestoreResumePoint& resume) {
  const std::string folder = data_dir + "/" + RestoreFileWriter::kTempFolderName;
  std::string keep;
  const std::string prefix = folder + "/";
  if (!resume.path.empty() && resume.temp_path.compare(0, prefix.size(), prefix) == 0) {
    keep = resume.temp_path.substr(prefix.size());
  }
  const int error = platform::EmptyFolderExcept(folder, keep);
  if (error == platform::kErrorSuccess) return 0;
  WLOG_ERROR(kComponent, "Sweeping '%s' failed, %d\n", folder.c_str(), error);
  return -1;
}

void logRefusedHiddenNames(const std::string& ledger, const std::string& set_aside) {
  WLOG_ERROR(kComponent,
             "The ledger of hidden names '%s' is no regular file of at most %zu bytes: it was not read, but set "
             "aside as '%s'; the hidden names it held are not swept\n",
             ledger.c_str(), platform::kMaxLedgerBytes, set_aside.c_str());
}

HiddenSweepResult sweepRestoreHiddenNames(const std::string& data_dir, const DriveFolderLookup& drives) {
  const std::string ledger = data_dir + "/" + RestoreFileWriter::kHiddenNamesFileName;
  platform::SweepReport report;
  const int error = platform::HiddenNameLedger(ledger).sweep(&report);
  if (!report.cut.empty()) WLOG_WARNING(kComponent, "A torn record was cut off the end of '%s'\n", ledger.c_str());
  for (const platform::KeptFolder& kept : report.kept) {
    Json::Value event(Json::objectValue);
    event["path"] = windowsPathOf(kept.where, drives);
    event["original"] = windowsPathOf(kept.original, drives);
    WLOG_WARNING(kComponent, "A folder a restore was to replace is kept as '%s'\n", event["path"].asCString());
    addActivityLog(velmhbx::RESTORE_WARNING, json_text::styled(event), true);
  }
  if (report.waiting > 0) {
    WLOG_INFO(kComponent, "%zu hidden names wait for their drive or folder in '%s'\n", report.waiting, ledger.c_str());
  }
  // The ledger's sweep tells errno values; this log keeps to the Windows codes of its kind.
  if (error != 0) {
    WLOG_ERROR(kComponent, "Sweeping the hidden names of '%s' failed, %d\n", ledger.c_str(),
               platform::WindowsFileError(error));
  }
  if (!report.refused.empty()) {
    logRefusedHiddenNames(ledger, report.refused);
    return HIDDEN_SWEEP_REFUSED;
  }
  return error == 0 ? HIDDEN_SWEEP_OK : HIDDEN_SWEEP_FAILED;
}
