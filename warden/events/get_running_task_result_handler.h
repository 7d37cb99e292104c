#pragma once

#include <string>

#include "warden/events/base/async_handler.h"

// The handler of "get_running_task_result" events (from the server, or queued after each
// (re)connection): asks the server about the oldest finished run, stores the last backup result
// that the desktop program shows and writes the run's outcome as an activity entry.
class GetRunningTaskResultHandler : public AsyncHandler {
 public:
  // resultLogType of a pair that has no activity code.
  static constexpr int kNoLogType = -1;

  // 0, or -1 when the exchange failed (the finished run is queued again) or the server answered
  // with an error.
  int handle(const Event& event) override;

  // The activity code of a run's outcome: the backup and restore codes of "complete",
  // "partial_success", "cancel" and "failure"; kNoLogType for any other pair.
  static int resultLogType(const std::string& job_action, const std::string& status);
};
