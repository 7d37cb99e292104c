/*
 * Asks the server for its portal link, sending the stored server address with its port stripped.
 * portalAddress normalises IP literals by parsing and printing them again, and cuts host names at
 * their last colon. When the server refuses, a second request ("query_server_info") checks whether
 * the stored address now answers with another cb_id, in which case the error code is replaced.
 */
#include "warden/gui/service_get_portal_link_handler.h"

#include <cstdint>
#include <cstdio>

#include "common/base/proto_error.h"
#include "common/kov/net.h"
#include "warden/connection/connection_holder.h"
#include "warden/connection/server_requester.h"
#include "warden/log/log.h"

namespace {

constexpr const char kComponent[] = "default_component";
constexpr int kIpv4Parts = 4;
constexpr int kIpv6Groups = 8;
// "[" eight groups of at most four digits with seven colons "]" and the end: 42 bytes.
constexpr size_t kAddressBuffer = 48;

}  // namespace

std::string ServiceGetPortalLinkHandler::portalAddress(const std::string& server_name) {
  char text[kAddressBuffer];
  int port = 0;
  uint32_t v4[kIpv4Parts];
  // The parsed port is discarded; only the address parts are printed back.
  if (kov::Net::ParseIPv4(server_name.c_str(), v4, &port) == 0) {
    std::snprintf(text, sizeof(text), "%u.%u.%u.%u", v4[0], v4[1], v4[2], v4[3]);
    return text;
  }
  uint32_t v6[kIpv6Groups];
  // Reached only when the name is not IPv4; groups print in hex without leading zeros.
  if (kov::Net::ParseIPv6(server_name.c_str(), v6, &port) == 0) {
    std::snprintf(text, sizeof(text), "[%x:%x:%x:%x:%x:%x:%x:%x]", v6[0], v6[1], v6[2], v6[3], v6[4], v6[5],
                  v6[6], v6[7]);
    return text;
  }
  // Example: "backup.local:6281" gives "backup.local"; a name with no colon comes back whole.
  const std::string::size_type colon = server_name.rfind(':');
  return colon == std::string::npos ? server_name : server_name.substr(0, colon);
}

int ServiceGetPortalLinkHandler::handle(const PObject& /*request*/, PObject& response) {
  ConnectionSetting connection;
  ProxySetting proxy;
  TunnelSetting tunnel;
  if (ConnectionHolder::getInstance().getSettings(connection, proxy, tunnel) != 0) {
    WLOG_ERROR(kComponent, "Failed to get connection info\n");
    return -1;
  }
  PObject request;
  request["action"] = "get_portal_link";
  request["address"] = portalAddress(connection.server_name);
  if (ServerRequester::requestWithTimeout(request, response, kRequestTimeout) != 0) {
    WLOG_ERROR(kComponent, "Failed to request server\n");
    response["error"]["code"] = static_cast<int>(SPROTO_ERR_CONNECTION);
    return -1;
  }
  // No "error" member means the server's answer already is the response.
  if (!static_cast<const PObject&>(response).hasMember("error")) return 0;

  PObject info_request;
  info_request["action"] = "query_server_info";
  PObject info;
  // If this query fails or the cb_id matches, the server's own error stays in the response; the
  // result is -1 in every case.
  if (ServerRequester::requestWithTimeout(info_request, info, kRequestTimeout) == 0 &&
      static_cast<const PObject&>(info)["cb_id"].asString() != connection.cb_id) {
    response["error"]["code"] = static_cast<int>(SPROTO_ERR_CONNECTION_CB_ID);
  }
  return -1;
}
