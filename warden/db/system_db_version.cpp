#include "warden/db/system_db_version.h"

#include <sqlite3.h>

#include <set>

#include "warden/db/sqlite_util.h"
#include "warden/log/log.h"

namespace system_db_version {

namespace {

constexpr const char* kComponent = "updater";
constexpr const char* kReadVersion = "SELECT value FROM system_table WHERE key = 'release_version';";
constexpr const char* kListVersionTable =
    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'system_table';";
constexpr const char* kListTaskColumns = "SELECT name FROM pragma_table_info('task_table');";

// The columns each schema version added to the task table, newest first.
constexpr struct {
  const char* column;
  int version;
} kTaskColumnVersions[] = {{"task_uuid", 3}, {"app_aware_bkp", 2}};
constexpr int kFirstVersion = 1;

// The rows of a one-column query; SQLITE_DONE, or the failing code.
int readColumn(sqlite3* db, const char* sql, std::set<std::string>* out) {
  sqlite_util::Statement st;
  int rc = st.prepare(db, sql);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = st.step();
    if (rc == SQLITE_ROW) out->insert(st.columnText(0));
  }
  return rc;
}

// The highest version a recorded value may name; more digits are no version of this agent.
constexpr int kLargestVersion = 1000000;
constexpr size_t kMostDigits = 7;

// A version as the agent writes it: a plain decimal number, no sign, no space, no fraction.
bool parseVersion(const std::string& text, int* version) {
  if (text.empty() || text.size() > kMostDigits) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > kLargestVersion) return false;
  *version = value;
  return true;
}

// 0 with *version, 1 when the database records none, -1 on error, kNotANumber (with *text) when
// what it records is not a version.
constexpr int kNotANumber = -2;
int recordedVersion(sqlite3* db, int* version, std::string* text) {
  std::set<std::string> found;
  if (readColumn(db, kListVersionTable, &found) != SQLITE_DONE) return -1;
  if (found.empty()) return 1;
  sqlite_util::Statement st;
  int rc = st.prepare(db, kReadVersion);
  if (rc == SQLITE_OK) rc = st.step();
  if (rc == SQLITE_ROW) {
    // Read as a number, a word would be version 0, and a log database made at it would fail
    // every later start.
    *text = st.columnText(0);
    return parseVersion(*text, version) ? 0 : kNotANumber;
  }
  return rc == SQLITE_DONE ? 1 : -1;
}

// 0 with *version as the task table's columns tell, 1 when there is no task table, -1 on error.
int versionOfTaskTable(sqlite3* db, int* version) {
  std::set<std::string> columns;
  if (readColumn(db, kListTaskColumns, &columns) != SQLITE_DONE) return -1;
  if (columns.empty()) return 1;
  *version = kFirstVersion;
  for (const auto& added : kTaskColumnVersions) {
    if (columns.count(added.column) != 0) {
      *version = added.version;
      break;
    }
  }
  return 0;
}

}  // namespace

int read(const std::string& path, int* version) {
  sqlite3* db = nullptr;
  int code = 0;
  std::string message;
  if (sqlite_util::openDatabase(path, false, &db, &code, &message) != 0) {
    WLOG_ERROR(kComponent, "The system database '%s' cannot be opened to read its schema version: %s (%d)\n",
               path.c_str(), message.c_str(), code);
    return -1;
  }
  std::string text;
  int found = recordedVersion(db, version, &text);
  if (found == 1) found = versionOfTaskTable(db, version);
  if (found == kNotANumber) {
    WLOG_ERROR(kComponent,
               "The system database '%s' records the schema version '%s', which is not a number: nothing is made or "
               "changed. Set it to the version the database has (its 'release_version' in system_table, e.g. '3'), "
               "or restore the database from a backup\n",
               path.c_str(), text.c_str());
  } else if (found < 0) {
    WLOG_ERROR(kComponent, "The schema version of the system database '%s' cannot be read: %s\n", path.c_str(),
               sqlite3_errmsg(db));
  } else if (found > 0) {
    WLOG_ERROR(kComponent, "The system database '%s' records no schema version and has no task table\n",
               path.c_str());
  }
  sqlite3_close(db);
  return found == 0 ? 0 : -1;
}

}  // namespace system_db_version
