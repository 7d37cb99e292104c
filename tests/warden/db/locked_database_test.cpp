// A system database that another connection holds locked: a step with patience gives up by its
// limit, says why in words, and the lock is seen by whoever asks meanwhile.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

#include "db_test_support.h"
#include "warden/db/busy_wait.h"
#include "warden/db/system_db.h"

namespace {

constexpr auto kPatience = std::chrono::milliseconds(300);

class OtherProgramsLock {
 public:
  explicit OtherProgramsLock(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~OtherProgramsLock() {
    sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  OtherProgramsLock(const OtherProgramsLock&) = delete;
  OtherProgramsLock& operator=(const OtherProgramsLock&) = delete;
  bool held() const { return held_; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

TEST(LockedDatabase, AStepWithPatienceGivesUpSayingTheDatabaseIsLocked) {
  db_test::TempDataDir dir;
  const std::string path = dir.file("system-db.sqlite");
  SystemDB db;
  ASSERT_EQ(0, db.init(path));
  EXPECT_FALSE(busy_wait::lockedLately(path));
  {
    OtherProgramsLock lock(path);
    ASSERT_TRUE(lock.held());
    const busy_wait::Patience patience{kPatience};
    std::string why;
    EXPECT_EQ(-1, db.checkWritable("backup_run_started", "41", &why));
    EXPECT_EQ("the system database '" + path + "' cannot be written: another program holds it locked", why);
    std::string value;
    EXPECT_EQ(-1, db.getSystemValue("release_version", &value));
    EXPECT_TRUE(busy_wait::lockedLately(path));
  }
  // Without patience, and with the lock gone, the steps go through.
  std::string why;
  EXPECT_EQ(0, db.checkWritable("backup_run_started", "41", &why)) << why;
}

// A stop asked for ends the wait of a step that has no patience of its own, which would
// otherwise wait up to five minutes: the step fails at once, and gets through again once the
// stop is over (a later start).
TEST(LockedDatabase, TheStopEndsAWaitWithoutPatience) {
  db_test::TempDataDir dir;
  const std::string path = dir.file("system-db.sqlite");
  SystemDB db;
  ASSERT_EQ(0, db.init(path));
  {
    OtherProgramsLock lock(path);
    ASSERT_TRUE(lock.held());
    busy_wait::setStopping(true);
    std::string value;
    EXPECT_EQ(-1, db.getSystemValue("release_version", &value));
    busy_wait::setStopping(false);
  }
  std::string why;
  EXPECT_EQ(0, db.checkWritable("backup_run_started", "41", &why)) << why;
}

}  // namespace
