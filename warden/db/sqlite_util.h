#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

// Small owners and helpers over the SQLite C API shared by the service's databases. Values
// from outside always go in as bound parameters, never into the SQL text.
namespace sqlite_util {

// Every database waits this long for another connection's lock before a statement fails.
constexpr int kBusyTimeoutMs = 300000;

// Creates `path` as an empty file readable by its owner only, unless it exists already (then it
// is left as it is). SQLite gives a database's journal and WAL files the mode of the database
// file, so the whole file set stays private. 0, or -1 with errno set.
int createPrivateFile(const std::string& path);

bool fileExists(const std::string& path);

// Opens `path` read-write (creating it as a private file when `create` is set), waiting for
// another connection's lock as busy_wait.h says. On failure *db is null, *code holds the SQLite result and *message its text.
// A companion ("-journal", "-wal", "-shm") that is no regular file of the database's owner refuses the
// open (SQLITE_CANTOPEN), its message naming the companion and what stands there.
int openDatabase(const std::string& path, bool create, sqlite3** db, int* code,
                 std::string* message);

// Runs a script of statements without parameters. SQLITE_OK or the failing code; the error
// text goes to *message when given.
int exec(sqlite3* db, const char* sql, std::string* message = nullptr);

// When `rc`, a failed write on `db` (the database at `path`), came from a full file system or a
// used-up quota: the line that says which, naming the database's folder; else "".
std::string fullStorageReason(sqlite3* db, int rc, const std::string& path);

// What a database on a read-only file system fails with, in words.
constexpr char kReadOnlyCause[] = "its file system is read-only";

// Why a write on `db` failed with `rc`, in words: its file system is full or read-only, its quota
// is used up, another program holds it locked, an I/O error with the errno SQLite saw, or
// SQLite's own message.
std::string writeFailureCause(sqlite3* db, int rc);

// A prepared statement, finalized by its destructor. Not copyable.
class Statement {
 public:
  Statement() = default;
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // SQLITE_OK or the prepare error; a statement prepared earlier is finalized first.
  int prepare(sqlite3* db, const char* sql);
  void finalize();
  bool prepared() const { return stmt_ != nullptr; }

  // Parameters are numbered from 1. A text is bound as a copy, with its full length.
  int bindText(int index, const std::string& value);
  int bindInt64(int index, int64_t value);
  int bindInt(int index, int32_t value);

  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step();
  // Ready for another run; the bindings are cleared too.
  void reset();

  // A NULL text reads as empty.
  std::string columnText(int column) const;
  int64_t columnInt64(int column) const;
  int32_t columnInt(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace sqlite_util
