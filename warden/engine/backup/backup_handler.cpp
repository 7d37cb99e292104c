#include "warden/engine/backup/backup_handler.h"

#include <json/json.h>

#include "common/activity/log_type.h"
#include "warden/control/activity_log.h"
#include "warden/control/connection_store.h"
#include "warden/control/run_end_notice.h"
#include "warden/control/snapshot_cleanup.h"
#include "warden/db/busy_wait.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup/backup_compress_worker.h"
#include "warden/engine/backup/backup_prepare_worker.h"
#include "warden/engine/backup/backup_upload_worker.h"
#include "warden/engine/backup/disk_area_file.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/backup/run_block_maps.h"
#include "warden/engine/backup/run_reason.h"
#include "warden/engine/run_report.h"
#include "warden/engine/run_stop_check.h"
#include "warden/engine/backup/snapshot_leftovers.h"
#include "warden/engine/backup/snapshot_retention.h"
#include "warden/engine/backup/start_wait_notice.h"
#include "warden/engine/backup/volume_block_maps.h"
#include "warden/engine/pipeline/pipeline_manager.h"
#include "warden/engine/volume/machine_description_report.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"
#include "warden/state/run_attempts.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace {

constexpr char kComponent[] = "running_task_backup";
constexpr int kStatusSlot = 0;
constexpr int kSsIdle = 0x2000;
constexpr int kSsBackupInitialize = 0x3001;
constexpr int kSsBackupSnapshot = 0x3002;
constexpr int kSsBackupUpload = 0x3003;
// The system value each run writes at its start, to learn that the database takes writes.
constexpr char kRunStartKey[] = "backup_run_started";

uint64_t transferTotal(const SnapshotRecord& snapshot) {
  uint64_t total = 0;
  for (const ImageInfo& image : snapshot.device_spec.images) total += image.transfer_length;
  return total;
}

}  // namespace

BackupHandler::BackupHandler(std::unique_ptr<BackupContext> context, SnapshotRunner::Services services)
    : context_(std::move(context)), services_(std::move(services)) {
  if (!services_.db) services_.db = &SystemDB::instance();
  if (!services_.state) services_.state = &ServiceState::getInstance();
  if (!services_.tasks) services_.tasks = &RunningTaskList::getInstance();
  if (!services_.backend) services_.backend = platform::vss::DefaultSnapshotBackend();
  // The file system's allocation map and the tracker's changed blocks: without them every block
  // of a volume would count as used and changed, and each run would send the whole volume.
  if (!services_.maps) {
    services_.maps = std::make_shared<RunBlockMaps>(*services_.db, volumeUsedBlocks, volumeChangedBlocks);
  }
  if (!services_.cb_id) services_.cb_id = [](std::string& out) { return GetCbID(out); };
}

BackupHandler::~BackupHandler() = default;

void BackupHandler::activity(int type, bool report, const std::string& volume_name, bool with_volume) const {
  Json::Value event;
  event["running_task_id"] =
      static_cast<Json::Int>(static_cast<uint32_t>(context_->getRunningTask().id & 0xffffffffu));
  if (with_volume) event["volume_name"] = volume_name;
  addActivityLog(type, json_text::styled(event), report);
}

int BackupHandler::run(const RunningTask& task) {
  std::string sent_status;
  if (RunAttempts::instance().takeAllSent(task.id, &sent_status)) return askAfterAllSent(task, sent_status);
  {
    Json::Value event;
    event["task_name"] = task.backup_task.task_name;
    addActivityLog(velmhbx::TASK_START, json_text::styled(event), false);
  }
  services_.state->pushFinishedTask(task);
  reported_done_ = false;
  bool known = false;
  bool takes_writes = false;
  {
    // A database another program holds locked would hold the run untold: the wait is said, and
    // ends by the run's own limit.
    busy_wait::Patience patience(kStartWaitLimit);
    StartWaitNotice notice(task.id, services_.db->path(), kStartWaitLimit);
    // The run's id is known from here on: whatever is refused or fails names the run.
    known = context_->init(task) == 0;
    // A database that cannot take a write would fail the run at its first record, or lose what
    // the run learns: said now, with its file and cause, and nothing is made or deleted.
    takes_writes = databaseTakesWrites();
  }
  reportMachineDescription();
  int result = 0;
  if (!takes_writes) {
    result = finish(true);
  } else {
    // A damaged mark of the shadow storage would fail the snapshot: written again where provably
    // right, else said with its file and what to do.
    checkShadowStorageMark(*services_.db, services_.backend, storageTeller());
    if (!known) {
      WLOG_ERROR(kComponent, "Failed to init backup context\n");
      result = finish(true);
    } else {
      result = finish(!prepareAndUpload(task));
    }
    cleanUp(task.backup_task);
  }
  // Idle says the run is over, its clean-up included: what a caller reads of the records then
  // stays as it is until the next run.
  services_.state->setStatus(kStatusSlot, kSsIdle, PObject());
  services_.state->setTransferProgress(0, 0);
  return result;
}

