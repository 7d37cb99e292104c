/*
 * Holds the device's running tasks in one vector guarded by lock_. replaceAll swaps in a copy of
 * the new list and then calls the listener. remove and clear change the vector, the query methods
 * scan it in order by id, and snapshot hands out a copy.
 */
#include "warden/state/running_task_list.h"

#include <algorithm>
#include <utility>

RunningTaskList& RunningTaskList::getInstance() {
  static RunningTaskList instance;
  return instance;
}

void RunningTaskList::replaceAll(const std::vector<RunningTask>& tasks) {
  // The copy is made before the lock is taken, and after the swap it holds the old tasks, which
  // are freed when the function returns, after the lock is released.
  std::vector<RunningTask> copy(tasks);
  std::function<void()> listener;
  {
    std::lock_guard<std::mutex> guard(lock_);
    tasks_.swap(copy);
    // The listener is copied under the lock and called only after the lock is released, because a
    // listener that calls back into the list would otherwise deadlock on the non-recursive mutex.
    listener = replaced_listener_;
  }
  if (listener) listener();
}

void RunningTaskList::setReplacedListener(std::function<void()> listener) {
  std::lock_guard<std::mutex> guard(lock_);
  replaced_listener_ = std::move(listener);
}

void RunningTaskList::clear() {
  // old is declared before guard, so it is destroyed after the lock is released and the old tasks
  // are freed outside it.
  std::vector<RunningTask> old;
  std::lock_guard<std::mutex> guard(lock_);
  tasks_.swap(old);
}

void RunningTaskList::remove(uint64_t id) {
  std::lock_guard<std::mutex> guard(lock_);
  auto it = std::find_if(tasks_.begin(), tasks_.end(),
                         [id](const RunningTask& t) { return t.id == id; });
  if (it != tasks_.end()) tasks_.erase(it);
}

bool RunningTaskList::isAbsentOrStatus3(uint64_t id) const {
  std::lock_guard<std::mutex> guard(lock_);
  for (const RunningTask& t : tasks_) {
    // Only the first task with the id decides the result; a later task with the same id is never
    // looked at.
    if (t.id == id) return t.status == RUNNING_TASK_STATUS_NO_REPORT;
  }
  return true;
}

bool RunningTaskList::hasStatus5(uint64_t id) const {
  std::lock_guard<std::mutex> guard(lock_);
  return std::any_of(tasks_.begin(), tasks_.end(), [id](const RunningTask& t) {
    return t.id == id && t.status == RUNNING_TASK_STATUS_STOP;
  });
}

bool RunningTaskList::getStatus5ErrorCode(uint64_t id, int& error_code) const {
  std::lock_guard<std::mutex> guard(lock_);
  for (const RunningTask& t : tasks_) {
    if (t.id == id && t.status == RUNNING_TASK_STATUS_STOP) {
      // The backup part is read whatever the task's type; for a file restore task read by
      // fromListElement, this field keeps its default of 0.
      error_code = t.backup_task.error_code;
      return true;
    }
  }
  return false;
}

std::vector<RunningTask> RunningTaskList::snapshot() const {
  std::lock_guard<std::mutex> guard(lock_);
  return tasks_;
}
