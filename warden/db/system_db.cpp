/*
 * Implements SystemDB's open, connection and key/value operations over one SQLite handle opened by
 * init. The database operations here take mutex_ and return -1 while db_ is null. Each prepares
 * its statement afresh, and the local Statement finalizes it on every return path. Writes of more
 * than one statement run inside BEGIN IMMEDIATE and roll back on failure. path_ and named_path_
 * hold the same text under two mutexes, so path() does not wait behind a running statement.
 */
#include "warden/db/system_db.h"

#include "platform/files/durable_write.h"
#include "warden/db/sqlite_util.h"
#include "warden/db/system_db_schema.h"
#include "warden/db/system_db_statements.h"
#include "warden/log/log.h"

using sqlite_util::Statement;
using namespace system_db_sql;

namespace {

// Parameters 1 to 7 in the order the insert and update statements take them; the proxy is stored
// as its JSON text.
void bindConnection(Statement* st, const ConnectionSetting& conn, const ProxySetting& proxy) {
  st->bindText(1, conn.server_name);
  st->bindText(2, conn.server_ip);
  st->bindInt(3, conn.server_port);
  st->bindText(4, conn.username);
  st->bindText(5, conn.cb_id);
  st->bindText(6, conn.token);
  st->bindText(7, proxy.toJsonText());
}

}  // namespace

SystemDB& SystemDB::instance() {
  static SystemDB db;
  return db;
}

// sqlite3_close accepts a null handle, so a database never opened closes without harm.
SystemDB::~SystemDB() { sqlite3_close(db_); }

int SystemDB::init(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A second init returns 0 even for another path; the first path stays in use.
  if (db_ != nullptr) {
    WLOG_INFO(kComponent, "SystemDB has been initialized (no-op)\n");
    return 0;
  }
  sqlite3* db = nullptr;
  int code = 0;
  std::string message;
  if (sqlite_util::openDatabase(path, true, &db, &code, &message) != 0) {
    WLOG_ERROR(kComponent, "SystemDB: Failed to open database at '%s'. [%d] %s\n", path.c_str(),
               code, message.c_str());
    return -1;
  }
  // On failure the handle is closed and db_ stays null, so every later operation keeps failing.
  code = sqlite_util::exec(db, system_db_schema::initScript().c_str(), &message);
  if (code != SQLITE_OK) {
    WLOG_ERROR(kComponent, "SystemDB: Failed to initialize database at '%s'. [%d] %s\n",
               path.c_str(), code, message.c_str());
    sqlite3_close(db);  // closing rolls back the unfinished script
    return -1;
  }
  // A database file made just now is kept only once its folder names it for good.
  if (platform::SyncFolderOf(path) != 0) {
    // A failed folder sync only warns; init still succeeds.
    WLOG_WARNING(kComponent, "SystemDB: the folder of '%s' could not be synced\n", path.c_str());
  }
  db_ = db;
  path_ = path;
  {
    // named_path_ is set under its own mutex, so path() can read it while another thread holds
    // mutex_.
    std::lock_guard<std::mutex> named(path_mutex_);
    named_path_ = path;
  }
  WLOG_INFO(kComponent, "SystemDB has been initialized with location '%s'\n", path.c_str());
  return 0;
}

int SystemDB::getConnection(ConnectionSetting* conn, ProxySetting* proxy) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  Statement st;
  int rc = st.prepare(db_, kSelectConnection);
  if (rc != SQLITE_OK) {
    WLOG_ERROR(kComponent, "getConnection: sqlite3_prepare_v2: %s (%d)\n", sqlite3_errmsg(db_),
               rc);
    return -1;
  }
  rc = st.step();
  // No stored row: -2, with conn and proxy left as they were.
  if (rc == SQLITE_DONE) return -2;
  if (rc != SQLITE_ROW) {
    WLOG_ERROR(kComponent, "sqlite3_step: [%d] %s\n", rc, sqlite3_errmsg(db_));
    return -1;
  }
  conn->server_name = st.columnText(1);
  conn->server_ip = st.columnText(2);
  conn->server_port = st.columnInt(3);
  conn->username = st.columnText(4);
  conn->cb_id = st.columnText(5);
  conn->token = st.columnText(6);
  // A proxy that cannot be parsed is logged, yet the call still returns 0 with the connection
  // fields filled.
  if (proxy->fromJsonText(st.columnText(7)) != 0) {
    WLOG_ERROR(kComponent, "Failed to convert json string to proxy\n");
  }
  return 0;
}

