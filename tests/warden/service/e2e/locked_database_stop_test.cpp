// Another program holds the service's system database locked (an exclusive transaction) while a
// request of the desktop program waits on it, with the real warden program: the log names that
// program's process, and `warden stop` ends the service while the lock is still held, the wait
// given up for the stop instead of lasting its five minutes.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

#include "common/base/service_status.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/service_process_fixture.h"

namespace {

using platform::ServiceState;
using warden_test::RunResult;

constexpr const char kLockedUuid[] = "5C0FFEE0-1D2E-4F30-8A4B-5C6D7E8F9A0B";
constexpr auto kSaidWithin = std::chrono::seconds(30);
constexpr auto kStep = std::chrono::milliseconds(100);

class LockedDatabaseStop : public warden_test::ServiceProcessTest {
 protected:
  LockedDatabaseStop() : ServiceProcessTest("locked-stop", kLockedUuid) {}
  void TearDown() override {
    if (holder_ != nullptr) sqlite3_close(holder_);
    ServiceProcessTest::TearDown();
  }
  std::string database() const { return data_ + "/system-db.sqlite"; }

  sqlite3* holder_ = nullptr;
};

TEST_F(LockedDatabaseStop, StopEndsTheWaitWhileTheLockIsHeld) {
  ASSERT_EQ(0, warden("install").exit_status);
  ASSERT_EQ(0, warden("start").exit_status);
  ASSERT_TRUE(waitForStatus(SS_AUTH_IDLE, kSaidWithin, kStep));

  ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(database().c_str(), &holder_, SQLITE_OPEN_READWRITE, nullptr));
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder_, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr));
  // An enrolment reads the stored connection first, so it waits on the lock.
  std::future<RunResult> asked = std::async(std::launch::async, [this] {
    return client(R"({"action": "redirect", "synchronization": 1, "content": {"type": "auth", )"
                  R"("subaction": "auth", "address": "127.0.0.1:9", "username": "a", "password": "b"}})");
  });
  const std::string said = "Database '" + database() + "' is busy: another process holds a lock on it (pid " +
                           std::to_string(::getpid()) + "); waiting up to 300 s";
  EXPECT_TRUE(warden_test::waitUntil([&] { return dataLog().find(said) != std::string::npos; }, kSaidWithin, kStep))
      << dataLog();

  const RunResult stopped = warden("stop");
  EXPECT_EQ(0, stopped.exit_status) << stopped.output;
  EXPECT_EQ(ServiceState::kStopped, query().state);
  EXPECT_NE(std::string::npos, dataLog().find("as the service stops: the wait ends")) << dataLog();
  asked.wait();

  ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder_, "ROLLBACK;", nullptr, nullptr, nullptr));
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

}  // namespace
