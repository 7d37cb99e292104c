// 10,000 activity entries, each inserted through LogDB and followed by a read of the newest
// 100, against the same statements run bare through the SQLite C API on a database of the same
// schema and settings. Each run reports its time per entry; the paired run reports the ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/activity/log_data.h"
#include "tests/support/temp_dir.h"
#include "warden/db/log_db.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each run inserts this many entries and does one read after every insert.
constexpr int kEntries = 10000;
// The bare statements below write 100 literally. This constant is only reported as the ratio run's
// counter.
constexpr int kNewest = 100;

// Each run uses its own temporary folder, so every run begins with an empty database under this
// name.
constexpr char kDatabaseName[] = "log-db.sqlite";

// Builds a distinct entry for each i: time grows by one per entry, so i = 5 gives 1700000005, and
// the event text ends with the number.
LogData entryNumbered(int i) {
  LogData entry;
  entry.type = 7013;
  entry.time = 1700000000ULL + static_cast<uint64_t>(i);
  entry.event = "{\"task_name\": \"nightly\", \"volume\": \"C:\\\\\", \"n\": " +
                std::to_string(i) + "}";
  return entry;
}

// Returns only the seconds spent in the insert-and-read loop; opening the database is not timed.
// On a failed init it marks the benchmark skipped and returns 0.
double runLogDb(benchmark::State& state) {
  testsupport::TempDir folder;
  LogDB db;
  if (db.init(folder.file(kDatabaseName)) != 0) {
    state.SkipWithError("LogDB::init failed");
    return 0;
  }
  size_t rows = 0;
  Clock::time_point start = Clock::now();
  for (int i = 0; i < kEntries; ++i) {
    db.insertLog(entryNumbered(i));
    std::vector<LogData> newest;
    db.getLogs(0, &newest);
    rows += newest.size();
  }
  double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  // Passing the row total to DoNotOptimize keeps the reads from being optimised away.
  benchmark::DoNotOptimize(rows);
  return elapsed;
}

// Runs the same loop through the SQLite C API directly, with setup and teardown outside the timed
// span. Returns 0 after skipping when the open fails.
double runBare(benchmark::State& state) {
  testsupport::TempDir folder;
  sqlite3* db = nullptr;
  if (sqlite3_open(folder.file(kDatabaseName).c_str(), &db) != SQLITE_OK) {
    state.SkipWithError("sqlite3_open failed");
    // sqlite3_open can hand back a handle even when it fails, and closing a null handle is a
    // no-op, so the close covers both cases.
    sqlite3_close(db);
    return 0;
  }
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
               "CREATE TABLE log_table (id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "type INTEGER DEFAULT 0, event TEXT DEFAULT '', time INTEGER DEFAULT 0);",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* trim = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO log_table (type, event, time) VALUES (?1, ?2, ?3);", -1,
                     &insert, nullptr);
  // Deletes every row but the 100 with the highest ids: LIMIT -1 means no limit and OFFSET 100
  // skips the newest 100. After the 101st insert it deletes id 1.
  sqlite3_prepare_v2(db,
                     "DELETE FROM log_table WHERE id IN (SELECT id FROM log_table ORDER BY id "
                     "DESC LIMIT -1 OFFSET 100);",
                     -1, &trim, nullptr);
  // Reads up to the 100 newest rows. It is bound to 0 below, and AUTOINCREMENT ids start at 1, so
  // every row qualifies.
  sqlite3_prepare_v2(db,
                     "SELECT id, type, event, time FROM log_table WHERE id > ?1 ORDER BY id "
                     "DESC LIMIT 100;",
                     -1, &select, nullptr);
  size_t bytes = 0;
  Clock::time_point start = Clock::now();
  for (int i = 0; i < kEntries; ++i) {
    LogData entry = entryNumbered(i);
    // The insert and the trim share one transaction, so they commit together once per entry.
    sqlite3_exec(db, "BEGIN TRANSACTION;", nullptr, nullptr, nullptr);
    sqlite3_bind_int(insert, 1, entry.type);
    sqlite3_bind_text(insert, 2, entry.event.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(insert, 3, static_cast<sqlite3_int64>(entry.time));
    sqlite3_step(insert);
    // A reset lets the prepared statement run again. The values bound on the next pass replace the
    // old ones.
    sqlite3_reset(insert);
    sqlite3_step(trim);
    sqlite3_reset(trim);
    sqlite3_exec(db, "END TRANSACTION;", nullptr, nullptr, nullptr);
    sqlite3_bind_int(select, 1, 0);
    while (sqlite3_step(select) == SQLITE_ROW) {
      // Summing the event column's byte counts makes each returned row's text actually be read.
      bytes += static_cast<size_t>(sqlite3_column_bytes(select, 2));
    }
    sqlite3_reset(select);
  }
  // The clock stops before the statements are finalised and the database closed, so teardown is
  // not counted.
  double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  benchmark::DoNotOptimize(bytes);
  sqlite3_finalize(insert);
  sqlite3_finalize(trim);
  sqlite3_finalize(select);
  sqlite3_close(db);
  return elapsed;
}

// Runs `run` once per iteration and reports the mean time of one insert-and-read in µs.
template <typename Run>
void timeEntries(benchmark::State& state, Run run) {
  // Accumulates the seconds each run returns. With manual timing these are also the reported
  // iteration times.
  double total = 0;
  for (auto _ : state) {
    double elapsed = run(state);
    total += elapsed;
    state.SetIterationTime(elapsed);
  }
  double runs = static_cast<double>(state.iterations());
  // For example, three runs totalling 6 s give 6 / 3 / 10000 × 1e6 = 200 µs per entry. Zero
  // iterations give 0.
  state.counters["us_per_entry"] = runs > 0 ? total / runs / kEntries * 1e6 : 0;
}

void BM_LogDbInsertAndReadNewest(benchmark::State& state) { timeEntries(state, runLogDb); }

void BM_BareSqliteInsertAndReadNewest(benchmark::State& state) { timeEntries(state, runBare); }

// Both in one run, so the ratio compares like with like on the same machine state.
void BM_LogDbOverBareRatio(benchmark::State& state) {
  double wrapped = 0;
  double bare = 0;
  for (auto _ : state) {
    double w = runLogDb(state);
    double b = runBare(state);
    wrapped += w;
    bare += b;
    // The iteration time is the sum of both runs, because both happen inside one iteration.
    state.SetIterationTime(w + b);
  }
  // Wrapped time over bare time, so 4.5 s against 3 s gives 1.5. When the bare runs total 0, for
  // example after a failed open, the ratio is 0.
  state.counters["ratio"] = bare > 0 ? wrapped / bare : 0;
  state.counters["newest_read"] = kNewest;
}

}  // namespace

// Manual time makes each reported time the sum given to SetIterationTime, and exactly three
// iterations run each time.
BENCHMARK(BM_LogDbInsertAndReadNewest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareSqliteInsertAndReadNewest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LogDbOverBareRatio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
