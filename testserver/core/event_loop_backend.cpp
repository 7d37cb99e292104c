/*
 * Serves the agent's event loop. It covers events queued by tests or by the script, the task and
 * running-task lists, long polls held until an event is due, and the reports the agent sends back.
 * One mutex guards all state, and every change ends in changed(), which wakes long polls and
 * waitUntil. The script's events and running tasks are timed from the first heart_beat:
 * startScheduleLocked puts them into m_timed, which is kept sorted by due time. applyDueLocked
 * then runs the steps that are due whenever heart_beat, long_poll, pull_event or get_running_task
 * arrives. An event stays listed until a done_event names its id.
 */
#include "testserver/core/event_loop_backend.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "testserver/core/script.h"
#include "testserver/core/test_server.h"

namespace testserver {
namespace {

// The version the server reports besides its build, as query_server_info does.
constexpr unsigned kVersionMajor = 2;
constexpr unsigned kVersionMinor = 0;
constexpr unsigned kVersionMini = 0;

// Turns the long poll's "timeout" in seconds into milliseconds.
constexpr uint64_t kMillisecondsPerSecond = 1000;
// The longest waitUntil sleeps before it asks its condition again.
constexpr std::chrono::milliseconds kWaitSlice{50};

using Member = HandlerResult (EventLoopBackend::*)(ActionContext&);

}  // namespace

// Empty arrays rather than null, so get_task and get_running_task answer [] before any list is
// set.
EventLoopBackend::EventLoopBackend() {
  m_tasks.asArray();
  m_running_tasks.asArray();
}

// Each lambda holds the shared_ptr, so the backend lives as long as any handler in the table.
void EventLoopBackend::addTo(const std::shared_ptr<EventLoopBackend>& backend, ActionTable& table) {
  const std::pair<const char*, Member> kHandlers[] = {
      {"heart_beat", &EventLoopBackend::heartBeat},
      {"update_device_info", &EventLoopBackend::updateDeviceInfo},
      {"long_poll", &EventLoopBackend::longPoll},
      {"pull_event", &EventLoopBackend::pullEvent},
      {"get_task", &EventLoopBackend::getTask},
      {"get_running_task", &EventLoopBackend::getRunningTask},
      {"log_report", &EventLoopBackend::logReport},
      {"done_event", &EventLoopBackend::doneEvent},
  };
  for (const auto& [action, member] : kHandlers) {
    // The member pointer is copied into an init-capture because a structured binding cannot be
    // captured directly before C++20.
    table.add(action, [backend, member = member](ActionContext& ctx) { return ((*backend).*member)(ctx); });
  }
}

void EventLoopBackend::addTo(const std::shared_ptr<EventLoopBackend>& backend, TestServer& server) {
  server.useEventLoop(backend);
}

// Uses one more than the highest id inserted so far. For example, after ids 3 and 7 are queued,
// the next queueEvent returns 8.
uint64_t EventLoopBackend::queueEvent(const std::string& action, const PObject& webapi_task) {
  uint64_t id = 0;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    id = m_next_id;
    insertLocked(id, action, webapi_task);
  }
  changed();
  return id;
}

void EventLoopBackend::queueEventWithId(uint64_t id, const std::string& action, const PObject& webapi_task) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    insertLocked(id, action, webapi_task);
  }
  changed();
}

// Expects m_lock held. upper_bound keeps m_events sorted by id and places a repeated id after the
// existing ones, so both stay listed.
void EventLoopBackend::insertLocked(uint64_t id, const std::string& action, const PObject& webapi_task) {
  ServerEvent event;
  event.id = id;
  event.action = action;
  event.webapi_task = webapi_task;
  auto at = std::upper_bound(m_events.begin(), m_events.end(), id,
                             [](uint64_t value, const ServerEvent& e) { return value < e.id; });
  m_events.insert(at, std::move(event));
  // Keeps m_next_id above every id seen, including ids chosen by the caller.
  m_next_id = std::max(m_next_id, id + 1);
}

