// What the warden program says to an administrator who runs it by hand: the commands it takes
// when it is given none it knows, and which folder of the service manager it refused and why.

#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/other_user.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/service_process_fixture.h"

namespace {

using warden_test::hasLine;
using warden_test::RunResult;

constexpr const char kWordsUuid[] = "5B0E2C7D-4A19-4C63-9F8E-1D2B3A4C5E6F";
constexpr const char kDispatcherFailure[] = "Fail to Register service control, error code = 107";

class AdministratorWords : public warden_test::ServiceProcessTest {
 protected:
  AdministratorWords() : ServiceProcessTest("words", kWordsUuid) {}

  RunResult wardenWith(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {testsupport::kWardenProgram};
    argv.insert(argv.end(), args.begin(), args.end());
    return warden_test::runWithEnv(argv, env_, dir_.path());
  }
  std::string realPath(const std::string& path) const {
    char real[PATH_MAX];
    return ::realpath(path.c_str(), real) != nullptr ? real : path;
  }
};

// No command: the dispatcher's failure line, then every command the program takes.
TEST_F(AdministratorWords, NoCommandListsTheCommandsAfterTheFailureLine) {
  const RunResult run = wardenWith({});
  EXPECT_EQ(1, run.exit_status) << run.output;
  EXPECT_TRUE(hasLine(run.output, "ws-service", kDispatcherFailure)) << run.output;
  const size_t failure = run.output.find(kDispatcherFailure);
  for (const char* command : {"warden install [NAME]", "warden start [NAME]", "warden stop [NAME]",
                              "warden uninstall [NAME]", "warden forget-server"}) {
    EXPECT_NE(std::string::npos, run.output.find("\n  " + std::string(command), failure)) << run.output;
  }
}

// A word asking for help lists the commands and ends well; one the program does not know lists
// them too and fails. Neither tries the dispatcher, nor makes the manager's folder.
TEST_F(AdministratorWords, HelpAndUnknownWordsListTheCommandsAlone) {
  struct Case {
    std::vector<std::string> args;
    int exit_status;
  };
  const Case cases[] = {{{"--help"}, 0}, {{"-h"}, 0}, {{"help"}, 0}, {{"status"}, 2}, {{"Install"}, 2}, {{"run"}, 2}};
  for (const Case& c : cases) {
    const RunResult run = wardenWith(c.args);
    SCOPED_TRACE(c.args[0]);
    EXPECT_EQ(c.exit_status, run.exit_status) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find(kDispatcherFailure)) << run.output;
    for (const char* command : {"warden install [NAME]", "warden start [NAME]", "warden stop [NAME]",
                                "warden uninstall [NAME]", "warden forget-server"}) {
      EXPECT_NE(std::string::npos, run.output.find("\n  " + std::string(command))) << run.output;
    }
  }
  struct stat st {};
  EXPECT_NE(0, ::lstat(scm_.c_str(), &st)) << "the manager's folder was made";
}

// With the service running, every command asked for its usage, or given a word it does not
// take, prints the usage and leaves the service, its process and its registration as they were.
TEST_F(AdministratorWords, HelpAndStrayWordsLeaveARunningServiceAlone) {
  ASSERT_EQ(0, warden("install").exit_status);
  ASSERT_EQ(0, warden("start").exit_status);
  const pid_t service = servicePid();
  struct Case {
    std::vector<std::string> args;
    int exit_status;
    const char* usage;  // a line of the usage printed
  };
  const Case cases[] = {
      {{"stop", "--help"}, 0, "warden stop [NAME]"},
      {{"stop", "-h"}, 0, "warden stop [NAME]"},
      {{"stop", "help"}, 0, "warden stop [NAME]"},
      {{"uninstall", "--help"}, 0, "warden uninstall [NAME]"},
      {{"install", "-h"}, 0, "warden install [NAME]"},
      {{"start", "--help"}, 0, "warden start [NAME]"},
      {{"--help"}, 0, "warden forget-server"},
      {{"stop", "--now"}, 2, "warden stop [NAME]"},
      {{"stop", warden_test::kServiceName, "now"}, 2, "warden stop [NAME]"},
      {{"uninstall", "--force"}, 2, "warden uninstall [NAME]"},
      {{"install", "MyName", "again"}, 2, "warden install [NAME]"},
      {{"Stop"}, 2, "warden forget-server"},
  };
  for (const Case& c : cases) {
    const RunResult run = wardenWith(c.args);
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    EXPECT_EQ(c.exit_status, run.exit_status) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("  " + std::string(c.usage))) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("Done:")) << run.output;
    EXPECT_EQ(platform::ServiceState::kRunning, query().state);
    EXPECT_EQ(service, servicePid());
    EXPECT_EQ(0, manager_->Exists(warden_test::kServiceName));
    EXPECT_EQ(-ENOENT, manager_->Exists("MyName"));
  }
  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

