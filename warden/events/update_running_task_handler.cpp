#include "warden/events/update_running_task_handler.h"

#include "warden/connection/server_requester.h"
#include "warden/events/update_task_handler.h"
#include "warden/log/log.h"
#include "warden/state/running_task_list.h"

namespace {

constexpr const char kComponent[] = "default_component";

}  // namespace

int UpdateRunningTaskHandler::handle(const Event& event) {
  WLOG_INFO(kComponent, "AsyncWorker (%d): UpdateRunningTaskHandler\n", workerId());
  if (pullRunningTaskList() < 0) {
    WLOG_ERROR(kComponent, "pullRunningTaskList failed\n");
    return -1;
  }
  if (!isListChanged()) return 0;

  UpdateTaskHandler tasks;
  tasks.setWorkerId(workerId());
  if (tasks.handle(event) < 0) {
    WLOG_ERROR(kComponent, "Failed to update task\n");
    return -1;
  }
  RunningTaskList::getInstance().replaceAll(fetched_tasks_);
  return 0;
}

int UpdateRunningTaskHandler::pullRunningTaskList() {
  current_tasks_ = RunningTaskList::getInstance().snapshot();
  PObject request;
  request["action"] = "get_running_task";
  PObject answer;
  if (ServerRequester::requestWithTimeout(request, answer, kRequestTimeoutSeconds) != 0) return -1;
  const PObject& got = answer;
  if (got.isMap() && got.hasMember("error")) {
    const PObject& code = got["error"]["code"];
    WLOG_ERROR(kComponent, "get task failed (%d: '%s')\n", code.isInteger() ? static_cast<int>(code.asInteger()) : 0,
               got["error"]["reason"].asString().c_str());
    return -1;
  }
  fetched_tasks_.clear();
  for (const PObject& element : got["running_task_list"].asArray()) {
    fetched_tasks_.push_back(RunningTask::fromListElement(element));
  }
  return 0;
}

bool UpdateRunningTaskHandler::isListChanged() const {
  if (current_tasks_.empty() && fetched_tasks_.empty()) return false;
  if (current_tasks_.empty() || fetched_tasks_.empty()) return true;
  const RunningTask& current = current_tasks_.front();
  const RunningTask& fetched = fetched_tasks_.front();
  return current.id != fetched.id || current.status != fetched.status;
}
