#include "platform/service/dir_service_manager.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/service/dir_service_files.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::TempDir;
using platform::DirServiceManager;
using platform::ServiceState;
using platform::ServiceStatus;
namespace files = platform::dir_service_files;

class DirServiceManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = dir_.path() + "/scm";
    manager_ = std::make_unique<DirServiceManager>(folder_);
    ASSERT_EQ(0, manager_->Open());
  }
  void TearDown() override {
    // A service left running by a failed test must not outlive it.
    pid_t pid = 0;
    if (files::ReadPid(manager_->FilePath("svc", files::kPidSuffix), &pid) == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }

  // Polls until the state is `state` (ten seconds at most).
  bool waitFor(const std::string& name, ServiceState state, ServiceStatus* last) {
    for (int i = 0; i < 500; ++i) {
      if (manager_->Query(name, last) == 0 && last->state == state) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  TempDir dir_;
  std::string folder_;
  std::unique_ptr<DirServiceManager> manager_;
};

TEST_F(DirServiceManagerTest, OpenMakesAPrivateFolderAndRefusesOthers) {
  struct stat st;
  ASSERT_EQ(0, ::stat(folder_.c_str(), &st));
  EXPECT_EQ(0700u, st.st_mode & 0777);

  ASSERT_EQ(0, ::chmod(folder_.c_str(), 0777));
  EXPECT_EQ(-EPERM, manager_->Open());

  const std::string link = dir_.path() + "/link";
  ASSERT_EQ(0, ::symlink(dir_.path().c_str(), link.c_str()));
  EXPECT_EQ(-ENOTDIR, DirServiceManager(link).Open());
  EXPECT_EQ(-ENOENT, DirServiceManager(dir_.path() + "/missing/scm").Open());
}

TEST_F(DirServiceManagerTest, InstallChecksNameAndProgramAndRefusesATakenName) {
  const std::string bad_names[] = {"", ".", "..", "a/b", "a\\b", "tab\there", std::string(257, 'n')};
  for (const std::string& name : bad_names) {
    EXPECT_EQ(-EINVAL, manager_->Install(name, "/bin/true")) << "'" << name << "'";
  }
  EXPECT_EQ(-EINVAL, manager_->Install("svc", "relative/program"));
  EXPECT_EQ(-EINVAL, manager_->Install("svc", "/bin/true\nprogram=/bin/false"));
  EXPECT_EQ(-ENOENT, manager_->Exists("svc"));

  ASSERT_EQ(0, manager_->Install("svc", "/bin/true"));
  EXPECT_EQ(0, manager_->Exists("svc"));
  EXPECT_EQ(-EEXIST, manager_->Install("svc", "/bin/true"));
  std::string program;
  ASSERT_EQ(0, files::ReadRegistration(manager_->FilePath("svc", files::kRegistrationSuffix), &program));
  EXPECT_EQ("/bin/true", program);
  struct stat st;
  ASSERT_EQ(0, ::stat(manager_->FilePath("svc", files::kRegistrationSuffix).c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 0777);
}

TEST_F(DirServiceManagerTest, UnknownServicesAreNotFoundAndNewOnesAreStopped) {
  ServiceStatus status;
  EXPECT_EQ(-ENOENT, manager_->Query("svc", &status));
  EXPECT_EQ(-ENOENT, manager_->Start("svc"));
  EXPECT_EQ(-ENOENT, manager_->Stop("svc"));
  EXPECT_EQ(-ENOENT, manager_->Uninstall("svc"));
  ASSERT_EQ(0, manager_->Install("svc", "/bin/true"));
  ASSERT_EQ(0, manager_->Query("svc", &status));
  EXPECT_EQ(ServiceState::kStopped, status.state);
  EXPECT_EQ(-ESRCH, manager_->Stop("svc"));
}

TEST_F(DirServiceManagerTest, StartOfAMissingProgramFailsAndLeavesItStopped) {
  ASSERT_EQ(0, manager_->Install("svc", dir_.path() + "/no-such-program"));
  EXPECT_EQ(-ENOENT, manager_->Start("svc"));
  ServiceStatus status;
  ASSERT_EQ(0, manager_->Query("svc", &status));
  EXPECT_EQ(ServiceState::kStopped, status.state);
}

// A program that never reports (it is no service) reads as stopped, exit code -1, once it
// has ended; until then it is start-pending with the spawn's wait hint.
TEST_F(DirServiceManagerTest, AProcessThatEndsWithoutReportingReadsAsVanished) {
  ASSERT_EQ(0, manager_->Install("svc", "/bin/sleep"));  // no argument: ends at once, failing
  ASSERT_EQ(0, manager_->Start("svc"));
  ServiceStatus status;
  ASSERT_TRUE(waitFor("svc", ServiceState::kStopped, &status));
  EXPECT_EQ(DirServiceManager::kVanishedExitCode, status.exit_code);
  // Ended and not yet reaped by us: a zombie counts as ended too.
  pid_t first = 0;
  ASSERT_EQ(0, files::ReadPid(manager_->FilePath("svc", files::kPidSuffix), &first));
  EXPECT_EQ(0, manager_->Start("svc"));
  ::waitpid(first, nullptr, 0);
}

TEST_F(DirServiceManagerTest, TheDispatcherOnlyRunsForAServiceItStarted) {
  ::unsetenv(platform::kServiceNameVariable);
  static bool ran = false;
  ran = false;
  auto main = [](int, char**) { ran = true; };
  EXPECT_EQ(-ENOTCONN, manager_->RunDispatcher(main));
  ::setenv(platform::kServiceNameVariable, "svc", 1);
  EXPECT_EQ(-ENOTCONN, manager_->RunDispatcher(main));  // not registered
  EXPECT_FALSE(ran);
  ::unsetenv(platform::kServiceNameVariable);
}

// The service side: reports land in the status file with the reporting process's id, and a
// service that does not take the stop control yet cannot be stopped.
DirServiceManager* g_service_side = nullptr;

void reportingMain(int, char**) {
  ServiceStatus pending;
  pending.state = ServiceState::kStartPending;
  pending.check_point = 1;
  pending.wait_hint_ms = 3000;
  g_service_side->ReportStatus(pending);
}

TEST_F(DirServiceManagerTest, ReportsOfTheServiceAreWhatQuerySees) {
  ASSERT_EQ(0, manager_->Install("svc", "/bin/true"));
  ::setenv(platform::kServiceNameVariable, "svc", 1);
  DirServiceManager service_side(folder_);
  g_service_side = &service_side;
  ASSERT_EQ(0, service_side.RunDispatcher(&reportingMain));
  EXPECT_EQ(nullptr, std::getenv(platform::kServiceNameVariable));

  ServiceStatus status;
  ASSERT_EQ(0, manager_->Query("svc", &status));
  EXPECT_EQ(ServiceState::kStartPending, status.state);
  EXPECT_EQ(1u, status.check_point);
  EXPECT_EQ(3000u, status.wait_hint_ms);
  files::StatusRecord record;
  ASSERT_EQ(0, files::ReadStatus(manager_->FilePath("svc", files::kStatusSuffix), &record));
  EXPECT_EQ(::getpid(), record.pid);
  EXPECT_EQ(-EAGAIN, manager_->Stop("svc"));
  EXPECT_EQ(-EALREADY, manager_->Start("svc"));
  // Deleting a service that is not stopped keeps its state for the process still running.
  ASSERT_EQ(0, manager_->Uninstall("svc"));
  EXPECT_EQ(0, ::access(manager_->FilePath("svc", files::kStatusSuffix).c_str(), F_OK));
  ::unlink(manager_->FilePath("svc", files::kStatusSuffix).c_str());
}

TEST_F(DirServiceManagerTest, MalformedStatusFilesAreRefused) {
  ASSERT_EQ(0, manager_->Install("svc", "/bin/true"));
  const std::string path = manager_->FilePath("svc", files::kStatusSuffix);
  const std::string bad[] = {
      "state=9\ncontrols=0\nexit_code=0\ncheck_point=0\nwait_hint=0\npid=0\n",
      "state=4\ncontrols=0\nexit_code=0\ncheck_point=0\nwait_hint=0\n",
      "state=4\ncontrols=x\nexit_code=0\ncheck_point=0\nwait_hint=0\npid=0\n",
      "state=4\ncontrols=0\nexit_code=0\ncheck_point=0\nwait_hint=99999999999\npid=0\n",
      std::string(files::kMaxFileBytes + 1, 'a'),
  };
  for (const std::string& text : bad) {
    testsupport::writeFile(path, text);
    ServiceStatus status;
    EXPECT_EQ(-EINVAL, manager_->Query("svc", &status)) << text.substr(0, 80);
  }
}

}  // namespace
