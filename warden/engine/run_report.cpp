#include "warden/engine/run_report.h"

#include <chrono>
#include <string>
#include <thread>

#include "warden/connection/busy_answer.h"
#include "warden/connection/server_requester.h"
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

}  // namespace

int sendRunReport(PObject& request, PObject& answer, const RunStopCheck& stop) {
  GrowingWait waits{kFirstWait};
  bool said = false;
  for (;;) {
    const bool answered = ServerRequester::requestWithTimeout(request, answer, ServerRequester::kDefaultTimeout) == 0;
    // A server that says it is busy (or fails inside) has not taken the report either.
    if (answered && !isBusyAnswer(answer)) return 0;
    const std::chrono::milliseconds wait = waits.next();
    if (!said) {
      const std::string cause = answered ? " (it answered '" + answer.toString() + "')" : std::string();
      WLOG_ERROR(kComponent,
                 "The server did not take the run's '%s'%s: sent again alone after a pause, longer each time, "
                 "while the run may still report\n",
                 static_cast<const PObject&>(request)["subaction"].asString().c_str(), cause.c_str());
      said = true;
    }
    if (!pauseUnlessStopped(wait, stop)) return -1;
  }
}
