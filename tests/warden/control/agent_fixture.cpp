/*
 * Sets up a shared sandbox for the agent tests and resets it around each test. A global
 * environment, registered at static initialisation, makes a temporary root once per process,
 * points PROGRAMDATA at it, fixes the time zone to UTC, creates the data directory, and opens the
 * file logger and both databases there; its TearDown stops the workers and removes the root.
 * AgentTest::SetUp then empties the databases, resets the singletons, installs a clock that reads
 * now_ and records the log size, so countLogLines sees only lines written by the current test.
 * AgentTest::TearDown restores the calendar clock and deletes any outside directory.
 */
#include "tests/warden/control/agent_fixture.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/log/logger.h"
#include "platform/paths/data_directory.h"
#include "warden/connection/connection_holder.h"
#include "warden/control/control_clock.h"
#include "warden/db/log_db.h"
#include "warden/db/log_report_queue.h"
#include "warden/db/system_db.h"
#include "warden/state/event_list.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"
#include "warden/workers/worker_pool.h"

namespace agent_test {
namespace {

constexpr int kLogRotations = 5;

// Function-local static, so the root chosen in the environment's SetUp is still there for
// TearDown's remove_all.
std::string& rootDir() {
  static std::string root;
  return root;
}

std::string logPath() { return platform::DataDirectory() + "/log.txt"; }

// mkdtemp rewrites the trailing XXXXXX in place, so the filled-in pattern is the created
// directory's path; an empty string signals failure, which SetUp asserts against.
std::string makeTempDir(const char* tag) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (std::string("harbrix-") + tag + "-XXXXXX"))
          .string();
  if (mkdtemp(pattern.data()) == nullptr) return std::string();
  return pattern;
}

// A missing log file counts as size 0, so the first test reads the log from its start.
size_t logSize() {
  std::error_code ec;
  const auto size = std::filesystem::file_size(logPath(), ec);
  return ec ? 0 : static_cast<size_t>(size);
}

class AgentEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    rootDir() = makeTempDir("agent");
    ASSERT_FALSE(rootDir().empty());
    // The variables are set before platform::DataDirectory() is first called and before any
    // database is opened; tzset makes the TZ change take effect for later local-time conversions.
    ASSERT_EQ(0, setenv("PROGRAMDATA", rootDir().c_str(), 1));
    ASSERT_EQ(0, setenv("TZ", "UTC0", 1));
    tzset();
    const std::string data_dir = platform::DataDirectory();
    // The root is freshly made, so mkdir fails only on a real error; mode 0700 gives access to the
    // owner only.
    ASSERT_EQ(0, mkdir(data_dir.c_str(), 0700));
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, logPath(), "", kLogRotations,
                                    Logger::ThreadSafe));
    ASSERT_EQ(0, SystemDB::instance().init(data_dir + "/system-db.sqlite"));
    ASSERT_EQ(0, LogDB::instance().init(data_dir + "/log-db.sqlite"));
  }
  void TearDown() override {
    // The stop flag is raised before the pool is stopped, and the log database is closed before
    // the logger goes away.
    ServiceState::getInstance().setStopFlag(true);
    WorkerPool::getInstance().stop();
    LogDB::instance().deinit();
    Logger::Destroy();
    std::error_code ec;
    std::filesystem::remove_all(rootDir(), ec);
  }
};

// gtest takes ownership of the environment; the constant exists only so the registration runs
// during static initialisation.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new AgentEnvironment);

void emptyDatabases() {
  SystemDB& system_db = SystemDB::instance();
  system_db.removeConnection();
  system_db.removeAllTasks();
  std::vector<SnapshotRecord> snapshots;
  system_db.getSnapshotList("", &snapshots);
  for (const SnapshotRecord& snapshot : snapshots) system_db.removeSnapshot(snapshot.id);
  LogDB::instance().clearLogs();
  // The second take ends the report that the first one started.
  std::vector<LogData> drained;
  LogReportQueue::instance().takeAll(&drained);
  LogReportQueue::instance().takeAll(&drained);
}

// Called both before and after each test, so state left by one test is reset before the next
// begins.
void resetState() {
  ServiceState& state = ServiceState::getInstance();
  state.setClock(systemCalendarSeconds);
  state.setStatus(STATUS_SLOT_BOTH, 0, PObject());
  state.setNextBackupTime(0);
  state.setTransferProgress(0, 0);
  state.setLastBackupResult(LastBackupResult());
  state.setToken("");
  state.clearFinishedTasks();
  state.setStopFlag(false);
  EventList::getInstance().clear();
  RunningTaskList::getInstance().clear();
  ConnectionHolder::getInstance().clear();
}

}  // namespace

// timegm reads the fields as UTC and ignores TZ, and it normalises fields out of range, so
// utc(2024, 1, 32, 0, 0, 0) gives February 1st. Example: utc(2024, 1, 1, 0, 0, 0) fills tm_year
// 124 and tm_mon 0 and returns 1704067200.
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
  emptyDatabases();
  resetState();
  // The lambda captures this, so later setNow calls change what the code under test reads as now.
  setControlClock([this] { return now_; });
  log_offset_ = logSize();
}

void AgentTest::TearDown() {
  ServiceState::getInstance().setStopFlag(true);
  WorkerPool::getInstance().stop();
  // Restored only after the workers are stopped, since the installed lambda points at this
  // fixture.
  setControlClock(CalendarClock());
  resetState();
  if (!outside_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(outside_, ec);
  }
}

std::string AgentTest::dataDir() { return platform::DataDirectory(); }

std::string AgentTest::outsideDir() {
  // Created on first use and removed in TearDown; repeated calls return the same directory.
  if (outside_.empty()) outside_ = makeTempDir("outside");
  return outside_;
}

int AgentTest::countLogLines(const std::string& text) const {
  std::ifstream in(logPath());
  // Starting at the size recorded in SetUp skips every line logged by earlier tests.
  in.seekg(static_cast<std::streamoff>(log_offset_));
  int count = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.find(text) != std::string::npos) ++count;
  }
  return count;
}

void AgentTest::writeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

bool AgentTest::exists(const std::string& path) {
  struct stat st;
  // lstat looks at a link itself, so a symbolic link counts as existing even when its target is
  // gone.
  return lstat(path.c_str(), &st) == 0;
}

}  // namespace agent_test
