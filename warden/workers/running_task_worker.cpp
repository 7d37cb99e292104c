#include "warden/workers/running_task_worker.h"

#include <exception>
#include <memory>

#include "warden/engine/pending_run_reports.h"
#include "warden/log/log.h"
#include "warden/state/run_attempts.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace {

constexpr const char kComponent[] = "default_component";

}  // namespace

void RunningTaskWorker::run() {
  ServiceState& state = ServiceState::getInstance();
  RunningTaskList& list = RunningTaskList::getInstance();
  PendingRunReports& pending = PendingRunReports::instance();

  WLOG_INFO(kComponent, "RunningTaskWorker: start to run\n");
  for (;;) {
    sleep_.sleepFor(kPollMilliseconds);
    if (state.isStopping()) break;
    // The kept end reports of earlier runs first, once the link is back; quick while it is not.
    pending.sendDue();
    const std::vector<RunningTask> tasks = list.snapshot();
    int index = choose(tasks);
    if (index < 0) continue;
    const RunningTask& task = tasks[static_cast<size_t>(index)];
    WLOG_INFO(kComponent, "RunningTaskWorker: get event '%llu', start processing\n",
              static_cast<unsigned long long>(task.id));
    runTask(task);
    list.remove(task.id);
  }
  WLOG_INFO(kComponent, "RunningTaskWorker: stop\n");
}

int RunningTaskWorker::choose(const std::vector<RunningTask>& tasks) {
  int candidate = -1;
  std::set<uint64_t> still_unknown;
  for (size_t i = 0; i < tasks.size(); ++i) {
    const RunningTask& task = tasks[i];
    // A finished run whose end report waits: the server lists it until it has the report.
    if (!task.isRunnable() || PendingRunReports::instance().holds(task.id)) continue;
    auto it = handlers_.find(task.type);
    if (it != handlers_.end() && it->second) {
      // A run whose last attempt lost its connection waits out its pause first, listed still.
      if (RunAttempts::instance().mayStart(task.id)) candidate = static_cast<int>(i);
      continue;
    }
    still_unknown.insert(task.id);
    if (reported_unknown_.count(task.id) == 0) {
      WLOG_ERROR(kComponent, "Cannot handle event of type '%d'\n", task.type);
    }
  }
  // Forget tasks that left the list, so the set stays as small as the list.
  reported_unknown_.swap(still_unknown);
  return candidate;
}

void RunningTaskWorker::runTask(const RunningTask& task) {
  std::unique_ptr<RunningTaskHandler> handler = handlers_.at(task.type)();
  if (!handler) return;
  // The result is not used; an exception must not end the worker thread either.
  try {
    handler->run(task);
  } catch (const std::exception& e) {
    WLOG_ERROR(kComponent, "RunningTaskWorker: task '%llu' failed: %s\n",
               static_cast<unsigned long long>(task.id), e.what());
  } catch (...) {
    WLOG_ERROR(kComponent, "RunningTaskWorker: task '%llu' failed\n",
               static_cast<unsigned long long>(task.id));
  }
}
