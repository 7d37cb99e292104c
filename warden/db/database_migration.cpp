#include "warden/db/database_migration.h"

#include <unistd.h>

#include <cerrno>
#include <climits>

#include "common/log/logger.h"
#include "platform/paths/data_directory.h"
#include "warden/db/agent_updater.h"
#include "warden/db/database_check.h"
#include "warden/db/database_files.h"
#include "warden/db/log_db_schema.h"
#include "warden/db/service_status_file.h"
#include "warden/db/service_log.h"
#include "warden/db/sqlite_util.h"
#include "warden/db/system_db_schema.h"
#include "warden/db/system_db_version.h"
#include "warden/log/log.h"

namespace {

constexpr const char* kComponent = "updater";
constexpr const char* kLogFileName = "log.txt";
constexpr const char* kLevelFileName = "service.debug";

// The level file of the service: in the data directory when present, else beside the program.
std::string levelFilePath(const std::string& data_dir) {
  std::string in_data_dir = data_dir + "/" + kLevelFileName;
  if (sqlite_util::fileExists(in_data_dir)) return in_data_dir;
  char program[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", program, sizeof program - 1);
  if (n <= 0) return in_data_dir;
  std::string path(program, static_cast<size_t>(n));
  std::string::size_type slash = path.rfind('/');
  return (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/" +
         kLevelFileName;
}

void logChainFailure(int result) {
  switch (result) {
    case AgentUpdaterBase::kTargetTooLow:
      WLOG_ERROR(kComponent, "Failed to upgrade database: target version %d too low\n",
                 system_db_schema::kCurrentVersion);
      break;
    case AgentUpdaterBase::kVersionMismatch:
      WLOG_ERROR(kComponent, "Failed to upgrade datase: version mismatch\n");
      break;
    default:
      WLOG_ERROR(kComponent, "Failed to upgrade datase: internal error\n");
      break;
  }
}

// The log database holds the other copy of the schema version. Where it was set aside or never
// made, the version comes from the system database alone, and the log database is made again
// at that version before anything reads it, so the update steps go on as over an old pair.
int remakeMissingLogDatabase(const std::string& system_db, const std::string& log_db) {
  if (sqlite_util::fileExists(log_db)) return 0;
  int version = 0;
  if (system_db_version::read(system_db, &version) != 0) return -1;
  if (log_db_schema::makeDatabase(log_db, version) != 0) return -1;
  WLOG_WARNING(kComponent,
               "The log database '%s' is not there (set aside or never made): it is made again at schema "
               "version %d, the version the system database '%s' records\n",
               log_db.c_str(), version, system_db.c_str());
  return 0;
}

// Steps 2 to 7 of a run with the logger started; 0 or -1.
int migrateCopies(const std::string& data_dir, const std::string& system_db,
                  const std::string& log_db) {
  const std::string system_copy = system_db + kBackupSuffix;
  const std::string log_copy = log_db + kBackupSuffix;
  if (database_files::backupDatabaseFiles(system_db, system_copy) != 0) {
    WLOG_ERROR(kComponent, "Failed to backup system db '%s', %X\n", system_db.c_str(), errno);
    return -1;
  }
  if (database_files::backupDatabaseFiles(log_db, log_copy) != 0) {
    WLOG_ERROR(kComponent, "Failed to backup log db '%s', %X\n", log_db.c_str(), errno);
    return -1;
  }
  AgentUpdaterFramework chain;
  chain.add(std::make_unique<AgentUpdaterV1>(data_dir, system_copy, log_copy));
  chain.add(std::make_unique<AgentUpdaterV2>(data_dir, system_copy, log_copy));
  int result = chain.run();
  chain.clear();  // every scratch connection is closed before the copies move
  if (result != 0) {
    logChainFailure(result);
    return -1;
  }
  // The system database goes first; each step looks at each database's own version, so a run
  // that stops between the two moves is finished by the next one.
  if (database_files::moveDatabaseFiles(system_copy, system_db) != 0 ||
      database_files::moveDatabaseFiles(log_copy, log_db) != 0) {
    return -1;
  }
  return 0;
}

}  // namespace

int runDatabaseMigration() {
  const std::string data_dir = platform::DataDirectory();
  const std::string system_db = data_dir + "/" + kSystemDbFileName;
  const std::string log_db = data_dir + "/" + kLogDbFileName;

  int result = 0;
  bool logging = false;
  if (sqlite_util::fileExists(system_db) || sqlite_util::fileExists(log_db)) {
    if (initializeServiceLog(data_dir + "/" + kLogFileName, levelFilePath(data_dir)) != 0) {
      result = -1;
    } else {
      logging = true;
    }
  }
  // Written once the log is open, so that a status that cannot be written is said there.
  writeServiceStatus(data_dir, kServiceStatusUpdating);
  if (logging) {
    // What a crash left unreadable is out of the way before the first read of either.
    if (database_check::setAsideDamagedDatabases(system_db, log_db) != 0) {
      result = -1;
    } else if (database_check::systemDatabaseHoldsData(system_db)) {
      result = remakeMissingLogDatabase(system_db, log_db);
      if (result == 0) result = migrateCopies(data_dir, system_db, log_db);
    }
  }
  database_files::deleteDatabaseFiles(system_db + kBackupSuffix);
  database_files::deleteDatabaseFiles(log_db + kBackupSuffix);
  writeServiceStatus(data_dir, result == 0 ? kServiceStatusRunning : kServiceStatusUpdateError);
  if (logging) Logger::Destroy();
  return result;
}
