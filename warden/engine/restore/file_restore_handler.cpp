#include "warden/engine/restore/file_restore_handler.h"

#include <json/json.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "common/activity/log_type.h"
#include "warden/connection/server_requester.h"
#include "warden/control/activity_log.h"
#include "warden/control/run_end_notice.h"
#include "warden/db/log_report_queue.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"
#include "warden/engine/pending_run_reports.h"
#include "warden/engine/restore/restore_entry_report.h"
#include "warden/engine/restore/restore_pipeline.h"
#include "warden/engine/restore/restore_start_sweep.h"
#include "warden/engine/restore/restore_temp_sweep.h"
#include "warden/engine/restore/restore_unfinished.h"
#include "warden/engine/run_report.h"
#include "warden/engine/run_stop_check.h"
#include "warden/engine/volume/machine_description_report.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"
#include "common/base/service_status.h"
#include "warden/state/worker_signals.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";
constexpr int kRequestTimeoutSeconds = 10;
// How long a run waits for the start's sweep of the restore's ledger.
constexpr std::chrono::seconds kStartSweepWait{20};

// The report of the done ids `done` of run `id`, ascending; null when there are none.
PObject doneIdsReport(uint64_t id, const std::map<uint64_t, int>& done) {
  PObject request;
  if (done.empty()) return request;
  request["action"] = "restore";
  request["subaction"] = "update_done_ids";
  request["running_task_id"] = static_cast<unsigned long long>(id);
  PObject& ids = request["done_ids"];
  ids = PObject::array_type();
  for (const auto& entry : done) {
    PObject item;
    item["id"] = static_cast<unsigned long long>(entry.first);
    item["error"] = static_cast<unsigned long long>(entry.second == 0 ? 0 : 1);
    ids.asArray().push_back(std::move(item));
  }
  return request;
}

}  // namespace

FileRestoreHandler::FileRestoreHandler(std::unique_ptr<FileRestoreContext> context, const RestoreSettings& settings,
                                       DriveFolderLookup drives)
    : context_(std::move(context)), settings_(settings), drives_(std::move(drives)) {}

int FileRestoreHandler::run(const RunningTask& task) {
  ServiceState& state = ServiceState::getInstance();
  RunningTaskList& list = RunningTaskList::getInstance();
  context_->init(task);
  reportMachineDescription();
  const FileRestoreTask restore = context_->getRestoreTask();
  state.setTransferProgress(restore.current_size, restore.total_size);
  Json::Value event(Json::objectValue);
  event["destination"] = restore.destination;
  addActivityLog(velmhbx::RESTORE_START, json_text::styled(event), false);
  state.pushFinishedTask(task);
  state.setStatus(STATUS_SLOT_AGENT, SS_RESTORE, PObject());

  // What an earlier run left unfinished in drive folders is finished before this one makes its
  // own; a sweep that failed (a ledger that could not be read, a record not handled) fails the run.
  // The start's sweep goes first, for a bounded time: a drive that does not answer holds it, and
  // then this run makes no sweep of its own (two must not overlap), which hides nothing.
  const std::string data_dir = state.getDataDir();
  std::set<std::string> said;
  const bool swept = waitForRestoreSweep(kStartSweepWait);
  if (!swept) {
    WLOG_WARNING(kComponent,
                 "The sweep of the restore's ledger begun at the start has not ended within %lld s (a drive that does "
                 "not answer holds it): this run does not sweep, and what it records waits for a later sweep\n",
                 static_cast<long long>(kStartSweepWait.count()));
  }
  if (swept && sweepRestoreLedger(data_dir, drives_, task.id, &said, task.id) != HIDDEN_SWEEP_OK) {
    context_->markIncomplete();
  }
  runPipeline();
  if (!held_note_.empty()) WLOG_ERROR(kComponent, "FileRestoreHandler: the run ends in an error: %s\n", held_note_.c_str());
  // Whatever the end, no temporary file outlives its run but what a later download of the same
  // task may resume.
  // A run cut off from its server comes again; one that ended otherwise places nothing more.
  const uint64_t may_come = context_->getStatus() == FileRestoreContext::kStatusDisconnected ? task.id : 0;
  if (swept && sweepRestoreLedger(data_dir, drives_, task.id, &said, may_come) != HIDDEN_SWEEP_OK) {
    context_->markIncomplete();
  }
  sweepRestoreTempFiles(data_dir, state.getRestoreResumePoint());

  state.setStatus(STATUS_SLOT_AGENT, SS_IDLE, PObject());
  for (const RunningTask& listed : list.snapshot()) {
    if (listed.id == task.id && listed.status == RUNNING_TASK_STATUS_STOP) {
      addActivityLog(listed.file_restore_task.error_code, std::string(), false);
      break;
    }
  }
  state.setTransferProgress(0, 0);
  // An end written while the done ids waited is owed no more once the run may not report, but
  // a stopping service keeps it for its next start.
  if (end_written_ && !completionDue() && !state.isStopping()) PendingRunReports::instance().forget(task.id);
  if (context_->getStatus() == FileRestoreContext::kStatusDisconnected) {
    state.setDisconnected(true);
    return 0;
  }
  if (!completionDue()) return 0;
  return checkComplete() ? 0 : -1;
}

bool FileRestoreHandler::stoppedFromOutside() const {
  return RunStopCheck(context_->getHeader().id).shouldStop();
}

