/*
 * Checks the systemd side of the service manager without touching the system's units: how unit
 * names are escaped, how the unit text quotes the program, how `systemctl show` properties become
 * a ServiceStatus, and which systemctl argument lists each manager action produces. The
 * SystemdTest fixture gives every test a units folder and a shell script in place of systemctl.
 * Each test reads back what that script recorded to compare the exact calls and their order. The
 * notify test binds a real datagram socket, points the notify variable at it, runs the dispatcher
 * over a reporting main and reads the messages that arrived. One test hands the written unit to
 * systemd-analyze when that tool can run here.
 */
#include "platform/service/systemd_service_manager.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "default_controls.h"
#include "platform/service/systemd_unit.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/warden_program.h"

namespace {

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;
using platform::ServiceState;
using platform::ServiceStatus;
using platform::SystemdServiceManager;
namespace unit = platform::systemd_unit;

// A systemctl that writes its arguments, one call a line, into calls.txt, prints show.txt
// for "show", and exits with the number in exit.txt (0 when missing). Never the real one:
// no test touches the system's units.
class SystemdTest : public ::testing::Test {
 protected:
  // Runs before each TEST_F. The units folder has to exist up front, because Open fails with
  // -ENOENT on a missing folder.
  void SetUp() override {
    units_ = dir_.path() + "/units";
    ASSERT_EQ(0, ::mkdir(units_.c_str(), 0755));
    systemctl_ = dir_.path() + "/systemctl";
    // The test folder is fixed into the script in single quotes. "$*" joins a call's arguments
    // with blanks, so each call becomes one line of calls.txt. For example, with exit.txt holding
    // "1", every call exits 1, which Install reports as -EIO.
    writeFile(systemctl_,
              "#!/bin/sh\n"
              "d='" + dir_.path() + "'\n"
              "printf '%s\\n' \"$*\" >> \"$d/calls.txt\"\n"
              "if [ \"$1\" = show ]; then cat \"$d/show.txt\"; fi\n"
              "if [ -f \"$d/exit.txt\" ]; then exit \"$(cat \"$d/exit.txt\")\"; fi\n"
              "exit 0\n");
    // The manager runs this path as its systemctl, so the script needs the execute bit.
    ASSERT_EQ(0, ::chmod(systemctl_.c_str(), 0755));
    // Options takes the units folder first and the systemctl path second, the same order the
    // missing-folder test uses.
    manager_ = std::make_unique<SystemdServiceManager>(
        SystemdServiceManager::Options{units_, systemctl_});
  }
  // A test expects this to be empty before any call, so a calls.txt that was never written reads
  // as "".
  std::string calls() { return readFile(dir_.path() + "/calls.txt"); }

