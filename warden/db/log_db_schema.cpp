/*
 * Creates the log database's two tables from one SQL script. make formats the schema version into
 * the script and runs it as one immediate transaction with full syncs. It then checkpoints the WAL
 * and drops to normal syncing. makeDatabase opens a new file, runs make on it, closes it and syncs
 * its folder.
 */
#include "warden/db/log_db_schema.h"

#include <cstring>

#include "platform/files/durable_write.h"
#include "warden/db/sqlite_util.h"
#include "warden/log/log.h"

namespace log_db_schema {

namespace {

constexpr const char* kComponent = "updater";

// %d is the schema version; nothing else is formatted into it.
constexpr const char* kTablesScript =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS config_table ("
    "key    VARCHAR PRIMARY KEY ON CONFLICT REPLACE, "
    "value  VARCHAR DEFAULT ''"
    ");"
    "CREATE TABLE IF NOT EXISTS log_table ("
    "id     INTEGER PRIMARY KEY AUTOINCREMENT, "
    "type   INTEGER DEFAULT 0, "
    "event  TEXT DEFAULT '', "
    "time   INTEGER DEFAULT 0"
    ");"
    "INSERT OR IGNORE INTO config_table (key, value) VALUES ('release_version', '%d');COMMIT;";

constexpr const char* kSettleScript = "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA synchronous = NORMAL;";

}  // namespace

int make(sqlite3* db, int version, std::string* message) {
  // sqlite3_mprintf returns null only when it cannot allocate the formatted text.
  char* script = sqlite3_mprintf(kTablesScript, version);
  if (script == nullptr) {
    *message = "out of memory";
    return SQLITE_NOMEM;
  }
  int rc = sqlite_util::exec(db, script, message);
  sqlite3_free(script);
  // The settle script runs only after the tables were committed. TRUNCATE moves the WAL's content
  // into the database file and empties the WAL.
  if (rc == SQLITE_OK) rc = sqlite_util::exec(db, kSettleScript, message);
  return rc;
}

int makeDatabase(const std::string& path, int version) {
  sqlite3* db = nullptr;
  int code = 0;
  std::string message;
  if (sqlite_util::openDatabase(path, true, &db, &code, &message) == 0) {
    code = make(db, version, &message);
    // Closed whether make succeeded or not, so no handle outlives this call.
    sqlite3_close(db);  // closing rolls back an unfinished script
  }
  // code holds either openDatabase's result or make's, so both failures end in this one line.
  if (code != SQLITE_OK) {
    WLOG_ERROR(kComponent, "The log database '%s' cannot be made: %s (%d)\n", path.c_str(), message.c_str(), code);
    return -1;
  }
  // SyncFolderOf returns an errno value, which is why strerror reads it.
  const int synced = platform::SyncFolderOf(path);
  if (synced != 0) {
    WLOG_ERROR(kComponent, "The folder of the log database '%s' cannot be synced: %s\n", path.c_str(),
               std::strerror(synced));
    return -1;
  }
  return 0;
}

}  // namespace log_db_schema
