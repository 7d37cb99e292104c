#include "warden/engine/pending_run_reports.h"

#include <utility>

#include "common/json/pobject_json.h"
#include "warden/connection/busy_answer.h"
#include "warden/connection/server_requester.h"
#include "warden/db/busy_wait.h"
#include "warden/db/system_db.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace {

constexpr char kComponent[] = "running_task_report";
// A database that another program holds locked must not hold a run's end or the worker: a write
// of an end waits this long for the lock, then fails and is said (the end is then held in
// memory only, as the run goes on).
constexpr std::chrono::seconds kDatabaseWait{5};

std::string subactionOf(const PObject& request) { return request["subaction"].asString(); }

// A request as the database keeps it: JSON text, every integer as it travels (a 64-bit value
// with its top bit set is written negative and read back bit for bit); "" for none.
std::string requestText(const PObject& request) {
  return request.isNull() ? std::string() : json_text::styled(pobject_json::toJson(request));
}

bool readRequest(const std::string& text, PObject* request) {
  if (text.empty()) return true;
  Json::Value json;
  std::string error;
  return json_text::parse(text, &json) && json.isObject() && pobject_json::toPObject(json, *request, error);
}

// A server that says it is busy (or fails inside) has not taken the request.
bool takenBy(const PObject& request, PObject& answer) {
  PObject sent = request;
  return ServerRequester::requestWithTimeout(sent, answer, ServerRequester::kDefaultTimeout) == 0 &&
         !isBusyAnswer(answer);
}

}  // namespace

PendingRunReports::PendingRunReports(ServiceState& state, RunningTaskList& tasks, SystemDB& db, Clock clock)
    : state_(state), tasks_(tasks), db_(db), clock_(std::move(clock)) {}

PendingRunReports& PendingRunReports::instance() {
  static PendingRunReports reports(ServiceState::getInstance(), RunningTaskList::getInstance(), SystemDB::instance(),
                                   [] { return std::chrono::steady_clock::now(); });
  return reports;
}

int PendingRunReports::store(uint64_t running_task_id, const PObject& end_report, const PObject& done_ids) {
  KeptRunEnd end;
  end.running_task_id = running_task_id;
  end.end_report = requestText(end_report);
  end.done_ids = requestText(done_ids);
  const busy_wait::Patience patience(kDatabaseWait);
  return db_.keepRunEnd(end);
}

void PendingRunReports::forget(uint64_t running_task_id) {
  const busy_wait::Patience patience(kDatabaseWait);
  db_.removeRunEnd(running_task_id);
}

void PendingRunReports::hold(uint64_t running_task_id, const PObject& end_report, const PObject& done_ids) {
  std::lock_guard<std::mutex> guard(lock_);
  Report& report = reports_[running_task_id];
  report.end_report = end_report;
  report.done_ids = done_ids;
  report.waits.reset();
  report.due = clock_() + report.waits.next();
}

int PendingRunReports::keep(uint64_t running_task_id, const PObject& end_report, const PObject& done_ids) {
  const int stored = store(running_task_id, end_report, done_ids);
  hold(running_task_id, end_report, done_ids);
  return stored;
}

size_t PendingRunReports::load() {
  std::vector<KeptRunEnd> ends;
  if (db_.getRunEnds(&ends) != 0) return 0;
  size_t loaded = 0;
  for (const KeptRunEnd& end : ends) {
    const auto id = static_cast<unsigned long long>(end.running_task_id);
    PObject end_report;
    PObject done_ids;
    if (end.end_report.empty() || !readRequest(end.end_report, &end_report) || !readRequest(end.done_ids, &done_ids)) {
      WLOG_ERROR(kComponent, "Run %llu: its kept end cannot be read; it stays in '%s' and is not sent\n", id,
                 db_.path().c_str());
      continue;
    }
    hold(end.running_task_id, end_report, done_ids);
    const bool with_ids = !done_ids.isNull();
    WLOG_WARNING(kComponent,
                 "Run %llu: its '%s'%s, kept before this start, %s for the server; the run is not run again\n", id, subactionOf(end_report).c_str(), with_ids ? " and its done ids" : "", with_ids ? "wait" : "waits");
    ++loaded;
  }
  return loaded;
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
  // Each end at most once a call: one the server did not take is due again only later.
  for (const Due& due : dueReports()) {
    if (!linkUp()) break;
    PObject answer;
    if ((!due.done_ids.isNull() && !sendDoneIds(due)) || !takenBy(due.end_report, answer)) {
      notTaken(due.id);
      continue;
    }
    delivered(due.id, due.end_report, answer);
    ++taken;
  }
  return taken;
}

std::vector<PendingRunReports::Due> PendingRunReports::dueReports() const {
  std::vector<Due> due;
  if (!linkUp()) return due;
  std::lock_guard<std::mutex> guard(lock_);
  const auto now = clock_();
  for (const auto& [id, report] : reports_) {
    if (report.due <= now) due.push_back(Due{id, report.end_report, report.done_ids});
  }
  return due;
}

bool PendingRunReports::sendDoneIds(const Due& due) {
  PObject answer;
  if (!takenBy(due.done_ids, answer)) return false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = reports_.find(due.id);
    if (it != reports_.end()) it->second.done_ids = PObject();
  }
  // The end alone is owed now: a restart sends the done ids no second time.
  store(due.id, due.end_report);
  WLOG_INFO(kComponent, "Run %llu: the server took its done ids after the link came back\n",
            static_cast<unsigned long long>(due.id));
  return true;
}

void PendingRunReports::notTaken(uint64_t id) {
  std::lock_guard<std::mutex> guard(lock_);
  auto it = reports_.find(id);
  if (it == reports_.end()) return;
  // Counted from the end of the exchange, which may have waited for its deadline.
  it->second.due = clock_() + it->second.waits.next();
}

void PendingRunReports::delivered(uint64_t id, const PObject& request, const PObject& answer) {
  forget(id);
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