  TempDir dir_;
  std::string units_;
  std::string systemctl_;
  std::unique_ptr<SystemdServiceManager> manager_;
};

TEST(SystemdUnit, NamesAreEscapedAsSystemdEscapeDoes) {
  // A blank becomes \x20. The ':', '_' and '.' inside a name are kept as they are.
  EXPECT_EQ("Windows\\x20Warden.service", unit::UnitName("Windows Warden"));
  EXPECT_EQ("MyName.service", unit::UnitName("MyName"));
  EXPECT_EQ("a:b_c.d.service", unit::UnitName("a:b_c.d"));
  // A leading dot is escaped as \x2e, while a dot anywhere else stays.
  EXPECT_EQ("\\x2ehidden.service", unit::UnitName(".hidden"));
  EXPECT_EQ("a\\x2db\\x25.service", unit::UnitName("a-b%"));
  // Each '-' becomes the four bytes "\x2d", so 80 dashes give 320 bytes. An empty name is how
  // UnitName refuses a name this long.
  EXPECT_EQ("", unit::UnitName(std::string(80, '-')));  // 80 * 4 bytes: too long for systemd
}

TEST(SystemdUnit, ProgramIsQuotedAndNothingInItIsExpanded) {
  const std::string text = unit::UnitText("100% Warden", "/opt/my dir/a%b$c\"d\\e");
  EXPECT_NE(std::string::npos, text.find("\nType=notify\n"));
  // The whole path sits in double quotes. In the path, '%' and '$' are doubled, and '"' and '\'
  // each get a backslash in front, so systemd expands nothing.
  EXPECT_NE(std::string::npos, text.find("\nExecStart=\"/opt/my dir/a%%b$$c\\\"d\\\\e\"\n")) << text;
  EXPECT_NE(std::string::npos, text.find("\nDescription=100%% Warden\n"));
  EXPECT_NE(std::string::npos, text.find("\nWantedBy=multi-user.target\n"));
  // A relative program gives empty text, and so does a program whose newline would start another
  // unit line. The caller sees "" as a refusal.
  EXPECT_EQ("", unit::UnitText("w", "relative"));
  EXPECT_EQ("", unit::UnitText("w", "/bin/x\nExecStartPre=/bin/evil"));
}

TEST(SystemdUnit, StatusComesFromActiveStateAndOurStatusLine) {
  // Each case holds the show text, the return code StatusFromProperties is expected to give, and
  // the fields that should follow from it.
  struct Case {
    const char* show;
    int rc;
    ServiceState state;
    uint32_t check_point, wait_hint, controls;
    int32_t exit_code;
  };
  // The state comes from ActiveState alone. The StatusText fields count only when they match that
  // state, so a stop-pending line under "activating" falls back to check point 0 and
  // kDefaultWaitHintMs. "not-found" gives -ENOENT, while an unknown ActiveState or empty text
  // gives -EPROTO.
  const Case cases[] = {
      {"LoadState=loaded\nActiveState=active\nExecMainStatus=0\nStatusText=running\n", 0,
       ServiceState::kRunning, 0, 0, 5, 0},
      {"LoadState=loaded\nActiveState=activating\nStatusText=start-pending check-point=1 wait-hint=3000\n",
       0, ServiceState::kStartPending, 1, 3000, 0, 0},
      // An earlier run's line says nothing about this start.
      {"LoadState=loaded\nActiveState=activating\nStatusText=stop-pending check-point=7 wait-hint=1\n",
       0, ServiceState::kStartPending, 0, unit::kDefaultWaitHintMs, 0, 0},
      {"LoadState=loaded\nActiveState=deactivating\nStatusText=stop-pending check-point=2 wait-hint=3000\n",
       0, ServiceState::kStopPending, 2, 3000, 5, 0},
      {"LoadState=loaded\nActiveState=failed\nExecMainStatus=1\n", 0, ServiceState::kStopped, 0, 0,
       0, 1},
      {"LoadState=loaded\nActiveState=inactive\nExecMainStatus=0\n", 0, ServiceState::kStopped, 0,
       0, 0, 0},
      {"LoadState=not-found\nActiveState=inactive\n", -ENOENT, ServiceState::kStopped, 0, 0, 0, 0},
      {"LoadState=loaded\nActiveState=maintenance\n", -EPROTO, ServiceState::kStopped, 0, 0, 0, 0},
      {"", -EPROTO, ServiceState::kStopped, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ServiceStatus status;
    ASSERT_EQ(c.rc, unit::StatusFromProperties(unit::ParseProperties(c.show), &status)) << c.show;
    // On a failing return code the status fields are not compared.
    if (c.rc != 0) continue;
    EXPECT_EQ(c.state, status.state) << c.show;
    EXPECT_EQ(c.check_point, status.check_point) << c.show;
    EXPECT_EQ(c.wait_hint, status.wait_hint_ms) << c.show;
    EXPECT_EQ(c.controls, status.controls_accepted) << c.show;
    EXPECT_EQ(c.exit_code, status.exit_code) << c.show;
  }
}

// Install writes the unit under its escaped name with mode 0644, reloads systemd, then enables the
// unit. A second Install under a name already taken is refused with -EEXIST.
TEST_F(SystemdTest, InstallWritesAnEnabledUnitAndRefusesATakenName) {
  ASSERT_EQ(0, manager_->Open());
  ASSERT_EQ(0, manager_->Install("Windows Warden", "/opt/harbrix agent/warden"));
  const std::string path = units_ + "/Windows\\x20Warden.service";
  EXPECT_EQ(path, manager_->UnitPath("Windows Warden"));
  const std::string text = readFile(path);
  EXPECT_NE(std::string::npos, text.find("ExecStart=\"/opt/harbrix agent/warden\"\n")) << text;
  struct stat st;
  ASSERT_EQ(0, ::stat(path.c_str(), &st));
  EXPECT_EQ(0644u, st.st_mode & 0777);
  // daemon-reload has to come before enable, so that systemd knows the new file when it is asked
  // to enable it.
  EXPECT_EQ("daemon-reload\nenable Windows\\x20Warden.service\n", calls());
  EXPECT_EQ(0, manager_->Exists("Windows Warden"));
  EXPECT_EQ(-EEXIST, manager_->Install("Windows Warden", "/bin/true"));
  EXPECT_EQ(-ENOENT, manager_->Exists("Other"));
}

TEST_F(SystemdTest, AFailedEnableLeavesNoUnitBehind) {
  // With exit.txt present, every systemctl call fails.
  writeFile(dir_.path() + "/exit.txt", "1");
  EXPECT_EQ(-EIO, manager_->Install("svc", "/bin/true"));
  // Exists answering -ENOENT shows that the unit written before the failed enable was removed
  // again.
  EXPECT_EQ(-ENOENT, manager_->Exists("svc"));
}

TEST_F(SystemdTest, ActionsCallSystemctlByArgumentList) {
  ASSERT_EQ(0, manager_->Install("Windows Warden", "/bin/true"));
  // Emptying the record after Install leaves only the action calls to compare.
  writeFile(dir_.path() + "/calls.txt", "");
  writeFile(dir_.path() + "/show.txt",
            "LoadState=loaded\nActiveState=active\nExecMainStatus=0\nStatusText=running\n");
  ASSERT_EQ(0, manager_->Start("Windows Warden"));
  ServiceStatus status;
  ASSERT_EQ(0, manager_->Query("Windows Warden", &status));
  EXPECT_EQ(ServiceState::kRunning, status.state);
  ASSERT_EQ(0, manager_->Stop("Windows Warden"));
  ASSERT_EQ(0, manager_->Uninstall("Windows Warden"));
  // Query asks `show` for just four properties. Uninstall disables the unit first, then reloads
  // systemd.
  EXPECT_EQ(
      "start Windows\\x20Warden.service\n"
      "show --property=LoadState,ActiveState,ExecMainStatus,StatusText Windows\\x20Warden.service\n"
      "stop Windows\\x20Warden.service\n"
      "disable Windows\\x20Warden.service\n"
      "daemon-reload\n",
      calls());
  EXPECT_EQ(-ENOENT, manager_->Exists("Windows Warden"));
  // Once the unit is gone, Start is refused with -ENOENT.
  EXPECT_EQ(-ENOENT, manager_->Start("Windows Warden"));
}

// A started unit's main process ended by a signal is named from what systemd kept of it; an exit,
// an unknown code, or no start says nothing.
TEST_F(SystemdTest, TheSignalThatEndedAStartedServiceIsNamed) {
  struct Case {
    const char* show;
    const char* said;
  };
  // ExecMainCode 2 or 3 with a numeric status names the signal. An exit (code 1), a status that is
  // not a number, code 0 or no properties at all give "".
  const Case cases[] = {
      {"ExecMainCode=2\nExecMainStatus=9\n", "killed by signal 9 (Killed)"},
      {"ExecMainCode=3\nExecMainStatus=6\n", "killed by signal 6 (Aborted)"},
      {"ExecMainCode=1\nExecMainStatus=1\n", ""},
      {"ExecMainCode=2\nExecMainStatus=nine\n", ""},
      {"ExecMainCode=0\nExecMainStatus=0\n", ""},
      {"", ""},
  };
  writeFile(dir_.path() + "/show.txt", "ExecMainCode=2\nExecMainStatus=9\n");
  // Before any Start, nothing is asked and "" comes back, even though show.txt would report signal
  // 9.
  EXPECT_EQ("", manager_->StartedProcessKill()) << "nothing was started";
  EXPECT_EQ("", calls());
  ASSERT_EQ(0, manager_->Install("Windows Warden", "/bin/true"));
  ASSERT_EQ(0, manager_->Start("Windows Warden"));
  for (const Case& c : cases) {
    writeFile(dir_.path() + "/show.txt", c.show);
    EXPECT_EQ(c.said, manager_->StartedProcessKill()) << c.show;
  }
  const std::string all = calls();
  // The signal query asks only for ExecMainCode and ExecMainStatus of the started unit.
  EXPECT_NE(std::string::npos, all.find("show --property=ExecMainCode,ExecMainStatus Windows\\x20Warden.service\n"))
      << all;
}

TEST_F(SystemdTest, AMissingUnitFolderOrSystemctlFails) {
  // Open checks that the units folder exists. Install and Exists both fail with -ENOENT when the
  // systemctl path is missing.
  EXPECT_EQ(-ENOENT, SystemdServiceManager({dir_.path() + "/none", systemctl_}).Open());
  SystemdServiceManager no_systemctl({units_, dir_.path() + "/no-systemctl"});
  EXPECT_EQ(-ENOENT, no_systemctl.Install("svc", "/bin/true"));
  EXPECT_EQ(-ENOENT, no_systemctl.Exists("svc"));
}

// systemd's own checker accepts the unit we write for the real program, also from a folder
// with a blank in its name.
TEST_F(SystemdTest, SystemdAnalyzeAcceptsTheUnit) {
  const std::string analyze = "/usr/bin/systemd-analyze";
  if (::access(analyze.c_str(), X_OK) != 0) GTEST_SKIP() << "systemd-analyze is not installed";
  // A unit known to be good tells whether the tool can run here at all.
  const std::string probe = units_ + "/probe.service";
  writeFile(probe, "[Service]\nType=oneshot\nExecStart=/bin/true\n");
  // If even a known-good unit fails here, for example inside a container without systemd, the test
  // is skipped instead of failing.
  if (warden_test::runWithEnv({analyze, "verify", probe}, {}, dir_.path()).exit_status != 0) {
    GTEST_SKIP() << "systemd-analyze verify cannot run here";
  }
  const std::string blank_dir = dir_.path() + "/program folder";
  ASSERT_EQ(0, ::mkdir(blank_dir.c_str(), 0755));
  // A copy in a folder whose name has a blank checks that the quoted ExecStart path still
  // verifies.
  std::filesystem::copy_file(testsupport::kWardenProgram, blank_dir + "/warden");
  for (const std::string& program : {std::string(testsupport::kWardenProgram), blank_dir + "/warden"}) {
    SCOPED_TRACE(program);
    // Install refuses a name that is already taken, so the unit from the previous round is removed
    // first.
    std::filesystem::remove(units_ + "/Windows\\x20Warden.service");
    ASSERT_EQ(0, manager_->Install("Windows Warden", program));
    warden_test::RunResult run = warden_test::runWithEnv(
        {analyze, "verify", manager_->UnitPath("Windows Warden")}, {}, dir_.path());
    EXPECT_EQ(0, run.exit_status) << run.output;
    // Output that mentions "Windows" would be a complaint about the unit itself.
    EXPECT_EQ(std::string::npos, run.output.find("Windows")) << run.output;
  }
}

// The service side: without a notify socket there is no dispatcher; with one, every report
// arrives there as a datagram, and the socket is not passed on to programs the service starts.
SystemdServiceManager* g_systemd_service_side = nullptr;

// Sends four reports in order: start pending, running, stop pending, and stopped with exit code
// -1. The status is reset between reports so that no check point or wait hint carries over into
// the next one.
void systemdReportingMain(int, char**) {
  ServiceStatus s;
  s.state = ServiceState::kStartPending;
  s.check_point = 1;
  s.wait_hint_ms = 3000;
  g_systemd_service_side->ReportStatus(s);
  s = ServiceStatus();
  s.state = ServiceState::kRunning;
  g_systemd_service_side->ReportStatus(s);
  s.state = ServiceState::kStopPending;
  s.check_point = 2;
  s.wait_hint_ms = 3000;
  g_systemd_service_side->ReportStatus(s);
  s = ServiceStatus();
  s.exit_code = -1;
  g_systemd_service_side->ReportStatus(s);
}

// Drains the socket without blocking, one string for each datagram. It stops at the first recv
// that returns 0 or less, which includes an empty queue.
std::vector<std::string> receiveAll(int fd) {
  std::vector<std::string> out;
  char buffer[4096];
  ssize_t n;
  while ((n = ::recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT)) > 0) out.emplace_back(buffer, n);
  return out;
}

TEST(SystemdNotify, ReportsReachTheNotifySocket) {
  ::unsetenv(platform::kNotifySocketVariable);
  // Without the notify variable, RunDispatcher returns -ENOTCONN.
  SystemdServiceManager outside;
  EXPECT_EQ(-ENOTCONN, outside.RunDispatcher(&systemdReportingMain));

  TempDir dir;
  // The same reports are checked over a socket with a filesystem path and over one with an
  // abstract name.
  for (bool abstract : {false, true}) {
    SCOPED_TRACE(abstract ? "abstract" : "path");
    // The '@' marks the abstract name and is replaced by a NUL in the address. The process id
    // keeps names from concurrent test runs apart.
    const std::string name = abstract ? "@harbrix-notify-" + std::to_string(::getpid())
                                      : dir.path() + "/notify";
    int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    struct sockaddr_un address;
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.data(), name.size());
    if (abstract) address.sun_path[0] = '\0';
    // A path name's length counts its terminating NUL (the +1). An abstract name counts exactly
    // its bytes, because any extra NUL would become part of the name.
    socklen_t length = static_cast<socklen_t>(offsetof(struct sockaddr_un, sun_path) + name.size() +
                                              (abstract ? 0 : 1));
    ASSERT_EQ(0, ::bind(fd, reinterpret_cast<struct sockaddr*>(&address), length));

    ::setenv(platform::kNotifySocketVariable, name.c_str(), 1);
    const host_test::DefaultControlsAfter restore;
    SystemdServiceManager service_side;
    g_systemd_service_side = &service_side;
    ASSERT_EQ(0, service_side.RunDispatcher(&systemdReportingMain));
    // The dispatcher clears the variable, so programs the service starts do not inherit the
    // socket.
    EXPECT_EQ(nullptr, std::getenv(platform::kNotifySocketVariable));
    std::vector<std::string> messages = receiveAll(fd);
    ::close(fd);
    ASSERT_EQ(4u, messages.size());
    // A wait hint of 3000 ms becomes EXTEND_TIMEOUT_USEC=3000000, that is microseconds.
    EXPECT_EQ("STATUS=start-pending check-point=1 wait-hint=3000\nEXTEND_TIMEOUT_USEC=3000000\n",
              messages[0]);
    // Only the running report carries READY=1, and only the stop-pending report carries
    // STOPPING=1.
    EXPECT_EQ("READY=1\nSTATUS=running\n", messages[1]);
    EXPECT_EQ(
        "STOPPING=1\nSTATUS=stop-pending check-point=2 wait-hint=3000\nEXTEND_TIMEOUT_USEC=3000000\n",
        messages[2]);
    EXPECT_EQ("STATUS=stopped exit-code=-1\n", messages[3]);
  }
}

}  // namespace
