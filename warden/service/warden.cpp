#include "warden/service/warden.h"

#include <openssl/ssl.h>
#include <sys/stat.h>

#include <chrono>

#include "common/base/service_status.h"
#include "common/log/logger.h"
#include "platform/paths/data_directory.h"
#include "platform/service/program_path.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/busy_wait.h"
#include "warden/db/database_migration.h"
#include "warden/db/log_db.h"
#include "warden/db/service_log.h"
#include "warden/db/system_db.h"
#include "warden/device/device_info.h"
#include "warden/engine/backup/snapshot_leftovers.h"
#include "warden/engine/pending_run_reports.h"
#include "warden/engine/restore/restore_start_sweep.h"
#include "warden/engine/restore/restore_temp_sweep.h"
#include "warden/engine/tasks/running_task_handlers.h"
#include "warden/engine/volume/machine_description_report.h"
#include "warden/events/action_table.h"
#include "warden/gui/service_handler_registry.h"
#include "warden/host/service_status.h"
#include "warden/log/log.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"
#include "warden/workers/worker_pool.h"

namespace {

constexpr const char kComponent[] = "default_component";
constexpr int kNoStoredConnection = -2;
// How long a stop waits for the start's sweep of the restore's ledger to say its last words.
constexpr std::chrono::seconds kSweepWaitAtStop{5};

// OpenSSL 3 locks for itself; what is left is loading its error strings once, up front.
void initOpenSsl() {
  OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
}

// The folder of the running program; the whole name when it has no folder part.
std::string programFolder() {
  std::string program;
  if (platform::CurrentProgramPath(&program) != 0) return std::string();
  const std::string::size_type slash = program.rfind('/');
  return slash == std::string::npos ? program : program.substr(0, slash);
}

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

Event startupAuthEvent(const ConnectionSetting& connection) {
  Event event;
  event.action = "auth";
  event.retry = true;
  event.unique = false;
  PObject& params = event.params;
  params["subaction"] = "auth";
  params["address"] = connection.server_name;
  params["port"] = static_cast<int>(connection.server_port);
  params["token"] = connection.token;
  params["username"] = connection.username;
  // The connection table keeps no password, so this is always empty.
  params["password"] = connection.password;
  return event;
}

}  // namespace

Warden::Warden() { initOpenSsl(); }

int Warden::handle(const PObject& request, PObject& response) {
  return ServiceHandlerRegistry::getInstance().dispatch(request, response);
}

std::string Warden::levelFilePath(const std::string& data_dir, const std::string& program_dir) {
  const std::string in_data_dir = data_dir + "/" + kLevelFileName;
  if (fileExists(in_data_dir)) return in_data_dir;
  return program_dir + "/" + kLevelFileName;
}

int Warden::start() {
  // A database that another program holds locked is waited for, each second of it shown to the
  // service manager as progress of the start, so the start goes on for as long as the wait may
  // (its log says what it waits for). Each step of the start that touches the disk is shown as
  // progress too once done: past the first minute, which the service's main shows going on
  // whatever it waits for, the wait hint bounds one step, not the whole start.
  busy_wait::setObserver([] { WS::reportStartProgress(); });
  // Every file below is made by a path through this folder, proven to be the service's alone.
  const std::string data_dir = platform::DataDirectory();
  std::string refused_at;
  platform::UniqueFd folder;
  const int opened = platform::OpenDataFolder(&folder, &refused_at);
  if (opened != 0) {
    wlog::debugPrint("warden(%d)the data folder '%s' is refused: %s\n", __LINE__, data_dir.c_str(),
                     platform::DataFolderRefusal(opened, refused_at).c_str());
    return -1;
  }
  if (runDatabaseMigration() < 0) return -1;
  WS::reportStartProgress();

  const std::string program_dir = programFolder();
  ServiceState& state = ServiceState::getInstance();
  state.setDataDir(data_dir);

  const std::string level_file = levelFilePath(data_dir, program_dir);
  const std::string log_file = data_dir + "/" + kLogFileName;
  wlog::debugPrint("warden(%d)initialize log at '%s'\n", __LINE__, log_file.c_str());
  if (initializeServiceLog(log_file, level_file) != 0) return -1;
  WLOG_INFO(kComponent, "initialize log at '%s' '%s'\n", log_file.c_str(), level_file.c_str());
  WS::reportStartProgress();
  // No resume point outlives the service, so no restore temporary is of any use now.
  sweepRestoreTempFiles(data_dir, FileRestoreResumePoint());
  WS::reportStartProgress();

  if (SystemDB::instance().init(data_dir + "/" + kSystemDbFileName) != 0) {
    WLOG_ERROR(kComponent, "initialize system_db failed\n");
    return -1;
  }
  // Before any run is chosen: a run whose end waits for the server is not run again.
  PendingRunReports::instance().load();
  WS::reportStartProgress();
  if (LogDB::instance().init(data_dir + "/" + kLogDbFileName) != 0) {
    WLOG_ERROR(kComponent, "initialize log_db failed\n");
    return -1;
  }
  WS::reportStartProgress();
  if (DeviceInfo::getInstance().init(SystemDB::instance()) != 0) {
    WLOG_ERROR(kComponent, "initialize DeviceInfo failed\n");
    return -1;
  }
  reportMachineDescription();
  // What a killed restore left unfinished in drive folders, once the activity log can tell what was
  // given back: off the start, for a drive may not answer.
  startRestoreSweep(data_dir, machineDriveFolders());
  // Before any backup runs: what a killed service left of a snapshot it was making.
  removeSnapshotLeftovers(SystemDB::instance(), data_dir);
  WS::reportStartProgress();
  // Without a status or a connection the agent still runs: the desktop program can connect it.
  queueStartupAuth();
  // Set before the first start, so that every later restart of the workers runs the same.
  WorkerPool& workers = WorkerPool::getInstance();
  workers.setDefaultTables(defaultActionTable(), defaultRunningTaskTable());
  workers.start();
  return 0;
}

int Warden::stop() {
  ServiceState::getInstance().setStopFlag(true);
  WorkerPool::getInstance().stop();
  // The sweep's last words reach the activity log unless a drive holds it; a sweep still held is
  // handed the closed database, under its mutex, and says what is left in the service's log only.
  if (!waitForRestoreSweep(kSweepWaitAtStop)) {
    WLOG_WARNING(kComponent,
                 "The sweep of the restore's ledger begun at the start has not ended within %lld s (a drive that does "
                 "not answer holds it): what it says from now on reaches this log only, not the activity log\n",
                 static_cast<long long>(kSweepWaitAtStop.count()));
  }
  LogDB::instance().deinit();
  return 0;
}

int Warden::queueStartupAuth() {
  ConnectionSetting connection;
  ProxySetting proxy;
  const int stored = SystemDB::instance().getConnection(&connection, &proxy);
  if (stored != 0 && stored != kNoStoredConnection) return -1;

  const std::string uuid = DeviceInfo::getInstance().getUuid();
  if (SystemDB::instance().setSystemValue(kDeviceUuidKey, uuid) != 0) return -1;
  ServiceState& state = ServiceState::getInstance();
  state.setDeviceUuid(uuid);

  if (stored == kNoStoredConnection) {
    state.setStatus(STATUS_SLOT_AGENT, SS_AUTH_IDLE, PObject());
    return 0;
  }
  ConnectionHolder::getInstance().setSettings(connection, proxy, TunnelSetting());
  state.setToken(connection.token);

  Event event = startupAuthEvent(connection);
  EventList::getInstance().push(event);
  WorkerSignals::getInstance().notifyEventQueued();
  return 0;
}