int SystemDB::addConnection(const ConnectionSetting& conn, const ProxySetting& proxy) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  std::string message;
  // BEGIN IMMEDIATE takes the write lock before the delete, so the delete and the insert commit
  // together. On any failure the rollback leaves the old row in place.
  int rc = sqlite_util::exec(db_, "BEGIN IMMEDIATE;", &message);
  if (rc == SQLITE_OK) rc = sqlite_util::exec(db_, kDeleteConnections, &message);
  if (rc == SQLITE_OK) {
    Statement st;
    rc = st.prepare(db_, kInsertConnection);
    if (rc == SQLITE_OK) {
      bindConnection(&st, conn, proxy);
      rc = st.step();
      // SQLITE_DONE is the insert's success; mapping it to SQLITE_OK lets the COMMIT step below
      // share the same check.
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    // Prepare and step do not fill message, so the text comes from the handle.
    if (rc != SQLITE_OK) message = sqlite3_errmsg(db_);
  }
  if (rc == SQLITE_OK) rc = sqlite_util::exec(db_, "COMMIT;", &message);
  if (rc != SQLITE_OK) {
    WLOG_ERROR(kComponent, "addConnection: sqlite3_exec failed (%d: %s)\n", rc, message.c_str());
    // The rollback's own result is not checked.
    sqlite_util::exec(db_, "ROLLBACK;");
    return -1;
  }
  return 0;
}

int SystemDB::updateConnection(const ConnectionSetting& conn, const ProxySetting& proxy) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  Statement st;
  int rc = st.prepare(db_, kUpdateConnection);
  if (rc == SQLITE_OK) {
    bindConnection(&st, conn, proxy);
    rc = st.step();
  }
  // A failed prepare also lands here, since its code is not SQLITE_DONE. An update that matches no
  // row still ends in DONE and returns 0.
  if (rc != SQLITE_DONE) {
    WLOG_ERROR(kComponent, "updateConnection: sqlite3_exec failed (%d: %s)\n", rc,
               sqlite3_errmsg(db_));
    return -1;
  }
  return 0;
}

int SystemDB::removeConnection() {
  std::lock_guard<std::mutex> lock(mutex_);
  // runLocked expects mutex_ held and checks db_ itself.
  return runLocked(kDeleteConnections, "removeConnection");
}

int SystemDB::setSystemValue(const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  Statement st;
  int rc = st.prepare(db_, kSetSystemValue);
  if (rc == SQLITE_OK) {
    st.bindText(1, key);
    st.bindText(2, value);
    rc = st.step();
  }
  if (rc != SQLITE_DONE) {
    WLOG_ERROR(kComponent, "sqlite3_exec failed: ret = %d [%s]\n", rc, sqlite3_errmsg(db_));
    return -1;
  }
  return 0;
}

int SystemDB::getSystemValue(const std::string& key, std::string* value) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  Statement st;
  int rc = st.prepare(db_, kGetSystemValue);
  if (rc == SQLITE_OK) {
    st.bindText(1, key);
    rc = st.step();
  }
  // A row gives 0, no row gives 1 with *value emptied, and any other code gives -1.
  if (rc == SQLITE_ROW) {
    *value = st.columnText(0);
    return 0;
  }
  if (rc == SQLITE_DONE) {
    value->clear();
    return 1;
  }
  WLOG_ERROR(kComponent, "sqlite3_step failed: ret = %d [%s]\n", rc, sqlite3_errmsg(db_));
  return -1;
}

int SystemDB::removeSystemValue(const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  Statement st;
  int rc = st.prepare(db_, kRemoveSystemValue);
  if (rc == SQLITE_OK) {
    st.bindText(1, key);
    rc = st.step();
  }
  if (rc != SQLITE_DONE) {
    WLOG_ERROR(kComponent, "sqlite3_step failed: ret = %d [%s]\n", rc, sqlite3_errmsg(db_));
    return -1;
  }
  return 0;
}

std::string SystemDB::path() {
  // Only named_path_ is read, so this never waits on mutex_.
  std::lock_guard<std::mutex> named(path_mutex_);
  return named_path_;
}

int SystemDB::checkWritable(const std::string& key, const std::string& value, std::string* why) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) {
    *why = "the system database is not open";
    return -1;
  }
  // A real write, not a probe: on success `value` stays stored under `key`.
  int rc = sqlite_util::exec(db_, "BEGIN IMMEDIATE;");
  if (rc == SQLITE_OK) {
    Statement st;
    rc = st.prepare(db_, kSetSystemValue);
    if (rc == SQLITE_OK) {
      st.bindText(1, key);
      st.bindText(2, value);
      rc = st.step();
    }
    // COMMIT runs only after the step finished; any other step result skips it and goes to the
    // failure path.
    if (rc == SQLITE_DONE) rc = sqlite_util::exec(db_, "COMMIT;");
  }
  if (rc == SQLITE_OK) return 0;
  *why = "the system database '" + path_ + "' cannot be written: " + sqlite_util::writeFailureCause(db_, rc);
  // sqlite3_get_autocommit returns zero while a transaction is open, for example when BEGIN
  // succeeded but the step or COMMIT failed; only then is a rollback issued.
  if (!sqlite3_get_autocommit(db_)) sqlite_util::exec(db_, "ROLLBACK;");
  return -1;
}

// The caller holds mutex_; this only runs a script without parameters and logs the failure under
// the operation's name.
int SystemDB::runLocked(const char* sql, const char* operation) {
  if (db_ == nullptr) return -1;
  std::string message;
  int rc = sqlite_util::exec(db_, sql, &message);
  if (rc != SQLITE_OK) {
    WLOG_ERROR(kComponent, "%s: sqlite3_exec failed (%d: %s)\n", operation, rc, message.c_str());
    return -1;
  }
  return 0;
}
