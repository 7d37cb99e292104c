#pragma once

#include <string>

// Whole-database file operations of the start-up migration. A database's file set is the
// database file with its "-journal", "-wal" and "-shm" companions.
namespace database_files {

// The call that moves one file over another; tests replace it to make a move fail.
using RenameFunction = int (*)(const char* from, const char* to);
// Installs `fn` (null restores the real rename) and returns the previous one.
RenameFunction setRenameFunction(RenameFunction fn);

// Deletes the file set of `path`; missing files are no error. 0, or -1 when a member exists
// and cannot be deleted.
int deleteDatabaseFiles(const std::string& path);

// Brings the database at `path` to a single, consistent file: a hot journal is rolled back and
// the WAL is checkpointed into the file and removed. Nothing happens when the file does not
// exist. 0 or -1.
int settleDatabase(const std::string& path);

// Replaces the file set of `destination` by a copy of every committed change of `source`, made
// through SQLite (so uncommitted changes and stale companions never reach the copy); the source
// is settled on the way. No copy is made when `source` does not exist. 0, or -1 with the failing
// member logged.
int backupDatabaseFiles(const std::string& source, const std::string& destination);

// Moves the settled copy `source` over `destination`: the destination is settled and its
// companions deleted first (they belong to the old file and would corrupt the new one), then the
// database file and any companion of the copy are moved. 0, or -1 after the first failure; a
// failed move of the database file leaves the destination's own file set complete.
int moveDatabaseFiles(const std::string& source, const std::string& destination);

}  // namespace database_files
