/*
 * Serves the action "restore" by subaction and records what the agent sent, for tests to read. One
 * mutex guards the event-loop pointer, the download records, the done-id reports and the set of
 * steps already run. Every change notifies m_changed so that waitUntil asks its condition again.
 * The event loop may be null or attached later; handlers that need it skip that part without one.
 * Unknown subactions are answered without change.
 */
#include "testserver/core/restore_backend.h"

#include "testserver/core/event_loop_backend.h"

namespace testserver {
namespace {

// The condition is asked outside the lock, so each wait lasts at most this long before the
// condition is asked again.
constexpr std::chrono::milliseconds kWaitSlice{50};

}  // namespace

RestoreBackend::RestoreBackend(std::shared_ptr<EventLoopBackend> event_loop) : m_event_loop(std::move(event_loop)) {}

void RestoreBackend::addTo(const std::shared_ptr<RestoreBackend>& backend, ActionTable& table) {
  // The lambda holds a shared pointer, which keeps the backend alive as long as the table keeps
  // the handler.
  table.add("restore", [backend](ActionContext& ctx) { return backend->handle(ctx); });
}

void RestoreBackend::attach(std::shared_ptr<EventLoopBackend> event_loop) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_event_loop = std::move(event_loop);
}

std::shared_ptr<EventLoopBackend> RestoreBackend::eventLoop() const {
  std::lock_guard<std::mutex> guard(m_lock);
  // Returns a copy so that callers use the event loop without holding m_lock.
  return m_event_loop;
}

std::vector<RestoreBackend::Download> RestoreBackend::downloads() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_downloads;
}

std::vector<RestoreBackend::DoneIdReport> RestoreBackend::doneIdReports() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_done_reports;
}

bool RestoreBackend::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::unique_lock<std::mutex> guard(m_lock);
    m_changed.wait_for(guard, kWaitSlice);
  }
}

// index comes from getFile's push_back, and records are never removed, so it stays valid.
void RestoreBackend::update(size_t index, const std::function<void(Download&)>& change) {
  std::lock_guard<std::mutex> guard(m_lock);
  change(m_downloads[index]);
  m_changed.notify_all();
}

HandlerResult RestoreBackend::handle(ActionContext& ctx) {
  const std::string subaction = ctx.request["subaction"].asString();
  if (subaction == "get_file") return getFile(ctx);
  if (subaction == "update_done_ids") return updateDoneIds(ctx);
  if (subaction == "check_complete") return checkComplete(ctx);
  return HandlerResult::kAnswer;
}

HandlerResult RestoreBackend::updateDoneIds(ActionContext& ctx) {
  DoneIdReport report;
  report.running_task_id = ctx.request["running_task_id"].asInteger();
  for (const PObject& entry : ctx.request["done_ids"].asArray()) {
    report.done_ids.emplace_back(entry["id"].asInteger(), entry["error"].asInteger());
  }
  std::lock_guard<std::mutex> guard(m_lock);
  m_done_reports.push_back(std::move(report));
  m_changed.notify_all();
  return HandlerResult::kAnswer;
}

HandlerResult RestoreBackend::checkComplete(ActionContext& ctx) {
  // The event loop is called without m_lock held; the lock is then taken only to wake waiters.
  if (std::shared_ptr<EventLoopBackend> loop = eventLoop()) {
    loop->completeRunningTask("restore", ctx.request["running_task_id"].asInteger(),
                              ctx.request["status"].asString());
  }
  std::lock_guard<std::mutex> guard(m_lock);
  m_changed.notify_all();
  return HandlerResult::kAnswer;
}

}  // namespace testserver
