#pragma once

#include <sqlite3.h>

#include <string>

// The log database's tables, made in one place for the service's open and for the start-up
// migration, which makes the log database again where it was set aside or is missing.
namespace log_db_schema {

// Makes the tables on `db` when missing and records `version` as the schema version when none
// is: committed with every write synced, then checkpointed into the database file itself, so
// that neither a power cut nor a WAL lost with a failing disk leaves a database without its
// tables. Later writes on `db` go on at NORMAL (not worth a sync each). SQLite's result code,
// with its text in *message on failure (the unfinished transaction is left for the close).
int make(sqlite3* db, int version, std::string* message);

// Makes the log database at `path`, which must not exist, with its tables and `version`, and
// syncs its folder, so the new file is kept after a power cut. 0, or -1 (logged, naming the
// file); a file made before the failure stays.
int makeDatabase(const std::string& path, int version);

}  // namespace log_db_schema
