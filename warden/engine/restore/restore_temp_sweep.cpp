#include "warden/engine/restore/restore_temp_sweep.h"

#include "platform/files/folder_tree.h"
#include "platform/files/hidden_names.h"
#include "platform/files/windows_error.h"
#include "warden/engine/restore/restore_file_writer.h"
#include "warden/log/log.h"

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
  const int hidden = sweepRestoreHiddenNames(data_dir);
  const int error = platform::EmptyFolderExcept(folder, keep);
  if (error == platform::kErrorSuccess) return hidden;
  WLOG_ERROR(kComponent, "Sweeping '%s' failed, %d\n", folder.c_str(), error);
  return -1;
}

int sweepRestoreHiddenNames(const std::string& data_dir) {
  const std::string ledger = data_dir + "/" + RestoreFileWriter::kHiddenNamesFileName;
  const int error = platform::HiddenNameLedger(ledger).sweep();
  if (error == platform::kErrorSuccess) return 0;
  WLOG_ERROR(kComponent, "Sweeping the hidden names of '%s' failed, %d\n", ledger.c_str(), error);
  return -1;
}