// A step due at the same time as an existing one goes after it, so steps keep the order they were
// scheduled in.
void EventLoopBackend::scheduleLocked(Clock::time_point due, std::function<void()> apply) {
  auto at = std::upper_bound(m_timed.begin(), m_timed.end(), due,
                             [](Clock::time_point value, const Timed& t) { return value < t.due; });
  m_timed.insert(at, Timed{due, std::move(apply)});
}

// Moves the due prefix out before running it, so an apply may add to m_timed without disturbing
// this pass. Steps it adds run on a later call even if they are already due.
void EventLoopBackend::applyDueLocked() {
  const Clock::time_point now = Clock::now();
  size_t due = 0;
  while (due < m_timed.size() && m_timed[due].due <= now) ++due;
  std::vector<Timed> ready(std::make_move_iterator(m_timed.begin()), std::make_move_iterator(m_timed.begin() + due));
  m_timed.erase(m_timed.begin(), m_timed.begin() + due);
  for (Timed& step : ready) step.apply();
}

void EventLoopBackend::startScheduleLocked(const Script& script) {
  const Clock::time_point now = Clock::now();
  for (const ScheduledEvent& event : script.events) {
    // An event without an id takes m_next_id when it fires, not when it is scheduled.
    scheduleLocked(now + std::chrono::milliseconds(event.after_ms), [this, event] {
      insertLocked(event.id.value_or(m_next_id), event.action, event.webapi_task);
    });
  }
  for (const ScheduledRunningTask& entry : script.running_tasks) {
    if (entry.anchor == ScheduledRunningTask::Anchor::kFirstHeartBeat) {
      scheduleRunningTaskLocked(entry);
    } else {
      // Running tasks with the other anchor wait in m_after_completion instead of being timed now.
      m_after_completion.push_back(entry);
    }
  }
}

void EventLoopBackend::setTaskList(const PObject& tasks) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_tasks = tasks;
  // Once a test sets the list, get_task prefers it over the script's tasks, even when the list is
  // empty.
  m_tasks_set = true;
}

void EventLoopBackend::setRunningTaskList(const PObject& running_tasks) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_running_tasks = running_tasks;
}

void EventLoopBackend::setLongPollHoldMs(uint32_t ms) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_hold_ms = ms;
}

// Sets m_stopped, which makes current and later long polls answer at once.
void EventLoopBackend::stop() {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_stopped = true;
  }
  changed();
}

bool EventLoopBackend::heardHeartBeat() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_heard_heart_beat;
}

size_t EventLoopBackend::openEventCount() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_events.size();
}

std::vector<std::vector<uint64_t>> EventLoopBackend::doneEventReports() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_done_reports;
}

std::vector<PObject> EventLoopBackend::reportedLogs() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_logs;
}

std::vector<std::string> EventLoopBackend::reportedHostNames() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_host_names;
}

// The condition runs with the lock released; the 50 ms slice bounds the delay of a missed notify.
bool EventLoopBackend::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::unique_lock<std::mutex> guard(m_lock);
    m_changed.wait_for(guard, kWaitSlice);
  }
}

void EventLoopBackend::changed() {
  std::lock_guard<std::mutex> guard(m_lock);
  m_changed.notify_all();
}

bool EventLoopBackend::hasUndeliveredLocked() const {
  return std::any_of(m_events.begin(), m_events.end(), [](const ServerEvent& e) { return !e.delivered; });
}

// Answers the same package version that query_server_info reports.
HandlerResult EventLoopBackend::heartBeat(ActionContext& ctx) {
  PObject& version = ctx.answer["server"]["package_version"];
  version["major"] = kVersionMajor;
  version["minor"] = kVersionMinor;
  version["mini"] = kVersionMini;
  version["build"] = ctx.script.build;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    // Only the first heart_beat starts the script's schedule; later ones only apply due steps.
    if (!m_heard_heart_beat) startScheduleLocked(ctx.script);
    m_heard_heart_beat = true;
    applyDueLocked();
  }
  changed();
  return HandlerResult::kAnswer;
}

