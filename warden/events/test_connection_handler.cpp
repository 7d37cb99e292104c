#include "warden/events/test_connection_handler.h"

#include <string>

#include "warden/connection/connection.h"
#include "warden/connection/connection_holder.h"
#include "warden/control/test_connection.h"
#include "warden/db/system_db.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "default_component";

}  // namespace

int TestConnectionHandler::handle(const Event& /*event*/) {
  WLOG_INFO(kComponent, "AsyncWorker (%d): TestConnectionHandler\n", workerId());

  // The copy carries the pinned server certificate along with the records, so the rebuilt
  // connections keep authenticating the server.
  Connection current;
  if (!ConnectionHolder::getInstance().copyEncrypted(current)) {
    WLOG_ERROR(kComponent, "Failed to get connection information\n");
    return -1;
  }
  ConnectionSetting setting = current.settings();
  const ProxySetting proxy = current.proxy();
  const TunnelSetting tunnel = current.tunnel();
  const std::string pin = current.pinnedSignature();
  current = Connection();  // the search does not hold on to the pool

  const std::string old_ip = setting.server_ip;
  if (TestConnection(setting, proxy, pin) != 0) {
    WLOG_ERROR(kComponent, "Failed to test connection\n");
    return 0;
  }
  // A changed port alone is not stored.
  if (setting.server_ip == old_ip) return 0;

  if (SystemDB::instance().updateConnection(setting, proxy) != 0) {
    WLOG_ERROR(kComponent, "Failed to update connection table\n");
    return -1;
  }
  ConnectionHolder::getInstance().setSettings(setting, proxy, tunnel, pin);
  WLOG_INFO(kComponent, "Update connection with new ip: %s\n", setting.server_ip.c_str());
  return 0;
}
