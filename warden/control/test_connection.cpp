/*
 * Searches with a ConnectionFinder for a reachable, certificate-pinned address of the named
 * server, optionally through the proxy. On success it writes the address that answered back into
 * conn.
 */
#include "warden/control/test_connection.h"

#include <memory>

#include "warden/connection/aborter.h"
#include "warden/connection/connection_finder.h"
#include "warden/log/log.h"
#include "warden/state/service_state.h"

namespace {
constexpr const char kComponent[] = "default_component";
}  // namespace

int TestConnection(ConnectionSetting& conn, const ProxySetting& proxy, const std::string& pinned_signature) {
  // The aborter watches the service stop flag, so raising that flag ends a search that is in
  // progress.
  FlagAborter aborter(ServiceState::getInstance().stopFlagPointer());
  ConnectionFinder finder;
  finder.setAborter(&aborter);
  finder.setPin(conn.cb_id, pinned_signature);
  const ProxySetting* through = proxy.use_proxy ? &proxy : nullptr;
  finder.addDefaultStages(conn.server_name, through);
  // Proxied stages are added first and are therefore tried first; a proxy with an empty address
  // gets no direct fallback.
  if (through != nullptr && !proxy.proxy_ip.empty()) {
    // Direct attempts follow the proxied ones.
    finder.addDefaultStages(conn.server_name, nullptr);
  }
  if (finder.run() != 0) {
    WLOG_ERROR(kComponent, "TestConnection: Fail to FindConnection '%s'\n",
               finder.resultMessage().c_str());
    return -1;
  }
  conn.server_ip = finder.found().host;
  conn.server_port = finder.found().port;
  return 0;
}
