// The directory-backed manager's folder is opened once and checked on its descriptor: a folder
// another user can change under it is refused, and a folder swapped after the open is never the
// one acted on. The pause between the open and the check is widened by the manager's own hook.

#include "platform/service/manager_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/service/dir_service_files.h"
#include "platform/service/dir_service_manager.h"
#include "platform/service/process_identity.h"
#include "tests/support/file_text.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/polling.h"

namespace {

namespace files = platform::dir_service_files;
using platform::DirServiceManager;

// A program that leaves a mark when it runs.
std::string markingProgram(const std::string& path, const std::string& mark) {
  testsupport::writeFile(path, "#!/bin/sh\n: > '" + mark + "'\n");
  ::chmod(path.c_str(), 0700);
  return path;
}

class ManagerFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sleeper_ = ::fork();
    if (sleeper_ == 0) {
      ::execl("/bin/sleep", "sleep", "600", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    good_mark_ = dir_.file("good-ran");
    evil_mark_ = dir_.file("evil-ran");
    good_ = markingProgram(dir_.file("good"), good_mark_);
    evil_ = markingProgram(dir_.file("evil"), evil_mark_);
  }
  void TearDown() override {
    ::kill(sleeper_, SIGKILL);
    ::waitpid(sleeper_, nullptr, 0);
  }
  bool sleeperAlive() const { return ::waitpid(sleeper_, nullptr, WNOHANG) == 0; }

  // A manager's folder at `folder` as another user would leave it: the service "svc" runs the
  // evil program and its status names the test's sleeper as the service running.
  void plantFolder(const std::string& folder) {
    ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
    testsupport::writeFile(folder + "/svc.service", "program=" + evil_ + "\nstart=auto\n");
    platform::ProcessIdentity sleeper;
    ASSERT_EQ(0, platform::ReadProcessIdentity(sleeper_, &sleeper));
    testsupport::writeFile(folder + "/svc.status", "state=4\ncontrols=5\nexit_code=0\ncheck_point=0\nwait_hint=0\npid=" +
                                                     std::to_string(sleeper_) + "\nstart_time=" +
                                                     std::to_string(sleeper.start_time) + "\nboot_id=" +
                                                     sleeper.boot_id + "\n");
  }

  testsupport::TempDir dir_;
  pid_t sleeper_ = -1;
  std::string good_mark_, evil_mark_, good_, evil_;
};

// Folders another user can change: every operation is refused, nothing is signalled or run.
TEST_F(ManagerFolderTest, AFolderAnotherUserCanChangeIsRefused) {
  struct Case {
    const char* what;
    mode_t parent_mode;
    bool parent_of_another_user;
    mode_t folder_mode_in_pause;  // 0: left as it is
  };
  const std::vector<Case> cases = {
      {"a parent others may write", 0777, false, 0},
      {"a parent of another user", 0755, true, 0},
      {"the folder opened to others while it is checked", 0700, false, 0777},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.parent_of_another_user && ::geteuid() != 0) {
      std::cerr << "skipped (needs root to give a folder to another user): " << c.what << "\n";
      continue;
    }
    const std::string parent = dir_.file("parent" + std::to_string(++n));
    ASSERT_EQ(0, ::mkdir(parent.c_str(), 0700));
    const std::string folder = parent + "/scm";
    plantFolder(folder);
    ASSERT_EQ(0, ::chmod(parent.c_str(), c.parent_mode));
    if (c.parent_of_another_user) {
      ASSERT_EQ(0, ::chown(parent.c_str(), testsupport::kOtherUid, testsupport::kOtherUid));
    }
    DirServiceManager manager(folder, [&] {
      if (c.folder_mode_in_pause != 0) ::chmod(folder.c_str(), c.folder_mode_in_pause);
    });
    EXPECT_EQ(-EPERM, manager.Open());
    EXPECT_EQ(-EPERM, manager.Stop("svc"));
    EXPECT_EQ(-EPERM, manager.Start("svc"));
    platform::ServiceStatus status;
    EXPECT_EQ(-EPERM, manager.Query("svc", &status));
    EXPECT_TRUE(sleeperAlive());
    EXPECT_NE(0, ::access(evil_mark_.c_str(), F_OK));
  }
}

// Swapped for another folder between the open and the check (the name now holds a folder whose
// service runs the evil program and names the sleeper), the folder acted on is still the one
// opened: the stop finds nothing to signal and the start runs that folder's program.
TEST_F(ManagerFolderTest, AFolderSwappedAfterItsOpenIsNotTheOneActedOn) {
  const std::string folder = dir_.file("scm");
  {
    DirServiceManager setup(folder);
    ASSERT_EQ(0, setup.Open());
    ASSERT_EQ(0, setup.Install("svc", good_));
  }
  bool swapped = false;
  DirServiceManager manager(folder, [&] {
    if (swapped) return;
    swapped = true;
    ASSERT_EQ(0, ::rename(folder.c_str(), (folder + ".opened").c_str()));
    plantFolder(folder);
  });
  ASSERT_EQ(0, manager.Open());
  ASSERT_TRUE(swapped);
  EXPECT_EQ(-ESRCH, manager.Stop("svc"));
  EXPECT_TRUE(sleeperAlive());
  ASSERT_EQ(0, manager.Start("svc"));
  EXPECT_TRUE(warden_test::waitUntil([&] { return ::access(good_mark_.c_str(), F_OK) == 0; }, std::chrono::seconds(30),
                                     std::chrono::milliseconds(20)));
  EXPECT_NE(0, ::access(evil_mark_.c_str(), F_OK));
  EXPECT_EQ(0, ::access((folder + ".opened/svc.pid").c_str(), F_OK));
  platform::ProcessIdentity child;
  if (files::ReadPid(folder + ".opened/svc.pid", &child) == 0) ::waitpid(child.pid, nullptr, 0);
}

}  // namespace
