#pragma once

#include <string>

#include "common/value/pobject.h"
#include "warden/device/device_identity.h"
#include "warden/log/log_file.h"
#include "warden/service/windows_service.h"

// The service object of `warden`. start brings the agent up in a fixed order: the start-up
// database migration, the data directory, the logger, the system and log databases, the device
// information, the start-up authentication and the worker threads; stop brings the workers down
// and closes the log database (the system database stays open for the life of the process).
// handle passes the desktop program's requests to the loopback request registry.
//
// One object per process, used on the service thread only; it works on the process-wide agent
// state, queues, databases and connection holder.
class Warden : public WS::WindowsService {
 public:
  // The key under which the computer's product UUID is kept in the system table.
  static constexpr const char* kDeviceUuidKey = kDeviceUuidValue;
  static constexpr const char* kLogFileName = wlog::kLogFileName;
  static constexpr const char kLevelFileName[] = "service.debug";

  // Prepares the TLS library before any thread uses it.
  Warden();
  ~Warden() override = default;

  int handle(const PObject& request, PObject& response) override;
  // 0, or -1 when the migration, the logger, a database or the device information failed;
  // the steps before the failing one stay in place and the workers are not started.
  int start() override;
  // Sets the stop flag, joins the workers, waits up to 5 s for the start's sweep of the restore's
  // ledger and closes the log database (a sweep still held by a drive then finds it closed). Always 0.
  int stop() override;

  // Stores the product UUID as kDeviceUuidKey and in the agent state; then, without a stored
  // connection, sets the agent's status to SS_AUTH_IDLE, and with one, builds both connections
  // from it, takes over its token and queues an "auth" event with the stored address, port,
  // user name and token. 0, or -1 (nothing of the above done) when the stored connection
  // cannot be read or the UUID not stored.
  int queueStartupAuth();

  // The level file: the data directory's copy when it exists, else the one beside the program
  // (named even when it does not exist).
  static std::string levelFilePath(const std::string& data_dir, const std::string& program_dir);
};
