#include "warden/events/update_running_task_handler.h"

#include "warden/connection/server_requester.h"
#include "warden/events/update_task_handler.h"
#include "warden/log/log.h"
#include "warden/log/said_on_change.h"
#include "warden/state/event_list.h"
#include "warden/state/running_task_list.h"
#include "warden/state/worker_signals.h"

namespace {

constexpr const char kComponent[] = "default_component";

// Each cause that a failing update repeats at every try is said once per change.
SaidOnChange& answerSaid() {
  static SaidOnChange said;
  return said;
}
SaidOnChange& pullSaid() {
  static SaidOnChange said;
  return said;
}
SaidOnChange& taskUpdateSaid() {
  static SaidOnChange said;
  return said;
}

// The task table is asked for again by an event of its own, retried with its growing wait until
// the server's list is good; one such event at a time.
void queueTaskUpdate() {
  Event event;
  event.action = "update_task";
  event.retry = true;
  event.unique = true;
  EventList::getInstance().push(event);
  WorkerSignals::getInstance().notifyEventQueued();
}

}  // namespace

int UpdateRunningTaskHandler::handle(const Event& event) {
  WLOG_INFO(kComponent, "AsyncWorker (%d): UpdateRunningTaskHandler\n", workerId());
  if (pullRunningTaskList() < 0) {
    WLOG_ERROR_ON_CHANGE(pullSaid(), kComponent, "pullRunningTaskList failed\n");
    return -1;
  }
  pullSaid().clear();
  if (!isListChanged()) return 0;

  UpdateTaskHandler tasks;
  tasks.setWorkerId(workerId());
  if (tasks.handle(event) < 0) {
    // The list that failed changed nothing: the offered runs go ahead on the tasks stored.
    WLOG_ERROR_ON_CHANGE(taskUpdateSaid(), kComponent,
                         "Failed to update task: the running tasks are taken on the tasks stored before, and the "
                         "task list is asked for again\n");
    queueTaskUpdate();
  } else {
    taskUpdateSaid().clear();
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
    WLOG_ERROR_ON_CHANGE(answerSaid(), kComponent, "get task failed (%d: '%s')\n",
                         code.isInteger() ? static_cast<int>(code.asInteger()) : 0,
                         got["error"]["reason"].asString().c_str());
    return -1;
  }
  const PObject& list = got["running_task_list"];
  if (!list.isArray()) {
    // Read as an empty list it would stop every run the server still counts on, without a word.
    WLOG_ERROR_ON_CHANGE(answerSaid(), kComponent,
                         "get running task answered without a running task list: the running tasks stay as they "
                         "are, and the list is asked for again\n");
    return -1;
  }
  answerSaid().clear();
  fetched_tasks_.clear();
  for (const PObject& element : list.asArray()) {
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
