#include "platform/service/dir_service_manager.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "default_controls.h"
#include "platform/service/dir_service_files.h"
#include "platform/service/process_identity.h"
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
    platform::ProcessIdentity child;
    if (files::ReadPid(manager_->FilePath("svc", files::kPidSuffix), &child) == 0) {
      // Ours and not reaped, so the id is still this test's child.
      ::kill(child.pid, SIGKILL);
      ::waitpid(child.pid, nullptr, 0);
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
  platform::ProcessIdentity first;
  ASSERT_EQ(0, files::ReadPid(manager_->FilePath("svc", files::kPidSuffix), &first));
  EXPECT_EQ(0, manager_->Start("svc"));
  ::waitpid(first.pid, nullptr, 0);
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
  const host_test::DefaultControlsAfter restore;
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
  platform::ProcessIdentity self;
  ASSERT_EQ(0, platform::ReadOwnIdentity(&self));
  EXPECT_EQ(::getpid(), record.process.pid);
  EXPECT_EQ(self.start_time, record.process.start_time);
  EXPECT_EQ(self.boot_id, record.process.boot_id);
  EXPECT_EQ(-EAGAIN, manager_->Stop("svc"));
  EXPECT_EQ(-EALREADY, manager_->Start("svc"));
  // Deleting a service that is not stopped keeps its state for the process still running.
  ASSERT_EQ(0, manager_->Uninstall("svc"));
  EXPECT_EQ(0, ::access(manager_->FilePath("svc", files::kStatusSuffix).c_str(), F_OK));
  ::unlink(manager_->FilePath("svc", files::kStatusSuffix).c_str());
}

