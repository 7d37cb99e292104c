/*
 * Carries out the agent's self-update through one handler object. handle stores the optional
 * heartbeat seq in resume_heartbeat_ and dispatches on the subaction. startUpdate checks the
 * pinned connection, makes a private folder under the temporary folder, downloads into it, renames
 * the package from the server's version, reports the download and launches the installer. Every
 * failure after handle goes through failUpdate, which removes the folder, records the failure with
 * SelfUpdatePacing and sends or queues a finish. Both success and failure end in resumeHeartbeat.
 * Pauses take their time and randomness from the Hooks.
 */
#include "warden/events/update_agent_handler.h"

#include <errno.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "common/activity/log_type.h"
#include "platform/installer/installer.h"
#include "platform/files/move_file.h"
#include "platform/installer/private_folder.h"
#include "warden/connection/connection.h"
#include "warden/connection/connection_holder.h"
#include "warden/connection/server_requester.h"
#include "warden/control/activity_log.h"
#include "warden/events/update_agent_events.h"
#include "warden/events/update_agent_package.h"
#include "warden/events/self_update_pacing.h"
#include "warden/log/hide_secrets.h"
#include "warden/log/log.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"

namespace {

constexpr char kComponent[] = "default_component";
constexpr char kAction[] = "download_installer";

// Uses rand() and a real thread sleep. The default constructor takes this whole, and the other
// constructor uses it to fill any hook left empty.
UpdateAgentHandler::Hooks defaultHooks() {
  UpdateAgentHandler::Hooks hooks;
  hooks.random = [] { return rand(); };
  hooks.sleep_ms = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  return hooks;
}

// Every request here shares the download_installer action and differs only in its subaction.
PObject installerRequest(const char* subaction) {
  PObject request;
  request["action"] = kAction;
  request["subaction"] = subaction;
  return request;
}

// Once the loop's own event `seq` is gone: while it is in process the queue would refuse the
// new one.
void queueHeartbeat(uint64_t seq) {
  EventList::getInstance().waitUntilGone(seq);
  Event event;
  event.action = "routine";
  event.retry = true;
  event.unique = true;
  EventList::getInstance().push(event);
  WorkerSignals::getInstance().notifyEventQueued();
}

bool serverIsPinned() {
  Connection connection;
  // Counts as not pinned when no encrypted connection can be copied, or when its pinned signature
  // is empty.
  return ConnectionHolder::getInstance().copyEncrypted(connection) && !connection.pinnedSignature().empty();
}

}  // namespace

UpdateAgentHandler::UpdateAgentHandler() : hooks_(defaultHooks()) {}

// Empty hooks fall back one by one, so a caller may replace only sleep_ms and keep rand().
UpdateAgentHandler::UpdateAgentHandler(Hooks hooks) : hooks_(std::move(hooks)) {
  const Hooks defaults = defaultHooks();
  if (!hooks_.random) hooks_.random = defaults.random;
  if (!hooks_.sleep_ms) hooks_.sleep_ms = defaults.sleep_ms;
}

int UpdateAgentHandler::handle(const Event& event) {
  WLOG_INFO(kComponent, "AsyncWorker (%d): UpdateAgentHandler\n", workerId());
  // Cleared first so that a seq from an earlier event handled by this object never carries over
  // into this one.
  resume_heartbeat_.reset();
  if (event.params.hasMember(kUpdateAgentResumeHeartbeat)) {
    resume_heartbeat_ = static_cast<uint64_t>(event.params[kUpdateAgentResumeHeartbeat].asUInt64());
  }
  const std::string subaction = event.params["subaction"].asString();
  if (subaction == kUpdateAgentFinish) return finishUpdate();
  if (subaction == kUpdateAgentStart) return startUpdate();
  return -1;
}

int UpdateAgentHandler::finishUpdate() {
  PObject request = installerRequest("finish_update");
  PObject response;
  ServerRequester::Options options;
  options.timeout = kRequestTimeoutSeconds;
  // Runs as the handler of a finish event and also directly from failUpdate, which ignores this
  // result.
  if (ServerRequester::request(options, request, response) != 0) {
    WLOG_ERROR(kComponent, "Failed to request server for finish update\n");
    return -1;
  }
  return 0;
}

int UpdateAgentHandler::startUpdate() {
  // Checked before any folder exists, so failUpdate gets an empty folder and removes nothing.
  if (!serverIsPinned()) {
    WLOG_ERROR(kComponent, "Refusing to update from a server whose certificate is not pinned\n");
    return failUpdate(std::string());
  }
  std::string temp;
  if (platform::TempFolder(&temp) != 0) {
    WLOG_ERROR(kComponent, "Failed to get temp path\n");
    return failUpdate(std::string());
  }
  // TempFolder may report success and still give no path; that is treated like its failure.
  if (temp.empty()) {
    WLOG_ERROR(kComponent, "Failed to get utf8 temp path\n");
    return failUpdate(std::string());
  }
  std::string folder;
  if (platform::MakePrivateFolder(temp, kFolderPrefix, &folder) != 0) {
    // errno is read at once, before the logging call can change it.
    const int error = errno;
    WLOG_ERROR(kComponent, "Failed to create a private folder in %s (rc: %d)\n", temp.c_str(), error);
    return failUpdate(std::string());
  }

  PObject response;
  // From here on the folder exists, so every failure passes it for removal.
  if (!downloadPackage(folder, response)) return failUpdate(folder);

  const PObject& answer = response;
  const PObject& data = answer["file"]["data"];
  const std::string received = data.asBinary().path;
  // The file must lie directly in this attempt's folder. With folder /tmp/f, /tmp/f/p passes, but
  // /tmp/f/a/p and /tmp/fx/p are refused.
  if (!data.isBinary() || !isDirectlyInside(received, folder)) {
    WLOG_ERROR(kComponent, "The download installer answer carries no package\n");
    return failUpdate(folder);
  }
  std::string name;
  const PObject& version = answer["server"]["package_version"];
  if (!updatePackageFileName(version, kArch, &name)) {
    WLOG_ERROR(kComponent, "Refusing the package version %s\n", hidePasswordAndOtp(version).c_str());
    return failUpdate(folder);
  }
  // When the rename fails, the installer runs from the received path and the attempt goes on.
  const std::string package = placeUpdatePackage(received, folder + "/" + name, folder);

  PObject done_request = installerRequest("finish_download");
  PObject done_answer;
  // The server hears of the finished download before the installer starts. If that report fails,
  // the folder and package are removed and nothing is launched.
  if (ServerRequester::requestWithTimeout(done_request, done_answer, kRequestTimeoutSeconds) != 0) {
    WLOG_ERROR(kComponent, "Failed to request download installer done request\n");
    return failUpdate(folder);
  }
  // On success the folder is kept, since the installer still runs from it.
  if (createInstallProcess(package) >= 0) {
    SelfUpdatePacing::instance().started();
    resumeHeartbeat();
    return 0;
  }
  WLOG_ERROR(kComponent, "Failed to create install process\n");
  return failUpdate(folder);
}