int BackupHandler::askAfterAllSent(const RunningTask& task, const std::string& status) {
  WLOG_INFO(kComponent,
            "Backup run %llu sent all its data before its connection was lost: the server is asked whether it has "
            "the run before anything is sent again\n",
            static_cast<unsigned long long>(task.id));
  // The header is copied whether the task row is found or not, and the report needs no more.
  context_->init(task);
  context_->setStatus(status);
  const int result = finish(false);
  // A server that refused the end wants the run again, if it lists it still: sent whole, after
  // the pause, as after any attempt whose end it did not take.
  if (result == 0 && !completion_accepted_) RunAttempts::instance().endedUnheard(task.id, nullptr);
  cleanUp(task.backup_task);
  services_.state->setStatus(kStatusSlot, kSsIdle, PObject());
  return result;
}

void BackupHandler::noteUnheard() {
  const uint64_t id = context_->getRunningTask().id;
  std::string sent_status;
  const bool all_sent = context_->allSent(&sent_status);
  const std::chrono::milliseconds pause = RunAttempts::instance().endedUnheard(id, all_sent ? &sent_status : nullptr);
  WLOG_WARNING(kComponent,
               "Backup run %llu lost its connection before the server heard its end: an attempt the server asks for "
               "again waits %lld s%s\n",
               static_cast<unsigned long long>(id), static_cast<long long>(pause.count() / 1000),
               all_sent ? ", then asks whether the server has the data already sent" : "");
}

void BackupHandler::cleanUp(const BackupTask& backup) {
  // A full that the server accepted as done is what the task's next incremental compares
  // against: the versions before it are never needed again, as an incremental's rotation
  // would find. One the server refused leaves them its base.
  if (reported_done_ && backup.base_version_id == 0 && backup.version_id > 0 && isSafeTaskUuid(backup.task_uuid)) {
    removeRecordsBefore(*services_.db, services_.backend, backup.task_uuid, static_cast<uint64_t>(backup.version_id),
                        storageTeller());
  }
  removeRecordsWithoutSnapshots(*services_.db, services_.backend, storageTeller());
  // Whatever this run or an earlier one made and no record names (a failed snapshot, a copy
  // cut short by a kill, the files of the records just deleted) goes now, while no snapshot is
  // being made.
  removeSnapshotLeftovers(*services_.db, services_.state->getDataDir(), storageTeller());
}

bool BackupHandler::databaseTakesWrites() {
  const uint64_t id = context_->getRunningTask().id;
  std::string why;
  if (services_.db->checkWritable(kRunStartKey, std::to_string(id), &why) == 0) return true;
  WLOG_ERROR(kComponent, "Backup run %llu stopped at its start: %s\n", static_cast<unsigned long long>(id),
             why.c_str());
  addRunReason(velmhbx::INTERNAL_ERROR, id, why);
  return false;
}

