/*
 * forgetServerMain refuses anyone but root, then puts the manager into the service context. It
 * stops a running service, drops the stored connection under the data folder's lock, and starts
 * the service again if it had been running. dropUnderDataFolderLock names whoever holds the lock
 * when it cannot be taken. dropStoredConnection removes the connection and the pin kept for its
 * cb_id from the system database. The lock is a local object and ends when dropUnderDataFolderLock
 * returns.
 */
#include "warden/service/forget_server.h"

#include <errno.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/paths/data_directory.h"
#include "platform/service/service_lock.h"
#include "warden/db/database_migration.h"
#include "warden/db/system_db.h"
#include "warden/events/auth_server_pin.h"
#include "warden/host/data_folder_holder.h"
#include "warden/host/service_context.h"
#include "warden/host/service_control.h"
#include "warden/service/data_folder_lock.h"

namespace {

constexpr int kFailure = 1;
constexpr int kNoStoredConnection = -2;

// A service that is not installed or cannot be queried counts as not running. Any state other than
// stopped counts as running.
bool serviceRuns() {
  platform::ServiceStatus status;
  platform::ServiceManager& manager = *WS::serviceManager();
  if (manager.Exists(WS::serviceName()) != 0 || manager.Query(WS::serviceName(), &status) != 0) return false;
  return status.state != platform::ServiceState::kStopped;
}

bool fileExists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Drops the connection and its pin from the system database. 0 or -1 (said why).
int dropStoredConnection() {
  const std::string path = platform::DataDirectory() + "/" + kSystemDbFileName;
  // A missing database counts as success and is not created.
  if (!fileExists(path)) {
    std::fprintf(stderr, "forget-server: no system database at '%s', nothing to forget\n", path.c_str());
    return 0;
  }
  SystemDB& db = SystemDB::instance();
  if (db.init(path) != 0) {
    std::fprintf(stderr, "forget-server: cannot open '%s'\n", path.c_str());
    return -1;
  }
  ConnectionSetting connection;
  ProxySetting proxy;
  const int stored = db.getConnection(&connection, &proxy);
  // Nothing stored also counts as success.
  if (stored == kNoStoredConnection) {
    std::fprintf(stderr, "forget-server: no server connection is stored\n");
    return 0;
  }
  // The checks run in order, so the pin is removed only after the connection. If pin removal
  // fails, the connection is already gone and -1 is returned.
  if (stored != 0 || db.removeConnection() != 0 || removeServerPin(connection.cb_id) != 0) {
    std::fprintf(stderr, "forget-server: the stored connection could not be removed\n");
    return -1;
  }
  std::fprintf(stderr, "forget-server: dropped the connection to '%s' (server '%s') and its certificate pin\n",
               connection.server_name.c_str(), connection.cb_id.c_str());
  return 0;
}

// The drop under the data folder's lock, so that no service runs on the folder meanwhile: one
// under another name or manager would carry on with the connection it holds in memory and could
// store its pin again. The lock goes before the service is started again. 0 or -1 (said why).
int dropUnderDataFolderLock() {
  platform::ServiceLock lock;
  std::string cause;
  const int rc = WS::lockDataFolder(&lock, &cause);
  if (rc == -EALREADY) {
    platform::ProcessIdentity service;
    // A proven holder is named by its pid; otherwise the text from dataFolderHolders is used, with
    // a fallback when it is empty.
    if (platform::ProvenLockHolder(platform::DataFolderLockPath(), &service) == 0) {
      std::fprintf(stderr, "forget-server: a service (pid %d) runs on the data folder '%s'; nothing changed\n",
                   static_cast<int>(service.pid), platform::DataDirectory().c_str());
    } else {
      const std::string holders = WS::dataFolderHolders();
      std::fprintf(stderr, "forget-server: the data folder's lock '%s' is held by %s; nothing changed\n",
                   platform::DataFolderLockPath().c_str(),
                   holders.empty() ? "a process that cannot be named" : holders.c_str());
    }
    return -1;
  }
  if (rc != 0) {
    std::fprintf(stderr, "forget-server: %s; nothing changed\n", cause.c_str());
    return -1;
  }
  return dropStoredConnection();
}

}  // namespace

int forgetServerMain(platform::ServiceManager& manager) {
  // The check comes before setServiceManager, so a refused caller touches nothing.
  if (::geteuid() != 0) {
    std::fprintf(stderr, "forget-server: only root may drop the server connection\n");
    return kFailure;
  }
  WS::setServiceManager(&manager);
  int status = kFailure;
  // If Open fails, the service counts as not running: the drop is still tried and no restart
  // follows.
  const bool was_running = manager.Open() == 0 && serviceRuns();
  // If the stop fails, nothing is dropped and status stays kFailure.
  if (was_running && WS::stopService() != 0) {
    std::fprintf(stderr, "forget-server: the service did not stop; nothing was changed\n");
  } else {
    status = dropUnderDataFolderLock() == 0 ? 0 : kFailure;
    // The restart is tried even when the drop failed, and a failed restart makes the result 1 even
    // after a successful drop.
    if (was_running && WS::startService() != 0) {
      std::fprintf(stderr, "forget-server: the service did not start again\n");
      status = kFailure;
    }
  }
  // The manager is cleared on every path past the root check.
  WS::setServiceManager(nullptr);
  return status;
}
