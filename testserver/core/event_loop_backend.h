#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <optional>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/value/pobject.h"
#include "testserver/core/action_table.h"
#include "testserver/core/script.h"

namespace testserver {

class TestServer;

// The server's side of the agent's event loop: the events it has for the agent, the agent's
// tasks and running tasks, and what the agent reported back.
//
//   heart_beat          {"server": {"package_version": {..., "build": <script build>}}}; the
//                       first one starts the clock of the script's scheduled "events"
//   update_device_info  {}; the "host_name" is kept
//   long_poll           held until an event waits that no pull has delivered yet (a scheduled
//                       event counts from its time on), the hold
//                       time is up (the request's "timeout", at most longPollHoldMs) or stop();
//                       then {"has_event": 1 or 0}
//   pull_event          {"event_list": every event not yet acknowledged, in id order}; they
//                       count as delivered from now on
//   get_task            {"task_list": the task list, or the script's "tasks" while no test
//                       set one}
//   get_running_task    {"running_task_list": the running-task list}; the script's
//                       "running_tasks" join it at their time (after the first heart_beat or
//                       a check_complete), each with an update_running_task event
//   log_report          {}; every element of "logs" is kept
//   done_event          {}; the ids of "done_events" are kept and their events acknowledged
//
// A script rule of an action is still laid over these answers. Thread-safe; the handlers hold
// the backend, so it lives as long as the server's table.
class EventLoopBackend {
 public:
  // The longest a long poll is held by default. A real server holds it for the request's
  // "timeout"; a short hold keeps a stopping server quick and costs the agent only a new poll.
  static constexpr uint32_t kDefaultLongPollHoldMs = 1000;

  EventLoopBackend();
  EventLoopBackend(const EventLoopBackend&) = delete;
  EventLoopBackend& operator=(const EventLoopBackend&) = delete;

  // Registers the handlers of the actions above, replacing any the table or server had; the
  // server's backups and restores then use this backend's running-task list.
  static void addTo(const std::shared_ptr<EventLoopBackend>& backend, ActionTable& table);
  static void addTo(const std::shared_ptr<EventLoopBackend>& backend, TestServer& server);

  // A new server event with the next id (1, 2, ...): {"id", "action"} and, unless null,
  // "webapi_task". Wakes a held long poll. Returns the id.
  uint64_t queueEvent(const std::string& action, const PObject& webapi_task = PObject());
  // The same with an id of the caller's (for repeated or out-of-order ids).
  void queueEventWithId(uint64_t id, const std::string& action, const PObject& webapi_task = PObject());
  // Arrays of task maps and running-task maps as get_task and get_running_task answer them.
  void setTaskList(const PObject& tasks);
  void setRunningTaskList(const PObject& running_tasks);
  void setLongPollHoldMs(uint32_t ms);

  // The running-task list as the server changes it during runs. Each change but the last
  // queues an update_running_task event, so the agent fetches the list again.
  struct Completion {
    std::string action;  // "backup" or "restore"
    uint64_t running_task_id = 0;
    std::string status;  // "complete", "partial", "error", ...
  };
  // Appends a running-task map.
  void addRunningTask(const PObject& task);
  // The listed task with this "id": its "status" and, when given, the "error_code" of its
  // backup_task or file_restore_task (by its "type"). False when no task has the id.
  bool setRunningTaskStatus(uint64_t id, uint32_t status, std::optional<uint32_t> error_code);
  // Takes the task off the list; false when no task has the id.
  bool removeRunningTask(uint64_t id);
  // A copy of the listed task with this "id", or null.
  PObject runningTask(uint64_t id) const;
  // A check_complete: kept, the task taken off the list without an event (the agent drops it
  // itself), and the next script entry waiting for a check_complete scheduled.
  void completeRunningTask(const std::string& action, uint64_t id, const std::string& status);
  std::vector<Completion> completions() const;
  // Ends every held long poll, now and later.
  void stop();

  // Whether a heart_beat has arrived (the scheduled events' clock runs).
  bool heardHeartBeat() const;
  // Events not acknowledged yet.
  size_t openEventCount() const;
  // The "done_events" arrays in arrival order, one per request.
  std::vector<std::vector<uint64_t>> doneEventReports() const;
  // Every "logs" element received, in arrival order.
  std::vector<PObject> reportedLogs() const;
  // Every "host_name" received.
  std::vector<std::string> reportedHostNames() const;

  // Waits until the condition (asked under no lock of the backend) holds: false after
  // `timeout`. Asked again after every request these handlers serve and at least every 50 ms.
  bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const;

 private:
  struct ServerEvent {
    uint64_t id = 0;
    std::string action;
    PObject webapi_task;
    bool delivered = false;
  };

  HandlerResult heartBeat(ActionContext& ctx);
  HandlerResult updateDeviceInfo(ActionContext& ctx);
  HandlerResult longPoll(ActionContext& ctx);
  HandlerResult pullEvent(ActionContext& ctx);
  HandlerResult getTask(ActionContext& ctx);
  HandlerResult getRunningTask(ActionContext& ctx);
  HandlerResult logReport(ActionContext& ctx);
  HandlerResult doneEvent(ActionContext& ctx);

  using Clock = std::chrono::steady_clock;
  // Something the server does on its own once its time has come; run under m_lock.
  struct Timed {
    Clock::time_point due;
    std::function<void()> apply;
  };

  void insertLocked(uint64_t id, const std::string& action, const PObject& webapi_task);
  void scheduleLocked(Clock::time_point due, std::function<void()> apply);
  // Applies every timed step whose time has come, earliest first.
  void applyDueLocked();
  void startScheduleLocked(const Script& script);
  void scheduleRunningTaskLocked(const ScheduledRunningTask& entry);
  void addRunningTaskLocked(const PObject& task);
  bool removeRunningTaskLocked(uint64_t id);
  bool hasUndeliveredLocked() const;
  void changed();

  mutable std::mutex m_lock;
  mutable std::condition_variable m_changed;
  std::vector<ServerEvent> m_events;  // not yet acknowledged, in id order
  uint64_t m_next_id = 1;
  PObject m_tasks;          // an array
  PObject m_running_tasks;  // an array
  uint32_t m_hold_ms = kDefaultLongPollHoldMs;
  bool m_stopped = false;
  bool m_heard_heart_beat = false;
  std::vector<Timed> m_timed;  // in order of `due`
  std::deque<ScheduledRunningTask> m_after_completion;  // waiting for a check_complete each
  bool m_tasks_set = false;
  std::vector<Completion> m_completions;
  std::vector<std::vector<uint64_t>> m_done_reports;
  std::vector<PObject> m_logs;
  std::vector<std::string> m_host_names;
};

}  // namespace testserver
