/*
 * Gives up on the single file that the resume point marks as half-written by the current run. It
 * deletes the file's temporary copy, clears the resume point, logs and reports the file as a
 * restore error, and marks the run incomplete.
 */
#include "warden/engine/restore/restore_unfinished.h"

#include <errno.h>

#include "common/activity/log_type.h"
#include "platform/files/move_file.h"
#include "warden/engine/restore/restore_entry_report.h"
#include "warden/engine/restore/restore_target.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";
constexpr int kFlagFailed = 1;

}  // namespace

bool abandonUnfinishedFile(FileRestoreContext& context, ServiceState& state, const char* reason, uint64_t* id) {
  const FileRestoreResumePoint resume = state.getRestoreResumePoint();
  // A resume point that belongs to another running task is left untouched, and the call returns
  // false.
  if (resume.path.empty() || resume.running_task_id != context.getHeader().id) return false;
  // A temporary file that is already gone (ENOENT) is not treated as an error. Any other delete
  // failure is logged, and the resume point is still cleared.
  if (!resume.temp_path.empty() && platform::DeleteFile(resume.temp_path) != 0 && errno != ENOENT) {
    WLOG_ERROR(kComponent, "Delete '%s' failed, %d\n", resume.temp_path.c_str(), errno);
  }
  state.setRestoreResumePoint(FileRestoreResumePoint());
  const std::string target = restoreTargetOf(resume.path);
  WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: '%s' left unfinished at %llu bytes: %s\n", target.c_str(),
             static_cast<unsigned long long>(resume.progress), reason);
  context.markIncomplete();
  reportRestoreEntry(context, resume.id, target, velmhbx::PATH_RESTORE_ERROR, kFlagFailed);
  if (id != nullptr) *id = resume.id;
  return true;
}
