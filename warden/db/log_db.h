#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "common/activity/log_data.h"
#include "warden/db/sqlite_util.h"

// The activity log that the desktop program shows ("log-db.sqlite" in the data directory, in
// write-ahead-log mode). It keeps the newest kMaxEntries entries; ids are assigned by the
// database, rise with every entry and are never reused, also after a trim or a clear.
//
// The service uses the process-wide instance(), opened at start and closed at stop. Every
// operation returns 0 or -1 and logs its own failure; before a successful init they fail.
// Every operation, deinit included, is serialised by the object's own mutex: a thread that still
// writes after deinit (the start's sweep of the restore's ledger, held by a drive that does not
// answer) finds the database closed and its entry fails.
class LogDB {
 public:
  static constexpr int kMaxEntries = 100;

  static LogDB& instance();

  LogDB() = default;
  ~LogDB();
  LogDB(const LogDB&) = delete;
  LogDB& operator=(const LogDB&) = delete;

  // Opens (creating when missing) the database at `path` and creates the missing tables.
  // Already open: 0 without reopening.
  int init(const std::string& path);
  // Closes the database when open.
  void deinit();

  // Stores the entry's type, event and time as a new entry (its id is ignored) and trims the
  // table to the newest kMaxEntries, in one transaction.
  int insertLog(const LogData& entry);
  // Appends the entries whose id is greater than `after_id`, newest first, at most
  // kMaxEntries. *list is not emptied first; on a failure the entries read so far stay.
  int getLogs(int32_t after_id, std::vector<LogData>* list);
  // Deletes every entry; the id sequence goes on rising.
  int clearLogs();

 private:
  void closeHandles();

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  // Prepared once per open; insertLog and getLogs run on every activity entry.
  sqlite_util::Statement insert_;
  sqlite_util::Statement trim_;
  sqlite_util::Statement select_;
};