// A status file the manager cannot read is refused as a record but not as a service: with no
// process of the service anywhere the service reads as stopped, the file is written again and
// named in a warning, and an uninstall removes it.
TEST_F(DirServiceManagerTest, MalformedStatusFilesAreRefused) {
  ASSERT_EQ(0, manager_->Install("svc", "/bin/true"));
  const std::string path = manager_->FilePath("svc", files::kStatusSuffix);
  const std::string elsewhere = dir_.path() + "/elsewhere";
  testsupport::writeFile(elsewhere, "state=4\ncontrols=5\nexit_code=0\ncheck_point=0\nwait_hint=0\npid=1\n");
  struct Case {
    const char* what;
    std::string text;
    int kind;  // 0: a file of `text`, 1: a link to another file, 2: a folder
  };
  const std::vector<Case> cases = {
      {"empty", "", 0},
      {"truncated", "state=4\ncontrols=5\nexit_co", 0},
      {"garbage", "\x01\x02 not a status \xff", 0},
      {"a state out of range", "state=9\ncontrols=0\nexit_code=0\ncheck_point=0\nwait_hint=0\npid=0\n", 0},
      {"a missing field", "state=4\ncontrols=0\nexit_code=0\ncheck_point=0\nwait_hint=0\n", 0},
      {"a field not a number", "state=4\ncontrols=x\nexit_code=0\ncheck_point=0\nwait_hint=0\npid=0\n", 0},
      {"a number too large", "state=4\ncontrols=0\nexit_code=0\ncheck_point=0\nwait_hint=99999999999\npid=0\n", 0},
      {"a negative pid", "state=4\ncontrols=5\nexit_code=0\ncheck_point=0\nwait_hint=0\npid=-1\n", 0},
      {"too long", std::string(files::kMaxFileBytes + 1, 'a'), 0},
      {"a link", "", 1},
      {"a folder", "", 2},
  };
  const auto damage = [&](const Case& c) {
    if (c.kind == 0) testsupport::writeFile(path, c.text);
    if (c.kind == 1) {
      ASSERT_EQ(0, ::symlink(elsewhere.c_str(), path.c_str()));
    }
    if (c.kind == 2) {
      ASSERT_EQ(0, ::mkdir(path.c_str(), 0700));
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    damage(c);
    ServiceStatus status;
    ASSERT_EQ(0, manager_->Query("svc", &status));
    EXPECT_EQ(ServiceState::kStopped, status.state);
    const std::vector<std::string> warnings = manager_->TakeWarnings();
    ASSERT_EQ(1u, warnings.size());
    EXPECT_NE(std::string::npos, warnings[0].find("WARNING: the service manager's file '" + path + "'")) << warnings[0];
    files::StatusRecord record;
    EXPECT_EQ(0, files::ReadStatus(path, &record));
    EXPECT_EQ(ServiceState::kStopped, record.status.state);
    // A second look finds the file written again, and nothing to warn of.
    ASSERT_EQ(0, manager_->Query("svc", &status));
    EXPECT_TRUE(manager_->TakeWarnings().empty());

    ::unlink(path.c_str());
    damage(c);
    ASSERT_EQ(0, manager_->Uninstall("svc"));
    manager_->TakeWarnings();
    struct stat st;
    EXPECT_NE(0, ::lstat(path.c_str(), &st));
    ASSERT_EQ(0, manager_->Install("svc", "/bin/true"));
  }
  // What the link named is left alone.
  EXPECT_EQ("state=4\ncontrols=5\nexit_code=0\ncheck_point=0\nwait_hint=0\npid=1\n", testsupport::readFile(elsewhere));
}

// A `sleep` of the test: a live process that is no service.
class Sleeper {
 public:
  Sleeper() {
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execl("/bin/sleep", "sleep", "600", static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~Sleeper() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  Sleeper(const Sleeper&) = delete;
  Sleeper& operator=(const Sleeper&) = delete;
  pid_t pid() const { return pid_; }
  // Running, not ended by a signal or otherwise.
  bool alive() const { return ::waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_;
};

std::string statusText(int state, pid_t pid, const std::string& identity) {
  return "state=" + std::to_string(state) + "\ncontrols=5\nexit_code=0\ncheck_point=0\nwait_hint=0\npid=" +
         std::to_string(pid) + "\n" + identity;
}

// Status and pid files that name a live process which is not the service, as after a crash or a
// reboot handed the id on, or name none at all: the service reads as vanished, a stop signals
// nothing, and a start starts it.
TEST_F(DirServiceManagerTest, AStatusWhoseProcessIsNotTheServiceReadsAsVanished) {
  ASSERT_EQ(0, manager_->Install("svc", "/bin/true"));
  Sleeper stranger;
  ASSERT_GT(stranger.pid(), 0);
  platform::ProcessIdentity real;
  ASSERT_EQ(0, platform::ReadProcessIdentity(stranger.pid(), &real));
  const std::string pid = std::to_string(stranger.pid());
  const std::string this_boot = "boot_id=" + real.boot_id + "\n";
  const std::string started = "start_time=" + std::to_string(real.start_time) + "\n";
  const std::string started_later = "start_time=" + std::to_string(real.start_time + 1) + "\n";
  struct Case {
    const char* what;
    std::string status;
    std::string pid_file;  // none when empty
  };
  const std::vector<Case> cases = {
      {"another boot", statusText(4, stranger.pid(), started + "boot_id=00000000-0000-0000-0000-000000000000\n"), ""},
      {"another process at the id", statusText(4, stranger.pid(), started_later + this_boot), ""},
      {"a file from before identities were kept", statusText(4, stranger.pid(), ""), ""},
      {"the pid file names another process", statusText(2, 0, ""), pid + "\n" + started_later + this_boot},
      {"a start that ended before its pid file", statusText(2, 0, ""), ""},
  };
  const std::string status_path = manager_->FilePath("svc", files::kStatusSuffix);
  const std::string pid_path = manager_->FilePath("svc", files::kPidSuffix);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::writeFile(status_path, c.status);
    ::unlink(pid_path.c_str());
    if (!c.pid_file.empty()) testsupport::writeFile(pid_path, c.pid_file);
    ServiceStatus status;
    ASSERT_EQ(0, manager_->Query("svc", &status));
    EXPECT_EQ(ServiceState::kStopped, status.state);
    EXPECT_EQ(DirServiceManager::kVanishedExitCode, status.exit_code);
    EXPECT_EQ(-ESRCH, manager_->Stop("svc"));
    EXPECT_TRUE(stranger.alive());
    EXPECT_EQ(0, manager_->Start("svc"));
    platform::ProcessIdentity child;
    ASSERT_EQ(0, files::ReadPid(pid_path, &child));
    EXPECT_NE(stranger.pid(), child.pid);
    ::waitpid(child.pid, nullptr, 0);
  }
  // The same status as the right process's is the service's.
  testsupport::writeFile(status_path, statusText(4, stranger.pid(), started + this_boot));
  ServiceStatus status;
  ASSERT_EQ(0, manager_->Query("svc", &status));
  EXPECT_EQ(ServiceState::kRunning, status.state);
  ::unlink(status_path.c_str());
  ::unlink(pid_path.c_str());
}

// The manager's own status before a start, while another start holds the registration's lock and
// has yet to write the pid file, is a start under way.
TEST_F(DirServiceManagerTest, AStartUnderWayIsPendingUntilItsPidFile) {
  ASSERT_EQ(0, manager_->Install("svc", "/bin/true"));
  testsupport::writeFile(manager_->FilePath("svc", files::kStatusSuffix), statusText(2, 0, ""));
  const int lock = ::open(manager_->FilePath("svc", files::kRegistrationSuffix).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(0, ::flock(lock, LOCK_EX));
  ServiceStatus status;
  ASSERT_EQ(0, manager_->Query("svc", &status));
  EXPECT_EQ(ServiceState::kStartPending, status.state);
  ::close(lock);
  ASSERT_EQ(0, manager_->Query("svc", &status));
  EXPECT_EQ(ServiceState::kStopped, status.state);
}

// A start that holds the registration and never lets go (stopped, or its disk stalled) holds a
// later start only for the control time-out: that one then fails and starts nothing.
TEST_F(DirServiceManagerTest, AStartHeldUpByAnotherEndsWithinTheControlTimeOut) {
  const std::string mark = dir_.path() + "/ran";
  const std::string program = dir_.path() + "/marker.sh";
  testsupport::writeFile(program, "#!/bin/sh\ntouch '" + mark + "'\n");
  ASSERT_EQ(0, ::chmod(program.c_str(), 0700));
  ASSERT_EQ(0, manager_->Install("svc", program));
  const int held = ::open(manager_->FilePath("svc", files::kRegistrationSuffix).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(0, ::flock(held, LOCK_EX));
  EXPECT_EQ(-ETIMEDOUT, manager_->Start("svc"));
  ::close(held);
  EXPECT_NE(0, ::access(manager_->FilePath("svc", files::kPidSuffix).c_str(), F_OK));
  EXPECT_NE(0, ::access(mark.c_str(), F_OK));
}

}  // namespace
