#pragma once

#include <string>
#include <vector>

// What a crash or a failing disk can leave of a database file, found before anything reads it:
// a file of 0 bytes, a database without its tables (its schema lost with an unsynced WAL), or
// bytes that are not a database. Such a file is never deleted: it is set aside, with its
// companions, under a name of its own beside it, so that whoever looks into it later finds it.
namespace damaged_database {

enum class Condition {
  kAbsent,      // no file at the name
  kEmpty,       // a file of 0 bytes
  kSound,       // a database holding the tables asked for
  kNoTables,    // a database without them
  kNotDatabase, // SQLite cannot read it as a database (not one, or corrupt)
  kBusy,        // another connection held it locked for as long as the service waits
  kUnknown,     // it could not be read for another reason (unreadable): left alone
};

struct Finding {
  Condition condition = Condition::kAbsent;
  // What was found, in words ("0 bytes", "no tables", SQLite's own text for what it refused).
  std::string detail;
};

// Looks at the database at `path` without making anything: sound when it holds every table
// of `tables`. A 0-byte file is not opened (SQLite would drop a WAL found beside it).
Finding examine(const std::string& path, const std::vector<std::string>& tables);

// Whether the condition is one that setting aside and making the database again mends.
bool damaged(Condition condition);

// Moves `path` and its "-wal", "-shm" and "-journal" companions to "<path>.damaged-<UTC time>"
// (with "-<n>" added when that is taken) and the same companions of it, then syncs the folder.
// 0 and *aside, or -1 with errno set (what was moved before the failure stays moved).
int setAside(const std::string& path, std::string* aside);

}  // namespace damaged_database
