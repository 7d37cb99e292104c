/*
 * Registers a global gtest environment that makes one temporary root, fixes the time zone to UTC
 * and opens the agent's data there once for the whole test program; at the end it stops the
 * workers and closes everything. Each AgentTest empties the databases, resets the shared state,
 * switches the control clock to the fixture's now_ and records the log size. Its teardown stops
 * the workers and restores the calendar clock.
 */
#include "tests/warden/support/agent_fixture.h"

#include <sys/stat.h>
#include <time.h>

#include <memory>

#include "platform/paths/data_directory.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/agent_data.h"
#include "warden/control/control_clock.h"
#include "warden/state/service_state.h"
#include "warden/workers/worker_pool.h"

namespace agent_test {
namespace {

// A function-local static that the environment fills in SetUp and releases in TearDown.
std::unique_ptr<testsupport::TempDir>& rootDir() {
  static std::unique_ptr<testsupport::TempDir> root;
  return root;
}

class AgentEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    rootDir() = std::make_unique<testsupport::TempDir>();
    // UTC0 plus tzset makes local-time conversions in the code under test agree with utc().
    ASSERT_EQ(0, setenv("TZ", "UTC0", 1));
    tzset();
    ASSERT_TRUE(warden_test::openAgentData(rootDir()->path(), ""));
  }
  void TearDown() override {
    // The stop flag is raised before the pool is stopped, so workers waiting on it end.
    ServiceState::getInstance().setStopFlag(true);
    WorkerPool::getInstance().stop();
    warden_test::closeAgentData();
    rootDir().reset();
  }
};

// Registered during static initialization, before the tests run; gtest then owns the environment.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new AgentEnvironment);

}  // namespace

// timegm reads the fields as UTC; for example, utc(1970, 1, 2, 0, 0, 0) gives 86400.
int64_t utc(int year, int month, int day, int hour, int minute, int second) {
  struct tm fields = {};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  return static_cast<int64_t>(timegm(&fields));
}

void AgentTest::SetUp() {
  warden_test::emptyAgentDatabases();
  warden_test::resetAgentState();
  // The lambda reads now_ on every call, so a test can move the time after SetUp.
  setControlClock([this] { return now_; });
  // countLogLines later counts only the lines this test adds after this offset.
  log_offset_ = warden_test::agentLogSize();
}

void AgentTest::TearDown() {
  ServiceState::getInstance().setStopFlag(true);
  WorkerPool::getInstance().stop();
  setControlClock(CalendarClock());
  warden_test::resetAgentState();
  outside_.reset();
}

std::string AgentTest::dataDir() { return platform::DataDirectory(); }

std::string AgentTest::outsideDir() {
  // Created on first use, then kept for the rest of the test.
  if (!outside_) outside_ = std::make_unique<testsupport::TempDir>();
  return outside_->path();
}

int AgentTest::countLogLines(const std::string& text) const {
  return warden_test::countLogLinesFrom(log_offset_, text);
}

void AgentTest::writeFile(const std::string& path, const std::string& content) {
  testsupport::writeFile(path, content);
}

bool AgentTest::exists(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a dangling symlink still counts as existing.
  return lstat(path.c_str(), &st) == 0;
}

}  // namespace agent_test