bool FileRestoreHandler::mustStop() const {
  return context_->getStatus() == FileRestoreContext::kStatusError || stoppedFromOutside();
}

bool FileRestoreHandler::completionDue() const {
  return context_->getStatus() != FileRestoreContext::kStatusDisconnected && !stoppedFromOutside();
}

void FileRestoreHandler::runPipeline() {
  {
    RestorePipeline pipeline(*context_, settings_, drives_);
    pipeline.start();
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
      sayEntryWait();
      if (mustStop()) {
        pipeline.stop();
        if (pipeline.isFinished()) break;
        continue;
      }
      if (pipeline.isFinished()) break;
      // A download that lost its server has ended, and the pieces it handed on are whole: they
      // are written, so the next download resumes after the last of them rather than wherever
      // the write stage stood at the loss. Nothing is reported to the server that is gone.
      if (context_->getStatus() != FileRestoreContext::kStatusDisconnected) updateDoneIds();
    }
  }
  if (!completionDue()) return;
  // A run that ends in "error" reports what it did restore, and fails the file it left
  // unfinished; a run that lost its server or was stopped keeps that file to resume.
  if (context_->getStatus() == FileRestoreContext::kStatusError) {
    ServiceState& state = ServiceState::getInstance();
    abandonUnfinishedFile(*context_, state, "the restore ended in an error");
  }
  reportFinishedEntries();
}

void FileRestoreHandler::sayEntryWait() {
  std::string target;
  RestoreEntryWait::Clock::duration waited{};
  const auto limit = std::chrono::seconds(settings_.entry_wait_seconds);
  if (!context_->entryWait().overdue(limit, RestoreEntryWait::Clock::now(), &target, &waited)) return;
  const long long seconds = static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(waited).count());
  held_note_ = "'" + target + "' has waited " + std::to_string(seconds) + " s on a drive that does not answer";
  WLOG_ERROR(kComponent, "FileRestoreHandler: %s: the run ends in an error once the wait ends\n", held_note_.c_str());
  Json::Value event(Json::objectValue);
  event["path"] = target;
  event["held_seconds"] = static_cast<Json::Int64>(seconds);
  event["running_task_id"] = static_cast<Json::Int>(static_cast<int32_t>(context_->getHeader().id));
  addActivityLog(velmhbx::RESTORE_WARNING, json_text::styled(event), true);
  context_->setStatus(FileRestoreContext::kStatusError);
}

void FileRestoreHandler::reportFinishedEntries() {
  // The last sync of the run settles every entry: what it cannot put on disk, or an earlier
  // sync could not, is not reported restored.
  settlePlacedEntries(*context_);
  failPlacedEntries(*context_);
  // The run's end and its done ids are on disk before they wait for the server: a stop or a
  // crash during the wait sends them from the next start, and the restore is not run again.
  const uint64_t id = context_->getHeader().id;
  PendingRunReports& ends = PendingRunReports::instance();
  const PObject done_ids = doneIdsReport(id, context_->getDoneIds());
  bool written_ids = !done_ids.isNull();
  end_written_ = ends.store(id, endReport(), done_ids) == 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(settings_.report_wait_seconds);
  for (;;) {
    const bool reported = updateDoneIds() == 0;
    if (reported && written_ids && end_written_) {
      // Taken: a restart must not send them a second time.
      ends.store(id, endReport());
      written_ids = false;
    }
    const bool pending = LogReportQueue::instance().pending();
    if (!pending && reported) return;
    if (std::chrono::steady_clock::now() >= deadline) {
      // An unreachable server must not hold the running-task worker; the done ids it did not
      // take go with the run's end.
      WLOG_ERROR(kComponent,
                 "FileRestoreHandler: reports still pending after %d s; the done ids wait with the run's end\n",
                 settings_.report_wait_seconds);
      return;
    }
    if (pending) WorkerSignals::getInstance().notifyLogReport();
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
    if (stoppedFromOutside()) return;
  }
}

int FileRestoreHandler::updateDoneIds() {
  settlePlacedEntries(*context_);
  const std::map<uint64_t, int> done = context_->getDoneIds();
  if (done.empty()) return 0;
  PObject request = doneIdsReport(context_->getHeader().id, done);
  PObject answer;
  if (ServerRequester::requestWithTimeout(request, answer, kRequestTimeoutSeconds) < 0) return -1;
  context_->removeDoneIds(done);
  return 0;
}

PObject FileRestoreHandler::endReport() const {
  PObject request;
  request["action"] = "restore";
  request["subaction"] = "check_complete";
  request["running_task_id"] = static_cast<unsigned long long>(context_->getHeader().id);
  const std::string status = context_->getStatus();
  // A file left unfinished is no complete restore, though the other entries went on.
  if (!status.empty()) {
    request["status"] = status;
  } else {
    request["status"] =
        context_->isIncomplete() ? std::string(FileRestoreContext::kStatusError) : std::string("complete");
  }
  return request;
}

bool FileRestoreHandler::checkComplete() {
  const uint64_t id = context_->getHeader().id;
  PObject request = endReport();
  const PObject done = doneIdsReport(id, context_->getDoneIds());
  PObject answer;
  // Sent again alone until the server has it: a finished restore is never run again to repeat it.
  const int sent = sendEndReport(id, request, answer, RunStopCheck(id), done);
  if (sent == kRunReportKept) sayRunEndWaits(id, "check_complete", !done.isNull());
  return sent >= 0;
}
