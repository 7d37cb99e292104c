/*
 * Builds the auth step's requests and status contents from an event's parameters and reads the
 * server's answers. It also moves settings and the certificate pin into and out of the connection
 * holder. requestOnHolder sends a request over the holder's encrypted connection, stamped with the
 * state's token and the connection's cb_id. Besides the answer, it reports the certificate
 * signature the server showed. currentPin and installSettings read and replace the holder's pin,
 * so a pin survives a change of settings only when it is passed back in.
 */
#include "warden/events/auth_requests.h"

#include "common/base/proto_error.h"
#include "common/stream/stream.h"
#include "warden/connection/connection.h"
#include "warden/connection/connection_holder.h"
#include "warden/connection/protocol_client.h"
#include "warden/control/server_version.h"
#include "warden/device/device_info.h"
#include "warden/log/hide_secrets.h"
#include "warden/log/log.h"
#include "warden/state/service_state.h"

namespace auth_requests {
namespace {

// Tag under which this file's own log lines are written.
constexpr const char kComponent[] = "default_component";
// The exchange itself is logged like every other server request.
constexpr const char kRequesterComponent[] = "server_requester";

// Both the version check and readServerVersion read the answer's "server"."package_version"
// through this helper.
const PObject& packageVersion(const PObject& answer) { return answer["server"]["package_version"]; }

void addDeviceMembers(PObject& request) {
  request["device_uuid"] = ServiceState::getInstance().getDeviceUuid();
  request["host_name"] = getComputerName();
  request["os_name"] = DeviceInfo::getInstance().getOsFullName();
}

}  // namespace

// Only an integer counts: a port sent as the string "443" gives 0.
int32_t portParam(const PObject& params) {
  const PObject& port = params["port"];
  return port.isInteger() ? port.asInt32() : 0;
}

ProxySetting proxyFromParams(const PObject& params) {
  ProxySetting proxy;
  proxy.use_proxy = params["use_proxy"].asBool();
  proxy.use_sys_proxy = params["use_sys_proxy"].asBool();
  proxy.active_auth = params["active_auth"].asBool();
  proxy.proxy_ip = params["proxy_ip"].asString();
  const PObject& port = params["proxy_port"];
  proxy.proxy_port = port.isInteger() ? port.asUInt16() : 0;
  proxy.user_name = params["proxy_username"].asString();
  proxy.password = params["proxy_password"].asString();
  proxy.host = params["proxy_host"].asString();
  proxy.domain = params["proxy_domain"].asString();
  // Any proxy auth type in the event is ignored.
  proxy.auth_type = 0;
  return proxy;
}

PObject passwordLoginRequest(const PObject& params) {
  PObject request;
  request["action"] = "auth";
  request["username"] = params["username"];
  request["password"] = params["password"];
  request["otp"] = params["otp"];
  // Password and token logins both identify the device the same way.
  addDeviceMembers(request);
  return request;
}

PObject tokenLoginRequest(const PObject& params) {
  PObject request;
  request["action"] = "auth";
  request["username"] = params["username"];
  addDeviceMembers(request);
  return request;
}

PObject errorContent(int code) {
  PObject content;
  content["error"]["code"] = code;
  return content;
}

// Example: an error answer whose package_version has "build" is still checked. If the check fails,
// the server's code is overwritten while its reason stays.
void checkLoginAnswerVersion(PObject& answer) {
  const PObject& reply = answer;
  const bool names_build = packageVersion(reply).hasMember("build");
  // A refusal that does not name the build returns unchanged, so its own code reaches the user.
  if (reply.hasMember("error") && !names_build) return;
  if (checkServerVersion(packageVersion(reply)["build"].asString()) != 0) {
    answer["error"]["code"] = static_cast<int>(SPROTO_ERR_VERSION_TOO_HIGH);
  }
}

void readServerVersion(const PObject& answer, ConnectionSetting::Version* version) {
  const PObject& package = packageVersion(answer);
  version->major = package["major"].asInt32();
  version->minor = package["minor"].asInt32();
  version->mini = package["mini"].asInt32();
  // The build number is read as an integer, while the version check reads the same member as a
  // string.
  version->build_number = package["build"].asInt32();
}

void logAuthFailed(const PObject& answer) {
  const PObject& error = answer["error"];
  WLOG_ERROR(kComponent, "Auth failed (%d: '%s')\n", error["code"].asInt32(), error["reason"].asString().c_str());
}

void logRequestFailed(const PObject& request) {
  WLOG_ERROR(kComponent, "Failed to request '%s'\n", hidePasswordAndOtp(request).c_str());
}

std::string currentPin() {
  Connection connection;
  // When the holder has no encrypted connection to copy, the result is the empty pin.
  if (!ConnectionHolder::getInstance().copyEncrypted(connection)) return std::string();
  return connection.pinnedSignature();
}

void installSettings(const ConnectionSetting& connection, const ProxySetting& proxy, const std::string& pin) {
  ConnectionHolder::getInstance().setSettings(connection, proxy, TunnelSetting(), pin);
}

int requestOnHolder(PObject& request, PObject& answer, int timeout, std::string* peer_signature) {
  // Both outputs are cleared first, so a failed request leaves them empty.
  answer.clear();
  peer_signature->clear();
  Connection connection;  // without a pool every request fails
  // The copy's result is ignored; an empty connection makes the request below fail.
  ConnectionHolder::getInstance().copyEncrypted(connection);

  ServiceState& state = ServiceState::getInstance();
  AgentIdentity identity;
  // The token comes from the agent state, while the cb_id comes from the copied connection's
  // settings.
  identity.token = state.getToken();
  identity.cb_id = connection.settings().cb_id;
  ProtocolClient::addAgentInfo(identity, request);

  WLOG_INFO(kRequesterComponent, "send request '%s'\n", hidePasswordAndOtp(request).c_str());
  PStream stream;
  ProtocolClient client(&stream, connection, state.stopFlagPointer(), state.stopFlagPointer());
  const int rc = client.request(request, answer, timeout);
  // Any nonzero result marks the agent disconnected and is returned as it is.
  if (rc != 0) {
    state.setDisconnected(true);
    return rc;
  }
  WLOG_INFO(kRequesterComponent, "get response '%s'\n", hidePasswordAndOtp(answer).c_str());
  *peer_signature = client.peerSignature();
  return 0;
}

}  // namespace auth_requests
