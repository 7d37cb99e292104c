/*
 * Runs schema migrations on the system and log databases through one scratch SQLite connection
 * that attaches both files. update() opens the scratch connection and reads each database's
 * release_version, taking the lower one as the current version. It then does nothing, reports a
 * mismatch, or calls migrate(), and close() always follows, rolling back anything uncommitted and
 * detaching both files. Subclasses supply only a name, the two versions and the system schema
 * script. AgentUpdaterFramework runs its steps in order and stops at the first failure.
 */
#include "warden/db/agent_updater.h"

#include <algorithm>
#include <cstdarg>

#include "warden/db/sqlite_util.h"
#include "warden/db/system_db_schema.h"
#include "warden/log/log.h"

namespace {

constexpr const char* kComponent = "updater";
constexpr const char* kScratchName = "temp.sqlite";
constexpr const char* kReadLogVersion =
    "SELECT value FROM log_db.config_table WHERE key = 'release_version';";
constexpr const char* kFindLogVersionTable =
    "SELECT 1 FROM log_db.sqlite_master WHERE type = 'table' AND name = 'config_table';";
constexpr const char* kReadSystemVersion =
    "SELECT value FROM system_db.system_table WHERE key = 'release_version';";

}  // namespace

AgentUpdaterBase::AgentUpdaterBase(const std::string& data_dir, const std::string& system_db_path,
                                   const std::string& log_db_path)
    : data_dir_(data_dir), system_db_path_(system_db_path), log_db_path_(log_db_path) {}

AgentUpdaterBase::~AgentUpdaterBase() { close(); }

// sqlite3_vmprintf allocates the text, so it is freed with sqlite3_free once it is known to be
// non-null. A failed statement is logged with SQLite's message and turned into -1.
int AgentUpdaterBase::execute(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char* sql = sqlite3_vmprintf(format, args);
  va_end(args);
  if (sql == nullptr) {
    WLOG_ERROR(kComponent, "sqlite3_vmprintf: %s (%d)\n", "out of memory", 0);
    return -1;
  }
  WLOG_DEBUG(kComponent, "execute: %s", sql);
  std::string message;
  int rc = sqlite_util::exec(db_, sql, &message);
  if (rc != SQLITE_OK) {
    WLOG_ERROR(kComponent, "sqlite3_exec(%s): %s (%d)\n", sql, message.c_str(), rc);
  }
  sqlite3_free(sql);
  return rc == SQLITE_OK ? 0 : -1;
}

int AgentUpdaterBase::open() {
  // close() runs first so that a repeated open() does not leave the earlier connection and its
  // attachments open.
  close();
  std::string path = data_dir_ + "/" + kScratchName;
  int code = 0;
  std::string message;
  if (sqlite_util::openDatabase(path, true, &db_, &code, &message) != 0) {
    WLOG_ERROR(kComponent, "Failed to open database: %s failed (error code %d)\n", path.c_str(),
               code);
    return -1;
  }
  // A copy that is missing is attached as a new, private, empty database.
  const struct {
    const std::string* path;
    const char* sql;
  } attachments[] = {{&system_db_path_, "ATTACH DATABASE ?1 AS system_db;"},
                     {&log_db_path_, "ATTACH DATABASE ?1 AS log_db;"}};
  for (const auto& a : attachments) {
    sqlite_util::Statement st;
    // A failure of createPrivateFile becomes SQLITE_CANTOPEN, so it shares the failure path below
    // without a prepare.
    int rc = sqlite_util::createPrivateFile(*a.path) == 0 ? st.prepare(db_, a.sql) : SQLITE_CANTOPEN;
    if (rc == SQLITE_OK) {
      // The path is bound as ?1 instead of being formatted into the SQL, so quotes in the path
      // cannot change the statement.
      st.bindText(1, *a.path);
      rc = st.step();
    }
    // A successful ATTACH steps to SQLITE_DONE. Any other code, including a prepare error, closes
    // the scratch connection, so after -1 db_ is null and close() has nothing left to do.
    if (rc != SQLITE_DONE) {
      WLOG_ERROR(kComponent, "Failed to attach db, system_db '%s', log_db '%s'\n",
                 system_db_path_.c_str(), log_db_path_.c_str());
      // The statement is finalized before sqlite3_close, which reports SQLITE_BUSY while a
      // prepared statement is still unfinalized.
      st.finalize();
      sqlite3_close(db_);
      db_ = nullptr;
      return -1;
    }
  }
  return 0;
}

