/*
 * Builds the broken database files named by DatabaseDamage. Each case first deletes the database
 * and its companion files, then either writes raw bytes with writeFile or runs one SQL statement
 * through runSql.
 */
#include "tests/warden/db/damaged_database.h"

#include <sqlite3.h>
#include <unistd.h>

#include "tests/support/file_text.h"

namespace db_test {
namespace {

// A page's worth of one byte that no SQLite header starts with.
constexpr size_t kGarbageBytes = 4096;
constexpr char kGarbageByte = '\x5a';
// A schema version with no tables behind it.
constexpr char kVersionOnly[] = "PRAGMA user_version = 7;";
constexpr char kWalMode[] = "PRAGMA journal_mode = WAL;";

}  // namespace

bool runSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // Because of the short-circuit, exec runs only if the open succeeded; close runs either way,
  // since open_v2 can hand back a handle even on failure and closing a null handle is a no-op.
  bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  if (sqlite3_close(db) != SQLITE_OK) ok = false;
  return ok;
}

void removeDatabase(const std::string& path) {
  // unlink failures are ignored, so companions that are not there cause no error.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) ::unlink((path + suffix).c_str());
}

bool damageDatabase(const std::string& path, DatabaseDamage how) {
  removeDatabase(path);
  switch (how) {
    case DatabaseDamage::kZeroBytes:
      return testsupport::writeFile(path, "");
    case DatabaseDamage::kNoTables:
      return runSql(path, kVersionOnly);
    case DatabaseDamage::kWalHeaderOnly: {
      const bool made = runSql(path, kWalMode);
      // Dropping the -wal and -shm files after switching to WAL leaves only the main file, whose
      // header records WAL mode.
      for (const char* companion : {"-wal", "-shm"}) ::unlink((path + companion).c_str());
      return made;
    }
    case DatabaseDamage::kGarbage:
      return testsupport::writeFile(path, std::string(kGarbageBytes, kGarbageByte));
    case DatabaseDamage::kMissing:
      return true;
  }
  // Reached only for a value outside the enum's listed cases.
  return false;
}

}  // namespace db_test
