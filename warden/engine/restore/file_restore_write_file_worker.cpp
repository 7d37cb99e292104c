#include "warden/engine/restore/file_restore_write_file_worker.h"

#include "warden/engine/pipeline/pipeline_manager.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";
constexpr int kWaitWithoutLimit = -1;

}  // namespace

void FileRestoreWriteFileWorker::Run() {
  WLOG_INFO(kComponent, "FileRestoreWriteFileWorker: start to run\n");
  while (!manager()->isStopping() || context_.endedInError()) {
    if (inputEnded()) break;
    PObject* object = queue().pop(kWaitWithoutLimit);
    if (object == nullptr) continue;
    writer_.writeFile(static_cast<const PObject&>(*object)["file"]);
    handover(object);
  }
  // The download's own end, with nothing lost on the way: a file still unfinished will not
  // be continued. A stopped or disconnected run keeps it for the next download to resume.
  if (!manager()->isStopping() && inputEnded() && context_.getStatus().empty()) writer_.finishStream();
  WLOG_INFO(kComponent, "FileRestoreWriteFileWorker: stop\n");
}