bool BackupHandler::prepareAndUpload(const RunningTask& task) {
  const BackupTask backup = task.backup_task;
  ServiceState& state = *services_.state;
  state.setStatus(kStatusSlot, kSsBackupInitialize, PObject());
  activity(velmhbx::PC_COLLECT_DEVICE_SPEC, true);
  state.setStatus(kStatusSlot, kSsBackupSnapshot, PObject());

  // The uuid selects the records that rotation deletes and names the files a snapshot makes:
  // an empty one would select every task's records, another one could name a file anywhere.
  if (!isSafeTaskUuid(backup.task_uuid)) {
    WLOG_ERROR(kComponent, "task_uuid empty, invalid\n");
    return false;
  }
  if (backup.base_version_id != 0) {
    std::string cb_id;
    if (services_.cb_id(cb_id) != 0) {
      WLOG_ERROR(kComponent, "Failed to get cb_id\n");
      return false;
    }
    // A base below 1 names no version: nothing is rotated for it.
    if (backup.base_version_id > 0 &&
        !removeRecordsBefore(*services_.db, services_.backend, backup.task_uuid,
                             static_cast<uint64_t>(backup.base_version_id), storageTeller())) {
      WLOG_ERROR(kComponent, "Failed to rotate snapshots from db\n");
      return false;
    }
  }

  SnapshotRecord snapshot;
  std::string alias;
  int found = findLastSnapshot(backup.task_uuid, backup.version_id, snapshot, true, alias);
  if (found == 0 && snapshot.id != 0 && !dropStaleRecords(backup, snapshot, found)) return false;
  if (found < 0) {
    WLOG_ERROR(kComponent, "Failed to get snapshot from db\n");
    return false;
  }
  if (found == 0 && !backup.resume_info.empty()) {
    WLOG_ERROR(kComponent, "BackupHandler: get last snapshot for resume failed\n");
    activity(velmhbx::PC_SNAPSHOT_NOT_FOUND, true, alias, true);
    return false;
  }
  if (found == 0) {
    SnapshotRecord made;
    keepBaseSnapshots(*services_.db, *services_.backend, backup.task_uuid,
                             static_cast<uint64_t>(backup.base_version_id));
    {
      SnapshotRunner runner(context_.get(), services_);
      if (runner.run() != 0) {
        WLOG_ERROR(kComponent, "BackupHandler: snapshot failed\n");
        return false;
      }
      made = runner.snapshot();
    }
    snapshot = SnapshotRecord();
    found = findLastSnapshot(backup.task_uuid, backup.version_id, snapshot, false, alias);
    if (found < 0) {
      WLOG_ERROR(kComponent, "Failed to get snapshot from db\n");
      return false;
    }
    if (found == 0) {
      // A snapshot was taken but its record is not there: uploading nothing and calling it
      // complete would tell the server a backup exists that does not.
      WLOG_ERROR(kComponent, "BackupHandler: snapshot record not found after the snapshot\n");
      // Nothing names its shadow copies and disk-area files any more: they go now.
      cleanupSnapshotRecord(made);
      return false;
    }
  }
  context_->setSnapshot(snapshot);
  WLOG_INFO(kComponent, "Start to upload snapshot: %s\n", json_text::styled(snapshot.contentToJson()).c_str());
  warnIfBaseIsGone(backup);

  if (!backup.resume_info.empty()) {
    loadTransferTotal();
  } else if (uploadDeviceSpec() != 0) {
    WLOG_ERROR(kComponent, "uploadDeviceSpec failed\n");
    return false;
  }
  state.setStatus(kStatusSlot, kSsBackupUpload, PObject());
  runPipeline();
  return true;
}

int BackupHandler::finish(bool failed) {
  ServiceState& state = *services_.state;
  const uint64_t id = context_->getRunningTask().id;
  int error_code = 0;
  const bool status5 = services_.tasks->getStatus5ErrorCode(id, error_code);
  if (status5) addActivityLog(error_code, std::string(), false);
  // A failed run is an error whatever the snapshot set said before it failed: "partial" would
  // tell the server a usable version exists.
  if (failed && context_->getStatus() != BackupContext::kStatusDisconnected) {
    context_->setStatus(BackupContext::kStatusError);
  }
  if (context_->getStatus() == BackupContext::kStatusDisconnected) {
    state.setDisconnected(true);
    noteUnheard();
    return 0;
  }
  if (services_.tasks->isAbsentOrStatus3(id) || status5 || state.isStopping() || state.isRunningTaskAborted()) {
    return 0;
  }
  if (!checkComplete()) return -1;
  RunAttempts::instance().heard(id);
  const std::string status = context_->getStatus();
  reported_done_ = completion_accepted_ &&
                   (status.empty() || status == "complete" || status == BackupContext::kStatusPartial);
  return 0;
}

