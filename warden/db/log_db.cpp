/*
 * Keeps one process-wide connection to the log database together with three statements prepared
 * once. Every public method takes mutex_, so calls from any thread run one at a time on the shared
 * connection. init must succeed before insertLog, getLogs or clearLogs do anything; they return -1
 * while db_ is null, and deinit brings them back to that state. insertLog keeps the table at
 * kMaxEntries rows by trimming the oldest in the same transaction as each insert.
 */
#include "warden/db/log_db.h"

#include "platform/files/durable_write.h"
#include "warden/db/log_db_schema.h"
#include "warden/db/system_db_schema.h"
#include "warden/log/log.h"

namespace {

constexpr const char* kComponent = "default_component";

constexpr const char* kInsert = "INSERT INTO log_table (type, event, time) VALUES (?1, ?2, ?3);";
// Rows are ordered newest first, the first ?1 are skipped and LIMIT -1 takes all that remain. With
// ids 1 to 5 and ?1 = 3, ids 2 and 1 are deleted.
constexpr const char* kTrim =
    "DELETE FROM log_table WHERE id IN "
    "(SELECT id FROM log_table ORDER BY id DESC LIMIT -1 OFFSET ?1);";
// Returns the newest rows above ?1, at most ?2 of them, newest first. With ids 1 to 10, ?1 = 4 and
// ?2 = 3, the rows returned are 10, 9 and 8.
constexpr const char* kSelect =
    "SELECT id, type, event, time FROM log_table WHERE id > ?1 ORDER BY id DESC LIMIT ?2;";
constexpr const char* kClear = "DELETE FROM log_table;";

}  // namespace

// A function-local static, built on the first call.
LogDB& LogDB::instance() {
  static LogDB db;
  return db;
}

LogDB::~LogDB() {
  // Taking the lock makes destruction wait for a call that is still running.
  std::lock_guard<std::mutex> lock(mutex_);
  closeHandles();
}

int LogDB::init(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A second init keeps the first connection, whatever `path` it is given.
  if (db_ != nullptr) {
    WLOG_INFO(kComponent, "LogDB has been initialized (no-op)\n");
    return 0;
  }
  sqlite3* db = nullptr;
  int code = 0;
  std::string message;
  if (sqlite_util::openDatabase(path, true, &db, &code, &message) != 0) {
    WLOG_ERROR(kComponent, "LogDB: Failed to open database at '%s'. [%d] %s\n", path.c_str(),
               code, message.c_str());
    return -1;
  }
  code = log_db_schema::make(db, system_db_schema::kCurrentVersion, &message);
  // A database file made just now is kept only once its folder names it for good.
  if (code == SQLITE_OK && platform::SyncFolderOf(path) != 0) {
    WLOG_WARNING(kComponent, "LogDB: the folder of '%s' could not be synced\n", path.c_str());
  }
  if (code == SQLITE_OK) code = insert_.prepare(db, kInsert);
  if (code == SQLITE_OK) code = trim_.prepare(db, kTrim);
  if (code == SQLITE_OK) code = select_.prepare(db, kSelect);
  if (code != SQLITE_OK) {
    // A failed prepare does not fill `message`, so the connection's own text is used.
    if (message.empty()) message = sqlite3_errmsg(db);
    WLOG_ERROR(kComponent, "LogDB: Failed to initialize database at '%s'. [%d] %s\n",
               path.c_str(), code, message.c_str());
    insert_.finalize();
    trim_.finalize();
    select_.finalize();
    sqlite3_close(db);  // closing rolls back the unfinished script
    return -1;
  }
  // db_ is set only once every step has succeeded, so a failed init leaves the object
  // uninitialized and init can be tried again.
  db_ = db;
  WLOG_INFO(kComponent, "LogDB has been initialized with location '%s'\n", path.c_str());
  return 0;
}

void LogDB::deinit() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return;
  closeHandles();
  WLOG_INFO(kComponent, "LogDB has been deinitialzed\n");
}

// Called with mutex_ held. The statements are finalized before the connection they belong to is
// closed.
void LogDB::closeHandles() {
  insert_.finalize();
  trim_.finalize();
  select_.finalize();
  sqlite3_close(db_);
  db_ = nullptr;
}

int LogDB::insertLog(const LogData& entry) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  std::string message;
  // The insert and the trim commit together, so the table never holds more than kMaxEntries
  // committed rows.
  int rc = sqlite_util::exec(db_, "BEGIN TRANSACTION;", &message);
  if (rc == SQLITE_OK) {
    insert_.bindInt(1, entry.type);
    insert_.bindText(2, entry.event);
    insert_.bindInt64(3, static_cast<int64_t>(entry.time));
    rc = insert_.step();
    if (rc == SQLITE_DONE) {
      trim_.bindInt(1, kMaxEntries);
      // The trim runs only after the insert reached SQLITE_DONE.
      rc = trim_.step();
    }
    rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    if (rc != SQLITE_OK) message = sqlite3_errmsg(db_);
    // Both statements are reset whatever the outcome, so the next call can bind them again.
    insert_.reset();
    trim_.reset();
  }
  if (rc == SQLITE_OK) rc = sqlite_util::exec(db_, "END TRANSACTION;", &message);
  if (rc != SQLITE_OK) {
    WLOG_ERROR(kComponent, "insertLog: sqlite3_exec failed (%d: %s)\n", rc, message.c_str());
    // A transaction left open would make every later insert fail.
    if (sqlite3_get_autocommit(db_) == 0) sqlite_util::exec(db_, "ROLLBACK;");
    return -1;
  }
  return 0;
}

// Appends to `list` without clearing it; on a failed step, the rows already appended stay.
int LogDB::getLogs(int32_t after_id, std::vector<LogData>* list) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  select_.bindInt(1, after_id);
  select_.bindInt(2, kMaxEntries);
  int rc;
  while ((rc = select_.step()) == SQLITE_ROW) {
    LogData entry;
    entry.id = select_.columnInt(0);
    entry.type = select_.columnInt(1);
    entry.event = select_.columnText(2);
    // The time is stored as a signed 64-bit integer and cast back here.
    entry.time = static_cast<uint64_t>(select_.columnInt64(3));
    list->push_back(entry);
  }
  // The reset comes before the error check, so the statement is reusable on either path.
  select_.reset();
  if (rc != SQLITE_DONE) {
    WLOG_ERROR(kComponent, "sqlite3_step: [%d] %s\n", rc, sqlite3_errmsg(db_));
    return -1;
  }
  return 0;
}

int LogDB::clearLogs() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  std::string message;
  // A single statement, so it needs no explicit transaction.
  int rc = sqlite_util::exec(db_, kClear, &message);
  if (rc != SQLITE_OK) {
    WLOG_ERROR(kComponent, "clearLogs: sqlite3_exec failed (%d: %s)\n", rc, message.c_str());
    return -1;
  }
  return 0;
}
