// The real warden with the directory-backed manager's files damaged or out of date: a damaged
// status is no lasting refusal, and a stop finds the service by its lock, whatever those files
// say, and returns once its process is gone.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/service/dir_service_files.h"
#include "platform/service/process_identity.h"
#include "platform/service/service_lock.h"
#include "tests/support/file_text.h"
#include "tests/warden/support/service_process_fixture.h"

namespace {

using platform::ProcessIdentity;
using warden_test::RunResult;
namespace files = platform::dir_service_files;

constexpr const char kManagerFilesUuid[] = "7D2E4A61-8C3B-4E5F-9A0D-1B6C3E8F2A47";

class WardenManagerFiles : public warden_test::ServiceProcessTest {
 protected:
  WardenManagerFiles() : ServiceProcessTest("manager-files", kManagerFilesUuid) {}
  std::string statusPath() const { return manager_->FilePath(warden_test::kServiceName, files::kStatusSuffix); }
};

// Each damaged form of the status file, no service running: `warden start` starts the service
// and names the file in a warning.
TEST_F(WardenManagerFiles, ADamagedStatusIsNamedAndTheServiceStarts) {
  struct Case {
    const char* what;
    std::string text;
    int kind;  // 0: a file of `text`, 1: a link, 2: a folder
  };
  const std::vector<Case> cases = {
      {"empty", "", 0},
      {"truncated", "state=1\ncontrols=5\nexit_", 0},
      {"garbage", "\x7f" "ELF\x02\x01 garbage", 0},
      {"a missing field", "state=1\ncontrols=5\nexit_code=0\ncheck_point=0\nwait_hint=0\n", 0},
      {"a pid of -1", "state=4\ncontrols=5\nexit_code=0\ncheck_point=0\nwait_hint=0\npid=-1\n", 0},
      {"a link", "", 1},
      {"a folder", "", 2},
  };
  ASSERT_EQ(0, warden("install").exit_status);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::unlink(statusPath().c_str());
    const bool damaged = c.kind == 0   ? testsupport::writeFile(statusPath(), c.text)
                         : c.kind == 1 ? ::symlink(dir_.file("nowhere").c_str(), statusPath().c_str()) == 0
                                       : ::mkdir(statusPath().c_str(), 0700) == 0;
    ASSERT_TRUE(damaged);
    RunResult run = warden("start");
    EXPECT_EQ(0, run.exit_status) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("WARNING: the service manager's file '" + statusPath() + "'"))
        << run.output;
    EXPECT_EQ(platform::ServiceState::kRunning, query().state);
    run = warden("stop");
    EXPECT_EQ(0, run.exit_status) << run.output;
  }
}

// Status and pid files of a build that kept no identities, over the running service: `warden
// stop` finds it by its lock, stops it, and returns only once its process is gone.
TEST_F(WardenManagerFiles, AStopFindsTheServiceByItsLockAndReturnsOnceItIsGone) {
  ASSERT_EQ(0, warden("install").exit_status);
  RunResult run = warden("start");
  ASSERT_EQ(0, run.exit_status) << run.output;
  files::StatusRecord started;
  ASSERT_EQ(0, files::ReadStatus(statusPath(), &started));
  const ProcessIdentity service = started.process;
  testsupport::writeFile(statusPath(), "state=4\ncontrols=5\nexit_code=0\ncheck_point=0\nwait_hint=0\npid=" +
                                           std::to_string(service.pid) + "\n");
  testsupport::writeFile(manager_->FilePath(warden_test::kServiceName, files::kPidSuffix),
                         std::to_string(service.pid) + "\n");
  run = warden("stop");
  EXPECT_EQ(0, run.exit_status) << run.output;
  EXPECT_TRUE(warden_test::hasLine(run.output, "ws-service", "Service stopped successfully")) << run.output;
  EXPECT_TRUE(warden_test::processEnded(service.pid));
  ProcessIdentity holder;
  EXPECT_EQ(-ESRCH, platform::ReadLockHolder(lockPath(), &holder));
}

// All three of the manager's files about the running service deleted or damaged: `warden stop`
// cannot find the service by them, yet the data folder's lock proves its holder the service, so
// the stop reaches it there, says so, and returns once its process is gone; a start follows.
TEST_F(WardenManagerFiles, AStopWithEveryFileLostStopsTheServiceThatHoldsTheDataFolder) {
  struct Case {
    const char* what;
    bool deleted;
  };
  const Case cases[] = {{"deleted", true}, {"overwritten", false}};
  ASSERT_EQ(0, warden("install").exit_status);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunResult run = warden("start");
    ASSERT_EQ(0, run.exit_status) << run.output;
    files::StatusRecord started;
    ASSERT_EQ(0, files::ReadStatus(statusPath(), &started));
    const ProcessIdentity service = started.process;
    for (const char* suffix : {files::kStatusSuffix, files::kPidSuffix, files::kLockPathSuffix}) {
      const std::string path = manager_->FilePath(warden_test::kServiceName, suffix);
      ASSERT_TRUE(c.deleted ? ::unlink(path.c_str()) == 0 : testsupport::writeFile(path, "\x7f" "garbage"));
    }
    run = warden("stop");
    EXPECT_EQ(0, run.exit_status) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("was not running")) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("yet the service (pid " + std::to_string(service.pid) +
                                                 ") runs on the data folder '" + data_ + "'"))
        << run.output;
    EXPECT_TRUE(warden_test::hasLine(run.output, "ws-service", "Service stopped successfully")) << run.output;
    EXPECT_TRUE(warden_test::processEnded(service.pid));
    ProcessIdentity holder;
    EXPECT_EQ(-ESRCH, platform::ReadLockHolder(lockPath(), &holder));
  }
  RunResult run = warden("start");
  EXPECT_EQ(0, run.exit_status) << run.output;
  EXPECT_EQ(0, warden("stop").exit_status);
}

}  // namespace