int BackupHandler::uploadDeviceSpec() {
  const SnapshotRecord snapshot = context_->getSnapshot();
  PObject request;
  request["action"] = "backup";
  request["subaction"] = "update_device_spec";
  request["resume"] = context_->getBackupTask().resume_info.empty() ? 0 : 1;
  request["running_task_id"] = static_cast<unsigned long long>(context_->getRunningTask().id);
  request["snapshot_info"] = json_text::styled(snapshot.contentToJson());
  activity(velmhbx::PC_UPLOAD_DEVICE_SPEC_START, true);
  PObject answer;
  const RunStopCheck stop(*services_.state, *services_.tasks, context_->getRunningTask().id);
  if (sendRunReport(request, answer, stop) < 0) {
    context_->setStatus(BackupContext::kStatusDisconnected);
    WLOG_ERROR(kComponent, "uploadDeviceSpec: Failed to requestServer\n");
    activity(velmhbx::PC_UPLOAD_DEVICE_SPEC_FINISH_ERROR, true);
    return -1;
  }
  const PObject& reply = answer;
  if (reply.isMap() && reply.hasMember("error")) {
    context_->setStatus(BackupContext::kStatusError);
    WLOG_ERROR(kComponent, "uploadDeviceSpec: response error '%s'\n", reply.toString().c_str());
    activity(velmhbx::PC_UPLOAD_DEVICE_SPEC_FINISH_ERROR, true);
    return -1;
  }
  activity(velmhbx::PC_UPLOAD_DEVICE_SPEC_FINISH, true);
  context_->setTotal(transferTotal(snapshot));
  return 0;
}

void BackupHandler::loadTransferTotal() { context_->setTotal(transferTotal(context_->getSnapshot())); }

void BackupHandler::runPipeline() {
  BackupPrepareWorker read(*context_, services_.maps, *services_.state, *services_.tasks);
  BackupCompressWorker compress(*context_);
  BackupUploadWorker upload(*context_, *services_.state);
  RunStopCheck stop(*services_.state, *services_.tasks, context_->getRunningTask().id);
  {
    PipelineManager manager;
    manager.addWorker(&read);
    manager.addWorker(&compress);
    manager.addWorker(&upload);
    manager.setProcessingObjectMax(kPipelineObjectMax);
    manager.start();
    // Looks at the outcome every poll interval, and goes on as soon as the pipeline has ended
    // rather than at the next poll.
    while (!manager.waitFinished(kPollInterval)) {
      const std::string status = context_->getStatus();
      if (status == BackupContext::kStatusError || status == BackupContext::kStatusDisconnected ||
          stop.shouldStop()) {
        manager.stop();
      }
    }
  }
}

bool BackupHandler::checkComplete() {
  const std::string status = context_->getStatus();
  PObject request;
  request["action"] = "backup";
  request["running_task_id"] = static_cast<unsigned long long>(context_->getRunningTask().id);
  request["subaction"] = "check_complete";
  request["status"] = status.empty() ? std::string("complete") : status;
  PObject answer;
  completion_accepted_ = false;
  // Sent again alone until the server has it: a finished backup is never run again to repeat it.
  const RunStopCheck stop(*services_.state, *services_.tasks, context_->getRunningTask().id);
  const int sent = sendEndReport(context_->getRunningTask().id, request, answer, stop);
  if (sent < 0) return false;
  // Kept for when the link is back: the run is over, its acceptance unknown.
  if (sent == kRunReportKept) {
    sayRunEndWaits(context_->getRunningTask().id, "check_complete", false);
    return true;
  }
  // Delivered either way (a busy server's answer was sent again above); accepted only without
  // "error".
  if (answer.isMap() && answer.hasMember("error")) {
    WLOG_ERROR(kComponent, "check_complete: response error '%s'\n", answer.toString().c_str());
    return true;
  }
  completion_accepted_ = true;
  return true;
}
