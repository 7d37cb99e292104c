/*
 * Answers whether one running task must stop by asking a service state and a running-task list it
 * holds by pointer. The one-argument constructor takes the instances that getInstance returns, so
 * both must outlive the check. shouldStop reads the service state before the task list.
 */
#include "warden/engine/run_stop_check.h"

#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

RunStopCheck::RunStopCheck(uint64_t running_task_id)
    : RunStopCheck(ServiceState::getInstance(), RunningTaskList::getInstance(), running_task_id) {}

RunStopCheck::RunStopCheck(ServiceState& state, RunningTaskList& tasks, uint64_t running_task_id)
    : state_(&state), tasks_(&tasks), running_task_id_(running_task_id) {}

bool RunStopCheck::taskGone() const {
  return tasks_->isAbsentOrStatus3(running_task_id_) || tasks_->hasStatus5(running_task_id_);
}

bool RunStopCheck::serviceStops() const { return state_->isStopping(); }

bool RunStopCheck::shouldStop() const {
  return state_->isStopping() || state_->isRunningTaskAborted() || taskGone();
}
