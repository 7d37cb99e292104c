/*
 * Reports a finished run to the server and turns the answer into local state. handle pops the
 * oldest finished task from ServiceState and names its result_id in a "get_running_task_result"
 * request. It stores any "backup_result" as the last backup result, then maps the run's job_action
 * and status through kResultCodes to an activity code. outcomeEventJson builds that entry's text,
 * taking a restore's destination from the popped local task.
 */
#include "warden/events/get_running_task_result_handler.h"

#include <json/value.h>
#include <json/writer.h>

#include "common/activity/log_type.h"
#include "warden/connection/server_requester.h"
#include "warden/control/activity_log.h"
#include "warden/log/hide_secrets.h"
#include "warden/log/log.h"
#include "warden/state/running_task.h"
#include "warden/state/service_state.h"

namespace {

constexpr char kComponent[] = "default_component";

struct ResultCode {
  const char* job_action;
  const char* status;
  int code;
};

// resultLogType scans this table row by row; a pair that is not listed, such as ("backup",
// "running"), yields kNoLogType.
constexpr ResultCode kResultCodes[] = {
    {"backup", "complete", velmhbx::TASK_FINISH},
    {"backup", "partial_success", velmhbx::TASK_PARTIAL_SUCCESS},
    {"backup", "cancel", velmhbx::TASK_CANCEL},
    {"backup", "failure", velmhbx::TASK_ERROR},
    {"restore", "complete", velmhbx::RESTORE_FINISH},
    {"restore", "partial_success", velmhbx::RESTORE_PARTIAL_SUCCESS},
    {"restore", "cancel", velmhbx::RESTORE_CANCEL},
    {"restore", "failure", velmhbx::RESTORE_ERROR},
};

// The event JSON of a run's outcome: a restore names where it wrote to (known only from the
// local finished task), a backup its task.
std::string outcomeEventJson(const PObject& result, const RunningTask& finished) {
  Json::Value event(Json::objectValue);
  if (result["job_action"].asString() == "restore") {
    // Only a restore reads the local task; a backup's name comes from the server's answer.
    event["destination"] = finished.file_restore_task.destination;
  } else {
    event["task_name"] = result["task_name"].asString();
  }
  return Json::StyledWriter().write(event);
}

}  // namespace

int GetRunningTaskResultHandler::resultLogType(const std::string& job_action, const std::string& status) {
  for (const ResultCode& row : kResultCodes) {
    if (job_action == row.job_action && status == row.status) return row.code;
  }
  return kNoLogType;
}

int GetRunningTaskResultHandler::handle(const Event& /*event*/) {
  WLOG_INFO(kComponent, "AsyncWorker (%d): GetRunningTaskResultHandler\n", workerId());

  ServiceState& state = ServiceState::getInstance();
  RunningTask finished;
  // popFinishedTask returns 0 when it took a task; when none was taken, the request carries no
  // result_id.
  const bool took_finished = state.popFinishedTask(finished) == 0;
  PObject request;
  request["action"] = "get_running_task_result";
  if (took_finished) request["result_id"] = finished.result_id;

  PObject response;
  ServerRequester::Options options;
  if (ServerRequester::request(options, request, response) != 0) {
    WLOG_ERROR(kComponent, "Failed to request '%s'\n", hidePasswordAndOtp(request).c_str());
    // The server never heard of this run: keep it for the retry instead of losing its outcome.
    if (took_finished) state.pushFinishedTask(finished);
    return -1;
  }
  const PObject& answer = response;
  // On an error answer the popped run is not pushed back, so its result_id is not asked about
  // again.
  if (answer.hasMember("error")) {
    WLOG_ERROR(kComponent, "Failed to update running task result\n");
    return -1;
  }

  if (answer.hasMember("backup_result")) {
    const PObject& backup = answer["backup_result"];
    LastBackupResult last;
    const PObject& time = backup["last_success_time"];
    // A missing or non-integer time is stored as 0.
    last.last_success_time = time.isInteger() ? time.asUInt64() : 0;
    last.last_backup_status = backup["last_backup_status"].asString();
    state.setLastBackupResult(last);
  }

  if (answer.hasMember("running_task_result")) {
    const PObject& result = answer["running_task_result"];
    const std::string job_action = result["job_action"].asString();
    // Returning 0 finishes the event without retry, and no activity entry is written for an
    // "unknown" job.
    if (job_action == "unknown") {
      WLOG_ERROR(kComponent, "Found unknown running task %s\n", hidePasswordAndOtp(result).c_str());
      return 0;
    }
    const int code = resultLogType(job_action, result["status"].asString());
    if (code == kNoLogType) {
      // No activity code says this; a made-up one would show the user a false sentence.
      WLOG_WARNING(kComponent, "No activity entry for running task result %s\n", hidePasswordAndOtp(result).c_str());
      return 0;
    }
    addActivityLog(code, outcomeEventJson(result, finished), false);
  }
  return 0;
}
