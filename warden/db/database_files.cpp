#include "warden/db/database_files.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/durable_write.h"
#include "platform/files/private_file.h"
#include "warden/db/sqlite_util.h"
#include "warden/log/log.h"

namespace database_files {

namespace {

constexpr const char* kComponent = "updater";
// The members of a file set, after the database file itself. The order of the moves matters:
// the database file goes first, so a companion never meets a file it does not belong to.
const char* const kCompanions[] = {"-journal", "-wal", "-shm"};

RenameFunction g_rename = &std::rename;

}  // namespace

RenameFunction setRenameFunction(RenameFunction fn) {
  RenameFunction previous = g_rename;
  g_rename = fn != nullptr ? fn : &std::rename;
  return previous;
}

int deleteDatabaseFiles(const std::string& path) {
  int result = platform::RemoveFileIfPresent(path);
  for (const char* suffix : kCompanions) {
    if (platform::RemoveFileIfPresent(path + suffix) != 0) result = -1;
  }
  return result;
}

int settleDatabase(const std::string& path) {
  if (!sqlite_util::fileExists(path)) return 0;
  sqlite3* db = nullptr;
  int code = 0;
  std::string message;
  if (sqlite_util::openDatabase(path, false, &db, &code, &message) != 0) {
    WLOG_ERROR(kComponent, "Failed to open '%s': [%d] %s\n", path.c_str(), code,
               message.c_str());
    return -1;
  }
  // Reading the schema rolls back a hot journal; the checkpoint empties the WAL, and closing
  // the last connection deletes it.
  code = sqlite_util::exec(db, "SELECT count(*) FROM sqlite_master;", &message);
  if (code == SQLITE_OK) code = sqlite_util::exec(db, "PRAGMA wal_checkpoint(TRUNCATE);", &message);
  if (code != SQLITE_OK) {
    WLOG_ERROR(kComponent, "Failed to settle '%s': [%d] %s\n", path.c_str(), code,
               message.c_str());
  }
  if (sqlite3_close(db) != SQLITE_OK) code = SQLITE_ERROR;
  return code == SQLITE_OK ? 0 : -1;
}

int backupDatabaseFiles(const std::string& source, const std::string& destination) {
  deleteDatabaseFiles(destination);
  if (!sqlite_util::fileExists(source)) return 0;
  int result = -1;
  sqlite3* from = nullptr;
  sqlite3* to = nullptr;
  int code = 0;
  std::string message;
  if (settleDatabase(source) == 0 &&
      sqlite_util::openDatabase(source, false, &from, &code, &message) == 0 &&
      sqlite_util::openDatabase(destination, true, &to, &code, &message) == 0) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (backup != nullptr) {
      code = sqlite3_backup_step(backup, -1);
      if (sqlite3_backup_finish(backup) == SQLITE_OK && code == SQLITE_DONE) result = 0;
    }
  }
  sqlite3_close(from);
  if (sqlite3_close(to) != SQLITE_OK) result = -1;
  if (result != 0) {
    WLOG_ERROR(kComponent, "Failed to backup file '%s' -> '%s'\n", source.c_str(),
               destination.c_str());
  }
  return result;
}

int moveDatabaseFiles(const std::string& source, const std::string& destination) {
  if (!sqlite_util::fileExists(source)) return 0;
  if (settleDatabase(source) != 0 || settleDatabase(destination) != 0) return -1;
  for (const char* suffix : kCompanions) {
    if (platform::RemoveFileIfPresent(destination + suffix) != 0) {
      WLOG_ERROR(kComponent, "Failed to delete '%s%s' (%x)\n", destination.c_str(), suffix,
                 errno);
      return -1;
    }
  }
  if (g_rename(source.c_str(), destination.c_str()) != 0) {
    WLOG_ERROR(kComponent, "Failed to rename '%s' -> '%s' (%x)\n", source.c_str(),
               destination.c_str(), errno);
    return -1;
  }
  for (const char* suffix : kCompanions) {
    std::string from = source + suffix;
    if (!sqlite_util::fileExists(from)) continue;
    std::string to = destination + suffix;
    if (g_rename(from.c_str(), to.c_str()) != 0) {
      WLOG_ERROR(kComponent, "Failed to rename '%s' -> '%s' (%x)\n", from.c_str(), to.c_str(),
                 errno);
      return -1;
    }
  }
  // The renames are durable only once their folder is synced; a failure here is no lost data.
  platform::SyncFolderOf(destination);
  return 0;
}

}  // namespace database_files