void AgentUpdaterBase::close() {
  // Returns at once when nothing is open, so the destructor does nothing after update() has
  // already closed the connection.
  if (db_ == nullptr) return;
  // An open transaction is dropped: only committed steps count.
  if (sqlite3_get_autocommit(db_) == 0) sqlite_util::exec(db_, "ROLLBACK;");
  // A failed detach is only logged; the connection is closed either way.
  if (execute("DETACH DATABASE system_db;DETACH DATABASE log_db;") != 0) {
    WLOG_ERROR(kComponent, "Failed to detach db, system_db '%s', log_db '%s'\n",
               system_db_path_.c_str(), log_db_path_.c_str());
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

int AgentUpdaterBase::hasLogVersionTable() {
  sqlite_util::Statement st;
  int rc = st.prepare(db_, kFindLogVersionTable);
  if (rc == SQLITE_OK) rc = st.step();
  // SQLITE_ROW means log_db's sqlite_master lists config_table; SQLITE_DONE means it has no such
  // row.
  if (rc == SQLITE_ROW) return 1;
  if (rc == SQLITE_DONE) return 0;
  WLOG_ERROR(kComponent, "sqlite3_prepare_v2(%s): %s (%d)\n", kFindLogVersionTable, sqlite3_errmsg(db_), rc);
  return -1;
}

// Returns 0 with the first column of the first row read as an integer. It returns 1 when the query
// yields no row and optional is set. It returns -1 (logged) otherwise, which includes no row when
// optional is not set.
int AgentUpdaterBase::readVersion(const char* sql, bool optional, int* version) {
  sqlite_util::Statement st;
  int rc = st.prepare(db_, sql);
  if (rc == SQLITE_OK) rc = st.step();
  if (rc == SQLITE_ROW) {
    *version = st.columnInt(0);
    return 0;
  }
  if (rc == SQLITE_DONE && optional) return 1;
  WLOG_ERROR(kComponent, "sqlite3_prepare_v2(%s): %s (%d)\n", sql, sqlite3_errmsg(db_), rc);
  return -1;
}

int AgentUpdaterBase::update() {
  const int expected = expectedVersion();
  const int target = targetVersion();
  if (open() != 0) {
    WLOG_ERROR(kComponent, "Failed to open db\n");
    return kInternalError;
  }
  int log_version = 0;
  int system_version = 0;
  // A log database made afresh (the one before was set aside, or never made) has no version
  // table until its first open, and the version to start from is not guessed.
  int found = hasLogVersionTable();
  if (found == 0) {
    WLOG_ERROR(kComponent, "The log database '%s' holds no schema version, so the version of '%s' is not known\n",
               log_db_path_.c_str(), system_db_path_.c_str());
    found = -1;
  }
  if (found > 0) found = readVersion(kReadLogVersion, false, &log_version);
  if (found == 0) found = readVersion(kReadSystemVersion, true, &system_version);
  if (found < 0) {
    WLOG_ERROR(kComponent, "Failed to get current version\n");
    close();
    return kInternalError;
  }
  // Current is the lower of the two versions. With system 3 and log 2, current is 2, so V2
  // (expected 2, target 3) calls migrate(), which then changes only the log database because the
  // system one is no longer at the expected version.
  if (found > 0) system_version = log_version;  // old system databases do not record it
  const int current = std::min(system_version, log_version);
  WLOG_INFO(kComponent, "%s: db curr ver = %d, expect ver = %d, target ver = %d\n", name(),
            current, expected, target);
  int result = kDone;
  // For V2, a current version of 3 or more does nothing, 2 migrates, and 1 (V1 not yet applied) is
  // kVersionMismatch.
  if (current >= target) {
    WLOG_INFO(kComponent, "current version %d  >= target version %d, do nothing\n", current,
              target);
  } else if (current < expected) {
    WLOG_ERROR(kComponent, "current version %d does not match expect version %d\n", current,
               expected);
    result = kVersionMismatch;
  } else {
    result = migrate(system_version, log_version);
  }
  close();
  return result;
}

int AgentUpdaterBase::migrate(int system_version, int log_version) {
  const int expected = expectedVersion();
  const int target = targetVersion();
  // BEGIN IMMEDIATE takes the write lock at once, so the schema script and both version writes
  // belong to one transaction.
  if (execute("BEGIN IMMEDIATE;") != 0) return kInternalError;
  // The schema script runs only while the system database is still at the expected version, so a
  // system database already at the target is never altered again.
  if (system_version == expected && execute("%s", systemSchemaScript().c_str()) != 0) {
    WLOG_ERROR(kComponent, "Failed to update system dbschema\n");
    WLOG_ERROR(kComponent, "Failed to update system db\n");
    return kInternalError;  // close() rolls back
  }
  bool ok = true;
  if (system_version == expected) {
    // INSERT OR IGNORE creates the row that an old system database lacks. The UPDATE then sets it
    // whether the row was new or already there, so both cases end at the target version.
    ok = execute("INSERT OR IGNORE INTO system_db.system_table (key, value) "
                 "VALUES ('release_version', '%d');"
                 "UPDATE system_db.system_table SET value = '%d' WHERE key = 'release_version';",
                 target, target) == 0;
  }
  // The log version is written only while the log database is still at the expected version. Its
  // row is known to exist, because readVersion on it was not optional.
  if (ok && log_version == expected) {
    ok = execute("UPDATE log_db.config_table SET value = '%d' WHERE key = 'release_version';",
                 target) == 0;
  }
  // COMMIT is tried only after every write has succeeded. On any failure the transaction stays
  // open, and the close() in update() rolls it back.
  if (ok) ok = execute("COMMIT;") == 0;
  if (!ok) {
    WLOG_ERROR(kComponent, "Failed to update db version to %d\n", target);
    WLOG_ERROR(kComponent, "Faeild to update db version\n");
    return kInternalError;
  }
  WLOG_INFO(kComponent, "Successfully upgrade database schema version from %d to %d\n", expected,
            target);
  return kDone;
}

std::string AgentUpdaterV1::systemSchemaScript() const {
  // The new column defaults to 0, so existing rows satisfy NOT NULL.
  return "ALTER TABLE system_db.task_table ADD app_aware_bkp INTEGER NOT NULL default 0;";
}

std::string AgentUpdaterV2::systemSchemaScript() const {
  using system_db_schema::createTable;
  // The two tables are rebuilt by rename, create, copy and drop, so their layout comes from
  // system_db_schema. task_uuid is set to '' in every copied row, and cbt_table is dropped before
  // it is created with the new columns.
  return "ALTER TABLE system_db.task_table RENAME TO task_table_old;"
         "ALTER TABLE system_db.snapshot_table RENAME TO snapshot_table_old;"
         "DROP TABLE IF EXISTS system_db.cbt_table;" +
         createTable("system_db.", "task_table", system_db_schema::kTaskTableColumns) +
         createTable("system_db.", "snapshot_table", system_db_schema::kSnapshotTableColumns) +
         createTable("system_db.", "cbt_table", system_db_schema::kCbtTableColumns) +
         createTable("system_db.", "run_end_table", system_db_schema::kRunEndTableColumns) +
         "INSERT INTO system_db.task_table (id, name, task_uuid, enabled, source_type, "
         "custom_volume, trigger_type, compression, encryption, schedule_content, app_aware_bkp) "
         "SELECT id, name, '', enabled, source_type, custom_volume, trigger_type, compression, "
         "encryption, schedule_content, app_aware_bkp FROM system_db.task_table_old;"
         "INSERT INTO system_db.snapshot_table (id, task_id, cb_id, task_uuid, version_id, "
         "base_version_id, create_time, error, content) "
         "SELECT id, task_id, cb_id, '', version_id, base_version_id, create_time, error, content "
         "FROM system_db.snapshot_table_old;"
         "DROP TABLE system_db.task_table_old;"
         "DROP TABLE system_db.snapshot_table_old;";
}

int AgentUpdaterFramework::run() {
  // A step that finds its databases already at its target returns kDone, so a rerun after a
  // partial migration carries on from the first step not yet applied.
  for (const auto& step : steps_) {
    int result = step->update();
    if (result != 0) {
      WLOG_ERROR(kComponent, "Failed to update agent, %d\n", result);
      return result;
    }
  }
  return 0;
}
