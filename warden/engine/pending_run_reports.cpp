#include "warden/engine/pending_run_reports.h"

#include <utility>

#include "warden/connection/busy_answer.h"
#include "warden/connection/server_requester.h"
#include "warden/log/log.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace {

constexpr char kComponent[] = "running_task_report";

std::string subactionOf(const PObject& request) { return request["subaction"].asString(); }

}  // namespace

PendingRunReports::PendingRunReports(ServiceState& state, RunningTaskList& tasks, Clock clock)
    : state_(state), tasks_(tasks), clock_(std::move(clock)) {}

PendingRunReports& PendingRunReports::instance() {
  static PendingRunReports reports(ServiceState::getInstance(), RunningTaskList::getInstance(),
                                   [] { return std::chrono::steady_clock::now(); });
  return reports;
}

void PendingRunReports::keep(uint64_t running_task_id, const PObject& request) {
  std::lock_guard<std::mutex> guard(lock_);
  Report& report = reports_[running_task_id];
  report.request = request;
  report.waits.reset();
  report.due = clock_() + report.waits.next();
}

bool PendingRunReports::holds(uint64_t running_task_id) const {
  std::lock_guard<std::mutex> guard(lock_);
  return reports_.count(running_task_id) != 0;
}

size_t PendingRunReports::size() const {
  std::lock_guard<std::mutex> guard(lock_);
  return reports_.size();
}

void PendingRunReports::clear() {
  std::lock_guard<std::mutex> guard(lock_);
  reports_.clear();
}

bool PendingRunReports::linkUp() const {
  return !state_.isDisconnected() && !state_.isStopping() && !state_.isRunningTaskAborted();
}

size_t PendingRunReports::sendDue() {
  size_t taken = 0;
  // Each report at most once a call: one the server did not take is due again only later.
  for (const auto& [id, request] : dueReports()) {
    if (!linkUp()) break;
    PObject sent = request;
    PObject answer;
    // A server that says it is busy (or fails inside) has not taken it either.
    if (ServerRequester::requestWithTimeout(sent, answer, ServerRequester::kDefaultTimeout) != 0 ||
        isBusyAnswer(answer)) {
      notTaken(id);
      continue;
    }
    delivered(id, request, answer);
    ++taken;
  }
  return taken;
}

std::vector<std::pair<uint64_t, PObject>> PendingRunReports::dueReports() const {
  std::vector<std::pair<uint64_t, PObject>> due;
  if (!linkUp()) return due;
  std::lock_guard<std::mutex> guard(lock_);
  const auto now = clock_();
  for (const auto& [id, report] : reports_) {
    if (report.due <= now) due.emplace_back(id, report.request);
  }
  return due;
}

void PendingRunReports::notTaken(uint64_t id) {
  std::lock_guard<std::mutex> guard(lock_);
  auto it = reports_.find(id);
  if (it == reports_.end()) return;
  // Counted from the end of the exchange, which may have waited for its deadline.
  it->second.due = clock_() + it->second.waits.next();
}

void PendingRunReports::delivered(uint64_t id, const PObject& request, const PObject& answer) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    reports_.erase(id);
  }
  // The run is over and the server has its end: it must not be run again while a stale list
  // still names it.
  tasks_.remove(id);
  const std::string subaction = subactionOf(request);
  if (answer.isMap() && answer.hasMember("error")) {
    WLOG_ERROR(kComponent, "Run %llu: the server took its '%s' after the link came back, answering '%s'\n",
               static_cast<unsigned long long>(id), subaction.c_str(), answer["error"].toString().c_str());
    return;
  }
  WLOG_INFO(kComponent, "Run %llu: the server took its '%s' after the link came back\n",
            static_cast<unsigned long long>(id), subaction.c_str());
}
