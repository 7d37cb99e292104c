/*
 * Sorts a database file into one of the conditions before anything else opens it, and moves a
 * damaged one out of the way with its companions. examine works in order: it looks at the file
 * entry, opens the file through sqlite_util, lists its tables, then compares them with the names
 * asked for. damaged decides which of the found conditions call for setting aside. setAside then
 * chooses a name no member of any file set uses, moves the companions and then the file, and syncs
 * the folder.
 */
#include "warden/db/damaged_database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <set>

#include "platform/files/durable_write.h"
#include "platform/files/move_file.h"
#include "warden/db/sqlite_util.h"

namespace damaged_database {

namespace {

// The members of a file set after the database file. They move first: a database file never
// stands at a name whose companions belong to another one.
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};
constexpr const char* kAsideMark = ".damaged-";
// More set-aside files of one second than this is a loop gone wrong, not a crash.
constexpr int kMaxAsideNumber = 1000;

constexpr const char* kListTables = "SELECT name FROM sqlite_master WHERE type = 'table';";

// The stamp is year, month, day, 'T', hour, minute, second and 'Z' as digits and letters, 16
// characters, well inside the 32-byte buffer.
std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

// Whether nothing of the file set of `path` stands yet.
bool setIsFree(const std::string& path) {
  if (platform::PathExists(path)) return false;
  for (const char* suffix : kCompanions) {
    if (platform::PathExists(path + suffix)) return false;
  }
  return true;
}

Finding found(Condition condition, const std::string& detail) {
  Finding finding;
  finding.condition = condition;
  finding.detail = detail;
  return finding;
}

}  // namespace

Finding examine(const std::string& path, const std::vector<std::string>& tables) {
  struct stat st {};
  // lstat looks at a symbolic link itself rather than following it, so a link fails S_ISREG below
  // and is left alone as kUnknown.
  if (::lstat(path.c_str(), &st) != 0) {
    return errno == ENOENT ? found(Condition::kAbsent, "") : found(Condition::kUnknown, "cannot be looked at");
  }
  if (!S_ISREG(st.st_mode)) return found(Condition::kUnknown, "not a regular file");
  if (st.st_size == 0) return found(Condition::kEmpty, "0 bytes");

  sqlite3* db = nullptr;
  int code = 0;
  std::string message;
  if (sqlite_util::openDatabase(path, false, &db, &code, &message) != 0) {
    // Masking with 0xff turns an extended result code into its primary one, so any extended form
    // of SQLITE_NOTADB counts; every other open failure is kUnknown.
    return found((code & 0xff) == SQLITE_NOTADB ? Condition::kNotDatabase : Condition::kUnknown, message);
  }
  Finding finding = found(Condition::kSound, "");
  std::set<std::string> present;
  {
    sqlite_util::Statement list;
    int rc = list.prepare(db, kListTables);
    // A failed prepare never enters the loop, and its code reaches the error branch below.
    // Otherwise the loop steps until SQLITE_DONE or an error.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
      rc = list.step();
      if (rc == SQLITE_ROW) present.insert(list.columnText(0));
    }
    if (rc != SQLITE_DONE) {
      const int primary = sqlite3_extended_errcode(db) & 0xff;
      Condition condition = Condition::kUnknown;
      if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) condition = Condition::kNotDatabase;
      if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) condition = Condition::kBusy;
      finding = found(condition, sqlite3_errmsg(db));
    }
  }
  // The block above has ended, so `list` is destroyed before the connection is closed.
  sqlite3_close(db);
  if (finding.condition != Condition::kSound) return finding;
  // This check comes before the list of names, so a readable file with no tables at all is
  // kNoTables even when `tables` is empty.
  if (present.empty()) return found(Condition::kNoTables, "no tables");
  for (const std::string& table : tables) {
    // The first missing name in the order of `tables` is the one reported, e.g. "no table
    // log_table".
    if (present.count(table) == 0) return found(Condition::kNoTables, "no table " + table);
  }
  return finding;
}

bool damaged(Condition condition) {
  return condition == Condition::kEmpty || condition == Condition::kNoTables || condition == Condition::kNotDatabase;
}

int setAside(const std::string& path, std::string* aside) {
  const std::string stem = path + kAsideMark + utcStamp();
  std::string target = stem;
  // The names tried are the stem itself, then stem-2 up to stem-1000. When all 1000 are taken, n
  // reaches 1001 and the call fails with EEXIST.
  for (int n = 2; !setIsFree(target); ++n) {
    if (n > kMaxAsideNumber) {
      errno = EEXIST;
      return -1;
    }
    target = stem + "-" + std::to_string(n);
  }
  for (const char* suffix : kCompanions) {
    const std::string from = path + suffix;
    if (platform::PathExists(from) && platform::MoveFile(from, target + suffix) != 0) return -1;
  }
  if (platform::MoveFile(path, target) != 0) return -1;
  // The new names are what keeps the files found after a power cut.
  const int synced = platform::SyncFolderOf(path);
  // The nonzero result is taken as an error number and put in errno, so callers read this failure
  // like the ones above.
  if (synced != 0) {
    errno = synced;
    return -1;
  }
  *aside = target;
  return 0;
}

}  // namespace damaged_database
