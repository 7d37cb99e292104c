/*
 * Runs the start-up examination of the system database and then the log database, each against the
 * table names that make it its own. Each finding leads to one of three outcomes: it is left alone,
 * it is set aside and logged, or the start is stopped. Only a database that stayed locked stops
 * the start. A failure to set a file aside is logged but lets the start go on.
 */
#include "warden/db/database_check.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "warden/db/damaged_database.h"
#include "warden/log/log.h"

namespace database_check {

namespace {

using damaged_database::Condition;

constexpr const char* kComponent = "updater";

// What each database must hold to be its own: the log database's two tables; the system
// database's connection table, which every schema version has.
const std::vector<std::string> kLogTables = {"config_table", "log_table"};
const std::vector<std::string> kSystemTables = {"connection_table"};

// -1 when the database stayed locked, else 0.
int checkLogDatabase(const std::string& path) {
  const damaged_database::Finding finding = damaged_database::examine(path, kLogTables);
  // kBusy is the only finding that makes the start fail.
  if (finding.condition == Condition::kBusy) return -1;
  // Absent, sound and unknown files reach this return and are left in place for their open to
  // report on.
  if (!damaged_database::damaged(finding.condition)) return 0;
  std::string aside;
  if (damaged_database::setAside(path, &aside) != 0) {
    WLOG_ERROR(kComponent,
               "The log database '%s' cannot be used (%s) and cannot be set aside (%s); the service "
               "starts once it is moved away\n",
               path.c_str(), finding.detail.c_str(), std::strerror(errno));
    // 0 even though the file stayed: the error is logged, and the start goes on as it does for a
    // file left alone.
    return 0;
  }
  WLOG_WARNING(kComponent,
               "The log database '%s' cannot be used (%s): it is set aside as '%s' and made again; the "
               "activity already reported is kept by the server\n",
               path.c_str(), finding.detail.c_str(), aside.c_str());
  return 0;
}

int checkSystemDatabase(const std::string& path) {
  const damaged_database::Finding finding = damaged_database::examine(path, kSystemTables);
  if (finding.condition == Condition::kBusy) return -1;
  // An empty system database is only warned about and returns before damaged(), which would count
  // kEmpty. It is never set aside. systemDatabaseHoldsData below then sees 0 bytes and treats it
  // as holding nothing.
  if (finding.condition == Condition::kEmpty) {
    WLOG_WARNING(kComponent,
                 "The system database '%s' holds nothing (0 bytes): it is made again and the agent "
                 "starts as not enrolled\n",
                 path.c_str());
    return 0;
  }
  if (!damaged_database::damaged(finding.condition)) return 0;
  std::string aside;
  if (damaged_database::setAside(path, &aside) != 0) {
    WLOG_ERROR(kComponent,
               "The system database '%s' cannot be used (%s) and cannot be set aside (%s); the "
               "service starts once it is moved away\n",
               path.c_str(), finding.detail.c_str(), std::strerror(errno));
    return 0;
  }
  WLOG_ERROR(kComponent,
             "The system database '%s' cannot be used (%s): it is set aside as '%s' and made again. "
             "The agent is no longer enrolled: its connection to the server must be made again\n",
             path.c_str(), finding.detail.c_str(), aside.c_str());
  return 0;
}

}  // namespace

// The system database is examined first. If it is busy, the log database is not looked at.
int setAsideDamagedDatabases(const std::string& system_db, const std::string& log_db) {
  if (checkSystemDatabase(system_db) != 0) return -1;
  return checkLogDatabase(log_db);
}

bool systemDatabaseHoldsData(const std::string& system_db) {
  struct stat st {};
  // Unlike examine, stat follows links. A failed stat counts the same as a missing file: no data.
  return ::stat(system_db.c_str(), &st) == 0 && st.st_size > 0;
}

}  // namespace database_check
