#include "warden/engine/run_report.h"

#include <chrono>
#include <string>
#include <thread>

#include "warden/connection/busy_answer.h"
#include "warden/connection/server_requester.h"
#include "warden/engine/pending_run_reports.h"
#include "warden/engine/run_stop_check.h"
#include "warden/log/log.h"
#include "warden/state/growing_wait.h"

namespace {

constexpr char kComponent[] = "running_task_report";
constexpr std::chrono::seconds kFirstWait{1};
// The pause is cut into steps this long, each after a look at whether the run must stop.
constexpr std::chrono::milliseconds kPauseStep{250};

// Waits out `wait`; false when the run must stop first.
bool pauseUnlessStopped(std::chrono::milliseconds wait, const RunStopCheck& stop) {
  const auto until = std::chrono::steady_clock::now() + wait;
  while (std::chrono::steady_clock::now() < until) {
    if (stop.shouldStop()) return false;
    std::this_thread::sleep_for(kPauseStep);
  }
  return !stop.shouldStop();
}

// Tries until the server has it, at most `tries` times (0: no limit). 0, -1 once the run may no
// longer report, or kRunReportKept when the tries are spent.
int sendTrying(PObject& request, PObject& answer, const RunStopCheck& stop, int tries) {
  GrowingWait waits{kFirstWait};
  bool said = false;
  for (int tried = 1;; ++tried) {
    const bool answered = ServerRequester::requestWithTimeout(request, answer, ServerRequester::kDefaultTimeout) == 0;
    // A server that says it is busy (or fails inside) has not taken the report either.
    if (answered && !isBusyAnswer(answer)) return 0;
    if (!said) {
      const std::string cause = answered ? " (it answered '" + answer.toString() + "')" : std::string();
      WLOG_ERROR(kComponent,
                 "The server did not take the run's '%s'%s: sent again alone after a pause, longer each time, "
                 "while the run may still report\n",
                 static_cast<const PObject&>(request)["subaction"].asString().c_str(), cause.c_str());
      said = true;
    }
    if (tries > 0 && tried >= tries) return kRunReportKept;
    if (!pauseUnlessStopped(waits.next(), stop)) return -1;
  }
}

}  // namespace

int sendRunReport(PObject& request, PObject& answer, const RunStopCheck& stop) {
  return sendTrying(request, answer, stop, 0);
}

int sendEndReport(uint64_t running_task_id, PObject& request, PObject& answer, const RunStopCheck& stop,
                  const PObject& done_ids) {
  PendingRunReports& pending = PendingRunReports::instance();
  // On disk before the run counts as finished: after a stop or a crash from here on the next
  // start sends this end, and the run is not run again.
  pending.store(running_task_id, request, done_ids);
  // Done ids the server did not take in their own wait go with the end, first, once it can.
  const int result =
      done_ids.isNull() ? sendTrying(request, answer, stop, kEndReportTriesInPlace) : kRunReportKept;
  if (result == 0) pending.forget(running_task_id);
  // A run the server dropped, or whose runs were aborted, owes no end; a stopping service keeps
  // it for its next start.
  if (result < 0 && !stop.serviceStops()) pending.forget(running_task_id);
  if (result != kRunReportKept) return result;
  answer = PObject();
  pending.hold(running_task_id, request, done_ids);
  return kRunReportKept;
}
