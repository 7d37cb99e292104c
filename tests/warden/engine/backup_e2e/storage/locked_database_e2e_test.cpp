// A backup the server offers while another program holds the system database locked, with the
// real warden program: within a minute the server hears activity 1105 of the run naming the
// database and that the run waits; a lock let go then lets the run complete, and one held past
// the run's own limit ends the run in error, with activity 1000 saying the database is locked.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

#include "common/activity/log_type.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace backup_e2e {
namespace locked_database_e2e {

struct LockCase {
  const char* name;
  bool let_go_once_said;  // else held until the run ends
  const char* status;     // of the run's check_complete
};

void PrintTo(const LockCase& c, std::ostream* out) { *out << c.name; }

const LockCase kCases[] = {
    {"LetGoOnceSaid", true, "complete"},
    {"HeldPastTheRunsLimit", false, "error"},
};

constexpr uint64_t kOfferedRun = 41;
// The server hears of the wait within this long of the offer.
constexpr auto kSaidWithin = std::chrono::seconds(60);
// The longest the other program holds the lock.
constexpr auto kLockHeld = std::chrono::seconds(200);

// An exclusive lock on a database, as another program takes one: no connection reads or writes
// it until the lock goes. Not copyable.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
    // The service may be writing at this moment: its write ends soon.
    sqlite3_busy_timeout(db_, kTakeWithinMs);
    held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~ExclusiveLock() { letGo(); }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;

  bool held() const { return held_; }
  void letGo() {
    if (held_) sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    held_ = false;
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  static constexpr int kTakeWithinMs = 30000;
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

class LockedDatabase : public BackupE2E, public ::testing::WithParamInterface<LockCase> {
 protected:
  std::string database() const { return data_ + "/system-db.sqlite"; }
};

TEST_P(LockedDatabase, TheWaitIsSaidAndEndsByTheRunsLimit) {
  const LockCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(startWith(TaskFlags(true, false)));
  ASSERT_TRUE(warden_test::waitUntil(
      [&] { return systemValue("SELECT group_concat(task_uuid) FROM task_table") == kTaskUuid; }, kWait, kStep));

  ExclusiveLock lock(database());
  ASSERT_TRUE(lock.held()) << "the system database cannot be locked";
  const auto offered = std::chrono::steady_clock::now();
  listBackup(kOfferedRun, 1, 0);
  const bool said = warden_test::waitUntil(
      [&] { return heard(velmhbx::TASK_WARNING, kOfferedRun, {database(), "locked", "the run waits"}); },
      kSaidWithin, kStep);
  EXPECT_TRUE(said) << "no activity 1105 of run " << kOfferedRun << " naming " << database()
                    << " within a minute of the offer; heard:\n"
                    << heardText(velmhbx::TASK_WARNING);
  if (c.let_go_once_said) lock.letGo();

  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      kLockHeld - (std::chrono::steady_clock::now() - offered));
  const bool ended =
      warden_test::waitUntil([&] { return !backupRequests("check_complete").empty(); }, left, kStep);
  lock.letGo();
  ASSERT_TRUE(ended) << "the server never heard the offered run end\n" << dataLog();
  EXPECT_EQ(c.status, completionStatuses().back());
  if (!c.let_go_once_said) {
    EXPECT_TRUE(warden_test::waitUntil(
        [&] { return heard(velmhbx::INTERNAL_ERROR, kOfferedRun, {database(), "another program holds it locked"}); },
        kWait, kStep))
        << "no activity 1000 of run " << kOfferedRun << " saying the database is locked; heard:\n"
        << heardText(velmhbx::INTERNAL_ERROR);
    EXPECT_NE(0, ::access(storedImage(1).c_str(), F_OK)) << "the run sent an image";
  }
  finish();
}

std::string caseName(const ::testing::TestParamInfo<LockCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, LockedDatabase, ::testing::ValuesIn(kCases), caseName);

}  // namespace locked_database_e2e
}  // namespace backup_e2e
