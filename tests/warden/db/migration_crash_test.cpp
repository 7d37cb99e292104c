/*
 * Puts the migration through the crashes it must survive. Writers are killed by SIGKILL in a
 * forked child, either mid-transaction or after a commit that is only in the WAL, and a rename
 * fails while migrated databases are moved into place. Each test damages old fixtures, runs
 * runDatabaseMigration and checks that only committed rows survive and no .bak copy stays. A
 * failed run must be finished by the next one. Renames fail through
 * database_files::setRenameFunction, with failingRename and FailRename sharing the file-static
 * counters.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "db_test_support.h"
#include "migration_checks.h"
#include "tests/support/file_text.h"
#include "warden/db/database_files.h"
#include "warden/db/database_migration.h"
#include "warden/db/log_db.h"
#include "warden/db/system_db.h"

// Its own namespace, so the using-directives below stay in this source (the sources of a
// program share translation units).
namespace migration_crash_test {

using db_test::TempDataDir;
using namespace migration_checks;

namespace {

// A child exiting with this code was not signalled, so the parent's WIFSIGNALED check catches
// failures in the child's setup.
constexpr int kChildFailed = 3;

off_t sizeOf(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// In a child process: opens `path`, begins a transaction, runs `writes` with a cache so small
// that the changes spill into the files, and is killed by SIGKILL before it can commit.
void killWriterMidTransaction(const std::string& path, const std::string& writes) {
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) _exit(kChildFailed);
    // A two-page cache forces SQLite to spill dirty pages to disk before any commit, and BEGIN
    // IMMEDIATE takes the write lock at once.
    std::string script = "PRAGMA cache_size = 2; BEGIN IMMEDIATE;" + writes;
    if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      _exit(kChildFailed);
    }
    // Dying here skips sqlite3_close and any rollback, so the journal or WAL stays as a crash
    // leaves it; _exit keeps the child out of the parent's gtest and atexit code.
    kill(getpid(), SIGKILL);
    _exit(kChildFailed);
  }
  int status = 0;
  ASSERT_EQ(pid, waitpid(pid, &status, 0));
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

// Many rows of 2 KiB names: far more than two cache pages.
std::string bulkInserts(const char* table_insert) {
  std::string writes;
  // Each statement adds a name of 'uncommitted' plus 2048 hex characters from 1024 random bytes;
  // 200 of them come to about 400 KiB.
  for (int i = 0; i < 200; ++i) writes += table_insert;
  return writes;
}

// Fails the n-th rename (counted from 1) after install(n); the others run.
int g_rename_calls = 0;
int g_fail_at = 0;
int failingRename(const char* from, const char* to) {
  // The pre-increment counts this call first, so FailRename(1) fails the very first rename, and a
  // g_fail_at of 0 never matches.
  if (++g_rename_calls == g_fail_at) {
    errno = EIO;
    return -1;
  }
  return std::rename(from, to);
}

class FailRename {
 public:
  // Resets the shared counter so each case counts its renames afresh; the hook lasts only as long
  // as this object.
  explicit FailRename(int n) {
    g_rename_calls = 0;
    g_fail_at = n;
    database_files::setRenameFunction(&failingRename);
  }
  ~FailRename() { database_files::setRenameFunction(nullptr); }
};

}  // namespace

TEST(MigrationCrash, KilledWritersLeaveNoUncommittedRow) {
  TempDataDir dir;
  makeDatabases(dir, "v2_system.sql", "v2_log.sql");
  const std::string system_db = dir.file("system-db.sqlite");
  const std::string log_db = dir.file("log-db.sqlite");
  const off_t system_size = sizeOf(system_db);

  killWriterMidTransaction(
      system_db,
      bulkInserts("INSERT INTO task_table (name, enabled, source_type, custom_volume, "
                  "trigger_type, compression, encryption, schedule_content) VALUES "
                  "('uncommitted' || hex(randomblob(1024)), 1, 1, '[]', 0, 0, 0, '');") +
          "UPDATE connection_table SET token = 'uncommitted';");
  ASSERT_GT(sizeOf(system_db + "-journal"), 0) << "a hot journal is left behind";
  // A hot journal and a grown file show the killed writer's pages reached disk, so the migration
  // has to roll them back rather than carry them over.
  ASSERT_GT(sizeOf(system_db), system_size) << "uncommitted pages reached the database file";

  killWriterMidTransaction(
      log_db, bulkInserts("INSERT INTO log_table (type, event, time) VALUES "
                          "(1, 'uncommitted' || hex(randomblob(1024)), 0);"));
  ASSERT_GT(sizeOf(log_db + "-wal"), 0) << "uncommitted frames are in the WAL";

  ASSERT_EQ(0, runDatabaseMigration());
  EXPECT_EQ("running", testsupport::readFile(dir.file("service-status")));
  EXPECT_TRUE(noCopiesLeft(dir));
  EXPECT_FALSE(db_test::exists(system_db + "-journal"));
  expectMigratedRows(dir, "1");
  EXPECT_EQ((std::vector<std::string>{"0"}),
            rows(dir, "system-db.sqlite",
                 "SELECT count(*) FROM task_table WHERE name LIKE 'uncommitted%'"));
  EXPECT_EQ((std::vector<std::string>{"tok-1"}),
            rows(dir, "system-db.sqlite", "SELECT token FROM connection_table"));
}

TEST(MigrationCrash, CommittedWalFramesReachTheCopies) {
  TempDataDir dir;
  makeDatabases(dir, "v2_system.sql", "v2_log.sql");
  const std::string log_db = dir.file("log-db.sqlite");
  // A writer commits into the WAL and dies before any checkpoint.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open(log_db.c_str(), &db) != SQLITE_OK) _exit(kChildFailed);
    // wal_autocheckpoint = 0 keeps the committed frame only in the WAL, and dying before
    // sqlite3_close skips the checkpoint a close could run, so the migration must read the WAL to
    // see the row.
    const char* script =
        "PRAGMA wal_autocheckpoint = 0;"
        "INSERT INTO log_table (type, event, time) VALUES (7001, 'committed', 5);";
    if (sqlite3_exec(db, script, nullptr, nullptr, nullptr) != SQLITE_OK) _exit(kChildFailed);
    kill(getpid(), SIGKILL);
    _exit(kChildFailed);
  }
  int status = 0;
  ASSERT_EQ(pid, waitpid(pid, &status, 0));
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_GT(sizeOf(log_db + "-wal"), 0);

  ASSERT_EQ(0, runDatabaseMigration());
  EXPECT_EQ("3", version(dir, "log-db.sqlite"));
  // The fixture's log rows hold ids 1 and 2, so the committed row is id 3 and must keep it.
  EXPECT_EQ((std::vector<std::string>{"3|7001|committed|5"}),
            rows(dir, "log-db.sqlite", "SELECT * FROM log_table WHERE id = 3"));
  EXPECT_EQ("ok\n", db_test::sqliteCli(log_db, "PRAGMA integrity_check;"));
}

TEST(MigrationCrash, FailedMoveIsReportedAndFinishedByTheNextStart) {
  struct Case {
    const char* name;
    int failing_rename;
    const char* system_version_after;
    const char* log_version_after;
  };
  // Failing rename 1 leaves the system database unversioned, as version 1 had it, and the log at
  // 1. Failing rename 2 leaves the system at 3 and the log at 1.
  const Case cases[] = {{"system database not moved", 1, "(none)", "1"},
                        {"log database not moved", 2, "3", "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDataDir dir;
    makeDatabases(dir, "v1_system.sql", "v1_log.sql");
    {
      // The inner braces end FailRename before the checks and the next run, so only the first run
      // sees the failure.
      FailRename fail(c.failing_rename);
      EXPECT_EQ(-1, runDatabaseMigration()) << "a failed move is a failure";
    }
    EXPECT_EQ("update_error", testsupport::readFile(dir.file("service-status")));
    EXPECT_TRUE(noCopiesLeft(dir));
    EXPECT_EQ(c.system_version_after, version(dir, "system-db.sqlite"));
    EXPECT_EQ(c.log_version_after, version(dir, "log-db.sqlite"));
    for (const char* db : {"system-db.sqlite", "log-db.sqlite"}) {
      EXPECT_EQ("ok\n", db_test::sqliteCli(dir.file(db), "PRAGMA integrity_check;")) << db;
    }
    // Both are usable as they are: their rows are all there.
    EXPECT_EQ(2u, rows(dir, "system-db.sqlite", "SELECT * FROM task_table").size());
    EXPECT_EQ(2u, rows(dir, "log-db.sqlite", "SELECT * FROM log_table").size());

    // The next start finishes the work without repeating a step on a migrated database.
    ASSERT_EQ(0, runDatabaseMigration());
    EXPECT_EQ("running", testsupport::readFile(dir.file("service-status")));
    EXPECT_TRUE(noCopiesLeft(dir));
    // Ending as an undisturbed version 1 migration would, "0" included, shows the half-moved case
    // was completed and not repeated on the migrated system database.
    expectMigratedRows(dir, "0");
  }
}

}  // namespace migration_crash_test
