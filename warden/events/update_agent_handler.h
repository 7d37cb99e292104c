#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "warden/events/base/async_handler.h"

// The handler of "update_agent" events: the self-update. "start" downloads the installer
// package from the server into a private folder of its own under the temporary folder (asking
// again while the server says "delay"), names it after the new version, tells the server the
// download is over and starts the installer on it without waiting. Any failure leaves the
// activity entry PC_UPDATE_AGENT_ERROR and a "finish" event, which tells the server the attempt
// is over. Attempts are paced by SelfUpdatePacing; one the heartbeat loop ended for queues
// that loop again when it is over.
//
// A package is only taken from a server whose certificate is pinned: the installer runs with
// the service's rights, so the bytes must come from the authenticated server.
//
// Each start works in a folder of its own, so starts that run at the same time (a server event
// beside the heartbeat's) never share a package path.
class UpdateAgentHandler : public AsyncHandler {
 public:
  // The eleventh failed start-download request in a row gives the update up.
  static constexpr int kMaxRetriedRequests = 10;
  // After each "delay" answer the pause is the previous one doubled plus 0 to 4 s, at most 300 s.
  static constexpr int kDelayJitterRange = 5;
  static constexpr int kMaxDelaySeconds = 300;
  static constexpr int kPauseStepMilliseconds = 1000;
  static constexpr int kRequestTimeoutSeconds = 10;
  static constexpr char kOsType[] = "Windows";
  static constexpr char kArch[] = "x64";
  // Name prefix of the private folders in the temporary folder.
  static constexpr char kFolderPrefix[] = "harbrix-update-";

  // Where the pauses and their random part come from; tests replace them.
  struct Hooks {
    std::function<int()> random;           // non-negative, like rand()
    std::function<void(int)> sleep_ms;     // one pause step
  };

  UpdateAgentHandler();
  explicit UpdateAgentHandler(Hooks hooks);

  // params "subaction" "start" runs startUpdate, "finish" finishUpdate; any other: -1.
  int handle(const Event& event) override;

  // 0 when the installer was started, -1 after the failure steps.
  int startUpdate();
  // 0 when the server got the update-finished request, else -1.
  int finishUpdate();
  // Starts the installer on the package and does not wait. 0, or -1 with the package deleted.
  int createInstallProcess(const std::string& package);

 private:
  // Asks for the package until it arrives; false when the attempt is to be given up.
  bool downloadPackage(const std::string& folder, PObject& response);
  // Waits `seconds` in steps, looking at the stop flag before each; false on a stop.
  bool pause(int seconds);
  // Queues the heartbeat loop again when the event being handled ended it.
  void resumeHeartbeat();
  // The failure steps; removes the attempt's folder (when made). Always -1.
  int failUpdate(const std::string& folder);

  Hooks hooks_;
  // Set when the event being handled was left by the heartbeat loop: that loop's event seq.
  std::optional<uint64_t> resume_heartbeat_;
};
