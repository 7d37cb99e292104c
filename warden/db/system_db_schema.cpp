/*
 * Keeps each system database table's column list in one place and builds the script that runs at
 * open from those lists. createTable joins prefix, table name and columns into a CREATE TABLE IF
 * NOT EXISTS statement. initScript wraps all six tables and the version row in one BEGIN IMMEDIATE
 * … COMMIT, so running it on an existing database adds only the missing tables.
 */
#include "warden/db/system_db_schema.h"

namespace system_db_schema {

const char* const kConnectionTableColumns =
    "("
    "id              INTEGER PRIMARY KEY AUTOINCREMENT, "
    "server_name     TEXT DEFAULT '', "
    "server_ip       TEXT DEFAULT '', "
    "server_port     INTEGER DEFAULT 0, "
    "username        TEXT COLLATE NOCASE DEFAULT '', "
    "cb_id           TEXT DEFAULT '', "
    "token           TEXT NOT NULL DEFAULT '', "
    "encrypt_backup  INTEGER DEFAULT 0, "
    "proxy_info      TEXT DEFAULT ''"
    ")";

// ON CONFLICT REPLACE on id makes an insert with an existing task id replace that row;
// custom_volume holds the text written from the task's sources.
const char* const kTaskTableColumns =
    "("
    "id                INTEGER PRIMARY KEY ON CONFLICT REPLACE, "
    "name              VARCHAR NOT NULL, "
    "task_uuid         VARCHAR NOT NULL, "
    "enabled           INTEGER NOT NULL, "
    "source_type       INTEGER NOT NULL, "
    "custom_volume     VARCHAR NOT NULL, "
    "trigger_type      INTEGER NOT NULL, "
    "compression       INTEGER NOT NULL, "
    "encryption        INTEGER NOT NULL, "
    "schedule_content  VARCHAR NOT NULL, "
    "app_aware_bkp     INTEGER NOT NULL"
    ")";

const char* const kSnapshotTableColumns =
    "("
    "id               INTEGER PRIMARY KEY AUTOINCREMENT, "
    "task_id          INTEGER NOT NULL, "
    "cb_id            VARCHAR NOT NULL, "
    "task_uuid        VARCHAR NOT NULL, "
    "version_id       INTEGER DEFAULT 0, "
    "base_version_id  INTEGER DEFAULT 0, "
    "create_time      INTEGER DEFAULT 0, "
    "error            INTEGER DEFAULT 0, "
    "content          TEXT DEFAULT ''"
    ")";

const char* const kCbtTableColumns =
    "("
    "id          INTEGER PRIMARY KEY AUTOINCREMENT, "
    "version_id  INTEGER, "
    "task_uuid   VARCHAR, "
    "volume      TEXT DEFAULT '', "
    "is_pre      INTEGER, "
    "path        TEXT DEFAULT ''"
    ")";

// ON CONFLICT IGNORE drops a plain INSERT of an existing key, which keeps the first recorded
// value. Writers that must overwrite use INSERT OR REPLACE.
const char* const kSystemTableColumns =
    "("
    "key    VARCHAR PRIMARY KEY ON CONFLICT IGNORE, "
    "value  VARCHAR NOT NULL"
    ")";

// ON CONFLICT REPLACE keeps one row per run: storing the same running_task_id again replaces the
// earlier end.
const char* const kRunEndTableColumns =
    "("
    "running_task_id  INTEGER PRIMARY KEY ON CONFLICT REPLACE, "
    "end_report       TEXT NOT NULL, "
    "done_ids         TEXT NOT NULL DEFAULT ''"
    ")";

std::string createTable(const std::string& prefix, const char* table, const char* columns) {
  return std::string("CREATE TABLE IF NOT EXISTS ") + prefix + table + " " + columns + ";";
}

// The literal '3' must equal kCurrentVersion in the header. OR IGNORE leaves an already recorded
// release_version unchanged.
std::string initScript() {
  return "BEGIN IMMEDIATE;" + createTable("", "connection_table", kConnectionTableColumns) +
         createTable("", "task_table", kTaskTableColumns) +
         createTable("", "snapshot_table", kSnapshotTableColumns) +
         createTable("", "cbt_table", kCbtTableColumns) +
         createTable("", "system_table", kSystemTableColumns) +
         createTable("", "run_end_table", kRunEndTableColumns) +
         "INSERT OR IGNORE INTO system_table (key, value) VALUES ('release_version', '3');"
         "COMMIT;";
}

}  // namespace system_db_schema
