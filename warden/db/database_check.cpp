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

void checkLogDatabase(const std::string& path) {
  const damaged_database::Finding finding = damaged_database::examine(path, kLogTables);
  if (!damaged_database::damaged(finding.condition)) return;
  std::string aside;
  if (damaged_database::setAside(path, &aside) != 0) {
    WLOG_ERROR(kComponent,
               "The log database '%s' cannot be used (%s) and cannot be set aside (%s); the service "
               "starts once it is moved away\n",
               path.c_str(), finding.detail.c_str(), std::strerror(errno));
    return;
  }
  WLOG_WARNING(kComponent,
               "The log database '%s' cannot be used (%s): it is set aside as '%s' and made again; the "
               "activity already reported is kept by the server\n",
               path.c_str(), finding.detail.c_str(), aside.c_str());
}

void checkSystemDatabase(const std::string& path) {
  const damaged_database::Finding finding = damaged_database::examine(path, kSystemTables);
  if (finding.condition == Condition::kEmpty) {
    WLOG_WARNING(kComponent,
                 "The system database '%s' holds nothing (0 bytes): it is made again and the agent "
                 "starts as not enrolled\n",
                 path.c_str());
    return;
  }
  if (!damaged_database::damaged(finding.condition)) return;
  std::string aside;
  if (damaged_database::setAside(path, &aside) != 0) {
    WLOG_ERROR(kComponent,
               "The system database '%s' cannot be used (%s) and cannot be set aside (%s); the "
               "service starts once it is moved away\n",
               path.c_str(), finding.detail.c_str(), std::strerror(errno));
    return;
  }
  WLOG_ERROR(kComponent,
             "The system database '%s' cannot be used (%s): it is set aside as '%s' and made again. "
             "The agent is no longer enrolled: its connection to the server must be made again\n",
             path.c_str(), finding.detail.c_str(), aside.c_str());
}

}  // namespace

void setAsideDamagedDatabases(const std::string& system_db, const std::string& log_db) {
  checkSystemDatabase(system_db);
  checkLogDatabase(log_db);
}

bool systemDatabaseHoldsData(const std::string& system_db) {
  struct stat st {};
  return ::stat(system_db.c_str(), &st) == 0 && st.st_size > 0;
}

}  // namespace database_check
