#pragma once

#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <string>

// How every connection of the service waits for a lock that another connection holds on its
// database (SQLite's busy handler), up to sqlite_util::kBusyTimeoutMs, in short sleeps, or until
// the service stops. A wait longer than kNoticeMs is logged once (WARNING, naming the file, the
// other processes that hold it where the kernel lists them, and how long it may last); one that
// runs out or ends for the stop, again before the statement fails with SQLITE_BUSY.
namespace busy_wait {

constexpr int kNoticeMs = 1000;

// Makes `db` wait as above; replaces any busy time-out or handler it had.
void install(sqlite3* db);

// Called, on the waiting thread, about once a second while any connection waits; empty for
// none. Process-wide; set it before the connections it concerns are used.
void setObserver(std::function<void()> observer);

// While set, every wait ends at its next look (within a tenth of a second) and its statement
// fails with SQLITE_BUSY: a lock another program holds never keeps the service's stop waiting.
// Process-wide; set when the stop is asked for, cleared when a service starts.
void setStopping(bool stopping);

// Whether a connection of this process has waited for a lock on the database file `path` (as
// SQLite names it) within the last kLockedLately: another program, or another connection, holds
// it. Thread-safe.
constexpr std::chrono::milliseconds kLockedLately{1000};
bool lockedLately(const std::string& path);

// While it lives, the waits of the statements this thread runs end by `limit` from its making
// (or by the database's own limit, if sooner): such a statement then fails with SQLITE_BUSY.
// One per thread at a time; not copyable.
class Patience {
 public:
  explicit Patience(std::chrono::milliseconds limit);
  ~Patience();
  Patience(const Patience&) = delete;
  Patience& operator=(const Patience&) = delete;
};

}  // namespace busy_wait