HandlerResult EventLoopBackend::updateDeviceInfo(ActionContext& ctx) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_host_names.push_back(ctx.request["host_name"].asString());
  }
  changed();
  return HandlerResult::kAnswer;
}

// The lock is held throughout except inside wait_until. The hold is the smaller of m_hold_ms and
// the request's timeout. For example, m_hold_ms 30000 with "timeout" 10 holds at most 10000 ms.
HandlerResult EventLoopBackend::longPoll(ActionContext& ctx) {
  std::unique_lock<std::mutex> guard(m_lock);
  uint64_t hold_ms = m_hold_ms;
  const PObject& timeout = ctx.request["timeout"];
  if (timeout.isInteger()) hold_ms = std::min<uint64_t>(hold_ms, timeout.asInteger() * kMillisecondsPerSecond);
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(hold_ms);
  for (;;) {
    applyDueLocked();
    // Only events not yet pulled end the hold, so delivered but unfinished events do not make the
    // agent poll in a tight loop.
    if (m_stopped || hasUndeliveredLocked() || Clock::now() >= deadline) break;
    // Wakes for a scheduled step as well as for a queued event.
    const Clock::time_point wake = m_timed.empty() ? deadline : std::min(deadline, m_timed.front().due);
    m_changed.wait_until(guard, wake);
  }
  ctx.answer["has_event"] = hasUndeliveredLocked() ? 1 : 0;
  return HandlerResult::kAnswer;
}

// Lists every open event, delivered or not, and marks all of them delivered. long_poll then stops
// reporting them, while later pulls still list them until done_event.
HandlerResult EventLoopBackend::pullEvent(ActionContext& ctx) {
  PObject list;
  list.asArray();
  {
    std::lock_guard<std::mutex> guard(m_lock);
    applyDueLocked();
    for (ServerEvent& event : m_events) {
      PObject element;
      element["id"] = static_cast<unsigned long long>(event.id);
      element["action"] = event.action;
      if (!event.webapi_task.isNull()) element["webapi_task"] = event.webapi_task;
      list.asArray().push_back(std::move(element));
      event.delivered = true;
    }
  }
  ctx.answer["event_list"] = list;
  changed();
  return HandlerResult::kAnswer;
}

HandlerResult EventLoopBackend::getTask(ActionContext& ctx) {
  std::lock_guard<std::mutex> guard(m_lock);
  // A list set by a test wins. Otherwise the script's tasks are used if they form an array;
  // failing both, the empty default is sent.
  ctx.answer["task_list"] = m_tasks_set || !ctx.script.tasks.isArray() ? m_tasks : ctx.script.tasks;
  return HandlerResult::kAnswer;
}

HandlerResult EventLoopBackend::getRunningTask(ActionContext& ctx) {
  std::lock_guard<std::mutex> guard(m_lock);
  // Applies due steps first, so a running task scheduled for now is already listed.
  applyDueLocked();
  ctx.answer["running_task_list"] = m_running_tasks;
  return HandlerResult::kAnswer;
}

HandlerResult EventLoopBackend::logReport(ActionContext& ctx) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    for (const PObject& entry : ctx.request["logs"].asArray()) m_logs.push_back(entry);
  }
  changed();
  return HandlerResult::kAnswer;
}

// Ids that match no event are ignored. Every call is recorded in m_done_reports, even one with no
// ids.
HandlerResult EventLoopBackend::doneEvent(ActionContext& ctx) {
  std::vector<uint64_t> ids;
  for (const PObject& id : ctx.request["done_events"].asArray()) ids.push_back(id.asInteger());
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_events.erase(std::remove_if(m_events.begin(), m_events.end(),
                                  [&ids](const ServerEvent& e) {
                                    return std::find(ids.begin(), ids.end(), e.id) != ids.end();
                                  }),
                   m_events.end());
    m_done_reports.push_back(std::move(ids));
  }
  changed();
  return HandlerResult::kAnswer;
}

}  // namespace testserver
