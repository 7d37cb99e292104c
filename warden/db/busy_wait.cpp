#include "warden/db/busy_wait.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/lock_holders.h"
#include "warden/db/sqlite_util.h"
#include "warden/log/log.h"

namespace busy_wait {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kComponent[] = "default_component";
// Short sleeps while a lock may be about to go, longer ones once it has lasted.
constexpr int kShortSleepMs = 5;
constexpr int kLongSleepMs = 100;
constexpr auto kShortSleepsFor = std::chrono::milliseconds(100);
constexpr int kMsPerSecond = 1000;

std::mutex g_observer_mutex;
std::function<void()> g_observer;  // guarded by g_observer_mutex

std::atomic<bool> g_stopping{false};

std::mutex g_locked_mutex;
std::map<std::string, Clock::time_point> g_locked_at;  // last wait per file; guarded by g_locked_mutex

// The end of this thread's waits while a Patience lives; max() for none.
thread_local Clock::time_point t_patience_end = Clock::time_point::max();

// One wait of this thread's current statement: SQLite calls the handler with a count that
// starts at 0 for each statement that finds the database locked, and a thread runs one
// statement at a time.
struct Wait {
  Clock::time_point started;
  bool noticed = false;
  long long seconds_told = 0;
};
thread_local Wait t_wait;

void tellObserver() {
  std::function<void()> observer;
  {
    std::lock_guard<std::mutex> lock(g_observer_mutex);
    observer = g_observer;
  }
  if (observer) observer();
}

void noteLocked(const char* path, Clock::time_point now) {
  if (path == nullptr) return;
  std::lock_guard<std::mutex> lock(g_locked_mutex);
  g_locked_at[path] = now;
}

// Who holds the database `path`, as the notice says it: the other processes the kernel lists
// as holding a lock on the file (or on a WAL database's shared-memory file), else a connection
// it cannot see (one of this process's own, or a lock that names no process).
std::string holderText(const char* path) {
  constexpr char kUnseen[] = "another connection holds a lock on it";
  if (path == nullptr || *path == '\0') return kUnseen;
  std::vector<int> pids = platform::OtherLockHolders(path);
  if (pids.empty()) pids = platform::OtherLockHolders(std::string(path) + "-shm");
  if (pids.empty()) return kUnseen;
  std::string text =
      pids.size() == 1 ? "another process holds a lock on it (pid " : "other processes hold a lock on it (pids ";
  for (size_t i = 0; i < pids.size(); ++i) text += (i == 0 ? "" : ", ") + std::to_string(pids[i]);
  return text + ")";
}

// SQLite's busy handler: nonzero to try again, after a sleep; 0 to give up.
int onBusy(void* arg, int count) {
  sqlite3* db = static_cast<sqlite3*>(arg);
  const Clock::time_point now = Clock::now();
  if (count == 0) t_wait = Wait{now};
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - t_wait.started);
  const char* path = sqlite3_db_filename(db, "main");
  noteLocked(path, now);
  if (now >= t_patience_end) {
    WLOG_ERROR(kComponent, "Database '%s' is still busy after %lld ms, as long as this step waits: another "
               "connection holds a lock on it\n", path, static_cast<long long>(waited.count()));
    return 0;
  }
  if (g_stopping.load()) {
    WLOG_WARNING(kComponent, "Database '%s' is still busy after %lld ms as the service stops: the wait ends\n", path,
                 static_cast<long long>(waited.count()));
    return 0;
  }
  if (waited.count() >= sqlite_util::kBusyTimeoutMs) {
    WLOG_ERROR(kComponent, "Database '%s' is still busy after %d s: another connection holds a lock on it\n", path,
               sqlite_util::kBusyTimeoutMs / kMsPerSecond);
    return 0;
  }
  if (waited.count() >= kNoticeMs && !t_wait.noticed) {
    t_wait.noticed = true;
    WLOG_WARNING(kComponent, "Database '%s' is busy: %s; waiting up to %d s\n", path, holderText(path).c_str(),
                 sqlite_util::kBusyTimeoutMs / kMsPerSecond);
  }
  const long long seconds = waited.count() / kMsPerSecond;
  if (seconds > t_wait.seconds_told) {
    t_wait.seconds_told = seconds;
    tellObserver();
  }
  sqlite3_sleep(waited < kShortSleepsFor ? kShortSleepMs : kLongSleepMs);
  return 1;
}

}  // namespace

void install(sqlite3* db) { sqlite3_busy_handler(db, onBusy, db); }

void setStopping(bool stopping) { g_stopping.store(stopping); }

void setObserver(std::function<void()> observer) {
  std::lock_guard<std::mutex> lock(g_observer_mutex);
  g_observer = std::move(observer);
}

bool lockedLately(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_locked_mutex);
  const auto found = g_locked_at.find(path);
  return found != g_locked_at.end() && Clock::now() - found->second <= kLockedLately;
}

Patience::Patience(std::chrono::milliseconds limit) { t_patience_end = Clock::now() + limit; }

Patience::~Patience() { t_patience_end = Clock::time_point::max(); }

}  // namespace busy_wait
