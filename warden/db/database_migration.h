#pragma once

#include <string>

// File names in the data directory.
constexpr const char* kSystemDbFileName = "system-db.sqlite";
constexpr const char* kLogDbFileName = "log-db.sqlite";
constexpr const char* kBackupSuffix = ".bak";

// Brings the system and log databases in the data directory, written by an older agent, to the
// current schema before the service opens them. It works on ".bak" copies made through SQLite
// (every committed change, nothing uncommitted), runs the update steps on them and moves them
// over the databases only when every step succeeded; the copies are deleted in every outcome.
// The "service-status" file says "updating" meanwhile and "running" or "update_error" after.
// Before anything reads them, a database that a crash left unusable is set aside and made again
// (database_check.h); where the log database was set aside or is missing, the schema version
// comes from the system database alone and the log database is made again, durably, at that
// version, so the upgrade goes on. Starts and stops the logger itself (on "log.txt" in the data
// directory). Runs before any other user of the databases exists.
//
// 0 when the databases are current afterwards (or there is no system database yet); -1 when
// the migration failed, a failed move of the copies included. A failed run leaves every
// database usable, and the next run does not repeat a step on a database already past it.
int runDatabaseMigration();