// Each request is preceded by a stop check. A failed request is asked again at once with no pause;
// only "delay" answers wait.
bool UpdateAgentHandler::downloadPackage(const std::string& folder, PObject& response) {
  ServiceState& state = ServiceState::getInstance();
  PObject request = installerRequest("start_download");
  request["os_type"] = kOsType;
  request["arch"] = kArch;
  ServerRequester::Options options;
  options.download_dir = folder + "/";
  options.timeout = kRequestTimeoutSeconds;

  int delay = 0;
  int failures = 0;
  for (;;) {
    if (state.isStopping()) return false;
    if (ServerRequester::request(options, request, response) != 0) {
      WLOG_ERROR(kComponent, "Failed to request server with %s\n", hidePasswordAndOtp(request).c_str());
      // failures counts earlier failures in this run. The eleventh failure in a row finds it at 10
      // and gives up.
      if (failures == kMaxRetriedRequests) return false;
      ++failures;
      continue;
    }
    // Any answer without "delay" is taken as the package; startUpdate checks what it carries.
    if (!static_cast<const PObject&>(response).hasMember("delay")) return true;
    // The cast to unsigned keeps the remainder in 0..4 even if a hook returns a negative number.
    const int jitter = static_cast<int>(static_cast<unsigned>(hooks_.random()) % kDelayJitterRange);
    // Example: jitter values 3, 4 and 1 give pauses 3, 3+6=10 and 1+20=21 s. The doubling reaches
    // the 300 s cap after a few rounds.
    delay = std::min(jitter + 2 * delay, kMaxDelaySeconds);
    WLOG_INFO(kComponent, "Auto updating download installer need delay %d\n", delay);
    if (!pause(delay)) return false;
    // A delay answer ends the run of failures, so the failure count starts again from zero.
    failures = 0;
  }
}

// Each step sleeps kPauseStepMilliseconds, so a stop is noticed within one step. pause(0) returns
// true at once.
bool UpdateAgentHandler::pause(int seconds) {
  ServiceState& state = ServiceState::getInstance();
  for (int step = 0; step < seconds; ++step) {
    if (state.isStopping()) return false;
    hooks_.sleep_ms(kPauseStepMilliseconds);
  }
  return true;
}

int UpdateAgentHandler::createInstallProcess(const std::string& package) {
  int error = 0;
  // On failure only the package file is deleted here; failUpdate removes its folder afterwards.
  if (platform::StartInstaller(package, &error) == 0) return 0;
  WLOG_ERROR(kComponent, "Failed to create install process (rc: %d)\n", error);
  platform::DeleteFile(package);
  return -1;
}

void UpdateAgentHandler::resumeHeartbeat() {
  // The heartbeat loop that ended to leave its worker to this attempt starts again, whatever the
  // attempt came to: an installer that does not replace the agent must not leave it deaf either.
  if (!resume_heartbeat_) return;
  const uint64_t seq = *resume_heartbeat_;
  // Reset before queueing, so a second call for the same event queues nothing.
  resume_heartbeat_.reset();
  queueHeartbeat(seq);
}

int UpdateAgentHandler::failUpdate(const std::string& folder) {
  // Nothing in the attempt's folder is of use once the installer did not start.
  if (!folder.empty()) platform::RemovePrivateFolder(folder);
  // Said once for a run of failed attempts; the later ones, minutes apart, only in passing.
  bool first = false;
  // SelfUpdatePacing reports the wait and whether this failure opens a run. duration_cast
  // truncates the wait to whole seconds.
  const auto pause = std::chrono::duration_cast<std::chrono::seconds>(SelfUpdatePacing::instance().failed(&first));
  if (first) {
    // The activity entry is written only for the first failure of a run.
    addActivityLog(velmhbx::PC_UPDATE_AGENT_ERROR, std::string(), false);
    WLOG_ERROR(kComponent, "The self-update failed; it is tried again in %lld s at the earliest\n",
               static_cast<long long>(pause.count()));
  } else {
    WLOG_INFO(kComponent, "The self-update failed again; it is tried again in %lld s at the earliest\n",
              static_cast<long long>(pause.count()));
  }
  // While the heartbeat's unique start is being handled the queue refuses every other
  // "update_agent" event, so the server is told here and now instead.
  if (!queueUpdateAgentEvent(kUpdateAgentFinish, false)) finishUpdate();
  // The heartbeat resumes only after the finish has been sent or queued.
  resumeHeartbeat();
  return -1;
}
