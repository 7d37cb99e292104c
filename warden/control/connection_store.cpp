/*
 * Copies the connection holder's current connection and proxy records into the system database, as
 * either a new or an updated row. On success it records a DEVICE_CONNECT activity entry with the
 * server address and user name. Both write paths take a single snapshot of the holder's settings
 * first, so the stored row and the activity entry describe the same values. GetCbID reads the
 * holder directly and never touches the database.
 */
#include "warden/control/connection_store.h"

#include <json/json.h>

#include "common/activity/log_type.h"
#include "warden/connection/connection_holder.h"
#include "warden/control/activity_log.h"
#include "warden/db/system_db.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"

namespace {

constexpr const char kComponent[] = "default_component";

struct CurrentSettings {
  ConnectionSetting connection;
  ProxySetting proxy;
  TunnelSetting tunnel;
};

CurrentSettings currentSettings() {
  CurrentSettings current;
  ConnectionHolder::getInstance().getSettings(current.connection, current.proxy, current.tunnel);
  return current;
}

void logDeviceConnect(const ConnectionSetting& connection) {
  Json::Value event(Json::objectValue);
  event["server_ip"] = connection.server_ip;
  event["username"] = connection.username;
  addActivityLog(velmhbx::DEVICE_CONNECT, json_text::styled(event), false);
}

}  // namespace

int addConnectionToDb() {
  const CurrentSettings current = currentSettings();
  if (SystemDB::instance().addConnection(current.connection, current.proxy) != 0) {
    WLOG_ERROR(kComponent, "Failed to add connection into db\n");
    return -1;
  }
  logDeviceConnect(current.connection);
  return 0;
}

int updateConnectionInDb() {
  const CurrentSettings current = currentSettings();
  if (SystemDB::instance().updateConnection(current.connection, current.proxy) != 0) {
    WLOG_ERROR(kComponent, "Failed to update connection\n");
    return -1;
  }
  logDeviceConnect(current.connection);
  return 0;
}

int GetCbID(std::string& out) {
  ConnectionSetting connection;
  ProxySetting proxy;
  TunnelSetting tunnel;
  // proxy and tunnel are read only because getSettings fills all three records; out keeps its old
  // value when the read fails.
  if (ConnectionHolder::getInstance().getSettings(connection, proxy, tunnel) != 0) return -1;
  out = connection.cb_id;
  return 0;
}
