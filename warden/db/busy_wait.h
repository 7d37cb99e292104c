#pragma once

#include <sqlite3.h>

#include <functional>

// How every connection of the service waits for a lock that another connection holds on its
// database (SQLite's busy handler), up to sqlite_util::kBusyTimeoutMs, in short sleeps. A wait
// longer than kNoticeMs is logged once (WARNING, naming the file and how long it may last);
// one that runs out, again (ERROR) before the statement fails with SQLITE_BUSY.
namespace busy_wait {

constexpr int kNoticeMs = 1000;

// Makes `db` wait as above; replaces any busy time-out or handler it had.
void install(sqlite3* db);

// Called, on the waiting thread, about once a second while any connection waits; empty for
// none. Process-wide; set it before the connections it concerns are used.
void setObserver(std::function<void()> observer);

}  // namespace busy_wait
