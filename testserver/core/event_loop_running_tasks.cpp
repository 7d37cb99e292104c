// The running-task list as backups and restores change it.
#include <algorithm>

#include "testserver/core/event_loop_backend.h"

namespace testserver {
namespace {

// The kinds of running task and the part of the map each keeps its details in.
constexpr uint64_t kTypeBackup = 0;
// The "type" values setRunningTaskStatus compares against; a task of any other type gets its
// "status" but never an "error_code".
constexpr uint64_t kTypeFileRestore = 1;
constexpr const char* kUpdateRunningTask = "update_running_task";

// Every lookup in this file matches tasks by "id" alone, so with duplicate ids the first in list
// order is the one found, changed or removed.
uint64_t taskId(const PObject& task) { return task["id"].asInteger(); }

}  // namespace

// The delay counts from now, so an entry released by a check_complete appears after_ms after that
// check_complete. The lambda keeps its own copy of the task and runs later under m_lock through
// applyDueLocked, which is why it calls the Locked variant.
void EventLoopBackend::scheduleRunningTaskLocked(const ScheduledRunningTask& entry) {
  scheduleLocked(Clock::now() + std::chrono::milliseconds(entry.after_ms),
                 [this, task = entry.task] { addRunningTaskLocked(task); });
}

void EventLoopBackend::addRunningTaskLocked(const PObject& task) {
  m_running_tasks.asArray().push_back(task);
  // The update_running_task event takes the next id and tells the agent to fetch the list again.
  insertLocked(m_next_id, kUpdateRunningTask, PObject());
}

bool EventLoopBackend::removeRunningTaskLocked(uint64_t id) {
  PObject::array_type& tasks = m_running_tasks.asArray();
  auto it = std::find_if(tasks.begin(), tasks.end(), [id](const PObject& task) { return taskId(task) == id; });
  // An unknown id leaves the list as it was, and the callers then queue no event.
  if (it == tasks.end()) return false;
  tasks.erase(it);
  return true;
}

void EventLoopBackend::addRunningTask(const PObject& task) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    addRunningTaskLocked(task);
  }
  // Called after the guard's scope ends, so it runs without m_lock held.
  changed();
}

bool EventLoopBackend::setRunningTaskStatus(uint64_t id, uint32_t status, std::optional<uint32_t> error_code) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    PObject::array_type& tasks = m_running_tasks.asArray();
    auto it = std::find_if(tasks.begin(), tasks.end(), [id](const PObject& task) { return taskId(task) == id; });
    if (it == tasks.end()) return false;
    PObject& task = *it;
    task["status"] = status;
    if (error_code) {
      // Example: type 1 with error_code 5 sets file_restore_task.error_code to 5; type 0 sets
      // backup_task.error_code instead.
      const uint64_t type = static_cast<const PObject&>(task)["type"].asInteger();
      if (type == kTypeBackup) task["backup_task"]["error_code"] = *error_code;
      if (type == kTypeFileRestore) task["file_restore_task"]["error_code"] = *error_code;
    }
    // Queued even when the status is the same as before.
    insertLocked(m_next_id, kUpdateRunningTask, PObject());
  }
  changed();
  return true;
}

bool EventLoopBackend::removeRunningTask(uint64_t id) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!removeRunningTaskLocked(id)) return false;
    insertLocked(m_next_id, kUpdateRunningTask, PObject());
  }
  changed();
  return true;
}

PObject EventLoopBackend::runningTask(uint64_t id) const {
  std::lock_guard<std::mutex> guard(m_lock);
  for (const PObject& task : static_cast<const PObject&>(m_running_tasks).asArray()) {
    if (taskId(task) == id) return task;
  }
  return PObject();
}

void EventLoopBackend::completeRunningTask(const std::string& action, uint64_t id, const std::string& status) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_completions.push_back(Completion{action, id, status});
    // The result is ignored: the completion is recorded even for an id not on the list, and unlike
    // removeRunningTask no event is queued.
    removeRunningTaskLocked(id);
    // Only the front waiting entry advances per check_complete, so two waiting entries need two
    // check_completes.
    if (!m_after_completion.empty()) {
      scheduleRunningTaskLocked(m_after_completion.front());
      m_after_completion.pop_front();
    }
  }
  changed();
}

std::vector<EventLoopBackend::Completion> EventLoopBackend::completions() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_completions;
}

}  // namespace testserver
