#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/value/pobject.h"
#include "warden/events/base/async_handler.h"

// The heartbeat loop of the unique "routine" event, which the agent queues whenever it has
// (re)connected. It keeps its worker while the service runs and the server accepts the agent:
// a heartbeat, then (good) the follow-up loops and the host-name report, or (bad) the server
// error's consequences (a code without one is a bad heartbeat; only the codes that hand the
// agent over to a new login or a self-update end the loop) and every third cycle a connection
// test, then a pause of 3 s per cycle
// since the last good heartbeat, at most 300 s, spread by up to a fifth either way. The first
// good heartbeat after failures cuts the long poll and ends the activity reports' pause
// (WorkerSignals::notifyLinkBack), so a poll left on a connection that went silent is asked
// again at once, and waiting entries go out. Status slot 0 shows SS_ERROR while the
// server cannot be reached or rejects the agent, and the running work again afterwards.
class RoutineHandler : public AsyncHandler {
 public:
  static constexpr int kRequestTimeoutSeconds = 10;
  static constexpr int kPauseStepSeconds = 3;
  static constexpr int kMaxPauseSeconds = 300;
  // Every this many cycles without a good heartbeat a connection test is queued.
  static constexpr int kTestConnectionEvery = 3;

  // Waits out the pause between two heartbeats, in seconds; returns early once the service
  // is stopping.
  using Pause = std::function<void(int seconds)>;

  // Sleeps the pause spread at random (spreadPause), in steps of at most a second, each after
  // a look at the stop flag.
  RoutineHandler();
  // Tests drive the pauses themselves.
  explicit RoutineHandler(Pause pause);

  // The loop; always 0.
  int handle(const Event& event) override;

  // A pause of `seconds` spread by growing_wait::kSpread times `jitter` (in [-1, 1]), so agents
  // that lost the server together do not come back together.
  static std::chrono::milliseconds spreadPause(int seconds, double jitter);

  // One heartbeat: 1 good, 0 bad (the loop goes on), -1 the loop ends.
  int heartbeat();
  // What an answer with "error" means: 1, 0 or -1 as heartbeat().
  int handleHeartbeatError(const PObject& answer);
  // Whether `list` differs as a set of texts from the addresses last reported; sorts both.
  bool isIpListChanged(std::vector<std::string>& list);

 private:
  void abortRunningTasks();
  void reportAuthError(int code);
  void queueFollowUpEvents();
  void queryServerInfo();
  void updateDeviceInfo();
  void restoreWorkStatus();

  Pause pause_;
  std::vector<std::string> ip_list_;  // the host's addresses as last reported, sorted
  std::string reported_name_;         // the computer name last reported
  int failure_count_ = 1;             // 1 after a good heartbeat, +1 per cycle without one
  uint64_t seq_ = 0;                  // the queue's seq of the event this loop runs for
};
