#pragma once

#include <string>

// Database files as a crash or a failing disk leaves them, for the tests of what the agent makes
// of them (the database tests and the real warden program's).
namespace db_test {

// What is left at a database's path.
enum class DatabaseDamage {
  kZeroBytes,      // an empty file
  kNoTables,       // a database with a version and no schema
  kWalHeaderOnly,  // what an unsynced WAL leaves once lost: a WAL database's header page
  kGarbage,        // bytes that are neither SQLite's header nor empty
  kMissing,        // nothing
};

// Runs `sql` on a database file made or opened at `path`; false on any failure.
bool runSql(const std::string& path, const std::string& sql);

// Removes the database at `path` with its -wal, -shm and -journal companions, whichever are there.
void removeDatabase(const std::string& path);

// Removes the database at `path` (removeDatabase) and leaves what `how` says in its place; false
// when that cannot be written.
bool damageDatabase(const std::string& path, DatabaseDamage how);

}  // namespace db_test
