#include "warden/connection/server_requester.h"

#include <sys/stat.h>

#include "common/kov/abort_flag.h"
#include "common/stream/stream.h"
#include "warden/connection/connection.h"
#include "warden/connection/connection_holder.h"
#include "warden/connection/protocol_client.h"
#include "warden/log/hide_secrets.h"
#include "warden/log/log.h"
#include "warden/state/service_state.h"

namespace {

constexpr char kComponent[] = "server_requester";
constexpr mode_t kPrivateFolderMode = 0700;

// The frequent exchanges stay below the default log level.
bool isQuietAction(const std::string& action) { return action == "log_report" || action == "heart_beat"; }

// The masked text of a message, built only when its line will be written.
std::string logText(bool quiet, const PObject& message) {
  if (!Logger::IsNeedToLog(quiet ? Logger::L_DEBUG : Logger::L_INFO, kComponent)) return std::string();
  return hidePasswordAndOtp(message);
}

}  // namespace

int ServerRequester::request(const Options& options, PObject& request, PObject& response) {
  response.clear();
  Connection connection;  // stays without a pool when the holder has none: the request fails
  ConnectionHolder::getInstance().copyEncrypted(connection);

  ServiceState& state = ServiceState::getInstance();
  AgentIdentity identity;
  identity.token = state.getToken();
  identity.cb_id = connection.settings().cb_id;
  ProtocolClient::addAgentInfo(identity, request);

  PStream stream;
  const int* abort = options.abort != nullptr ? options.abort : state.stopFlagPointer();
  ProtocolClient client(&stream, connection, abort, abort);
  if (!options.download_dir.empty()) {
    ::mkdir(options.download_dir.c_str(), kPrivateFolderMode);
    stream.SetDefaultRecvLocation(options.download_dir);
  }

  const std::string action = static_cast<const PObject&>(request)["action"].asString();
  const bool quiet = isQuietAction(action);
  if (quiet) {
    WLOG_DEBUG(kComponent, "send request '%s'\n", logText(quiet, request).c_str());
  } else {
    WLOG_INFO(kComponent, "send request '%s'\n", logText(quiet, request).c_str());
  }

  // An answer that carries file data may take long while it moves; every other answer comes
  // whole within the time-out.
  const int rc = client.request(request, response, options.timeout, options.download_dir.empty());
  const bool aborted = state.isStopping() || kov::abortRequested(abort);
  if (rc < 0 && aborted) {
    WLOG_INFO(kComponent, "Request '%s' ended by the stop or its caller\n", hidePasswordAndOtp(request).c_str());
  } else if (rc < 0) {
    WLOG_ERROR(kComponent, "Failed to request '%s'\n", hidePasswordAndOtp(request).c_str());
  } else if (quiet) {
    WLOG_DEBUG(kComponent, "get response '%s'\n", logText(quiet, response).c_str());
  } else {
    WLOG_INFO(kComponent, "get response '%s'\n", logText(quiet, response).c_str());
  }
  // A poll its caller cut says nothing of the link; a stop's cut marks it as any failure does.
  const bool cut_by_caller = options.abort != nullptr && kov::abortRequested(options.abort) && !state.isStopping();
  if (rc != 0 && !cut_by_caller) state.setDisconnected(true);
  return rc;
}

int ServerRequester::requestWithTimeout(PObject& request, PObject& response, int timeout) {
  Options options;
  options.timeout = timeout;
  return ServerRequester::request(options, request, response);
}