// A manager folder another user could change, or that is no folder: each command names the
// folder and why it is refused, after the line it always printed, and nothing is registered.
TEST_F(AdministratorWords, ARefusedManagerFolderIsNamedWithItsReason) {
  const std::string elsewhere = dir_.file("elsewhere");
  ASSERT_EQ(0, ::mkdir(elsewhere.c_str(), 0700));
  const std::string open_parent = dir_.file("open");
  struct Case {
    const char* what;
    std::string folder;
    std::function<void(const std::string&)> make;
    int code;
    std::string why;
  };
  const std::vector<Case> cases = {
      {"a link", dir_.file("link-scm"), [&](const std::string& f) { ASSERT_EQ(0, ::symlink(elsewhere.c_str(), f.c_str())); },
       ENOTDIR, "a link stands at its name"},
      {"a file", dir_.file("file-scm"), [](const std::string& f) { testsupport::writeFile(f, "x"); }, ENOTDIR,
       "a file that is no folder stands at its name"},
      {"a folder others may write", dir_.file("open-scm"),
       [](const std::string& f) {
         ASSERT_EQ(0, ::mkdir(f.c_str(), 0700));
         ASSERT_EQ(0, ::chmod(f.c_str(), 0777));
       },
       EPERM, "other users may write it (mode 0777)"},
      {"another user's folder", dir_.file("foreign-scm"),
       [](const std::string& f) {
         ASSERT_EQ(0, ::mkdir(f.c_str(), 0700));
         ASSERT_EQ(0, ::chown(f.c_str(), testsupport::kOtherUid, testsupport::kOtherUid));
       },
       EPERM, "it belongs to user " + std::to_string(testsupport::kOtherUid) + ", not to this user (0)"},
      {"a folder above others may write", open_parent + "/scm",
       [&](const std::string&) {
         ASSERT_EQ(0, ::mkdir(open_parent.c_str(), 0700));
         ASSERT_EQ(0, ::chmod(open_parent.c_str(), 0777));
       },
       EPERM, "'" + realPath(dir_.path()) + "/open' above it may be written by other users (mode 0777) and has no sticky bit"},
  };
  if (::geteuid() != 0) GTEST_SKIP() << "a folder of another user needs root to make";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make(c.folder);
    env_[0] = "WARDEN_SCM=dir:" + c.folder;
    const std::string code = std::to_string(c.code);
    const std::string refusal = "; the service manager's folder '" + c.folder + "' is refused: " + c.why;
    RunResult run = wardenWith({"install"});
    EXPECT_EQ(1, run.exit_status) << run.output;
    EXPECT_TRUE(hasLine(run.output, "ws-service", "Failed to OpenSCManager: " + code + refusal)) << run.output;
    for (const char* action : {"start", "stop", "uninstall"}) {
      run = wardenWith({action});
      EXPECT_EQ(1, run.exit_status) << run.output;
      EXPECT_TRUE(hasLine(run.output, "ws-service", "OpenSCManager failed (" + code + ")" + refusal)) << run.output;
    }
  }
  EXPECT_EQ("", testsupport::readFile(elsewhere + "/Windows Warden.service"));
}

}  // namespace
