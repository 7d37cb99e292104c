/*
 * Checks wardenMain, the command-line entry, over FakeServiceManager: which words are actions,
 * what usage and error lines are printed, the manager calls each action makes, the waits on the
 * service's state, and the single last line that says why a start failed. Each case sets up the
 * fake: states it reports one after another, the error a named call returns, and warnings or a
 * kill reason it hands back. The case then checks the calls the fake recorded. runMain builds an
 * argv, captures stderr around the call, and resets the process-wide service name so that cases do
 * not leak into each other.
 */
#include "warden/host/warden_main.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "fake_service_manager.h"
#include "tests/support/file_text.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/warden_program.h"
#include "warden/host/control_handler.h"
#include "warden/host/service_context.h"
#include "warden/host/service_status.h"

namespace {

using host_test::FakeServiceManager;
using warden_test::hasLine;
using host_test::statusOf;
using platform::ServiceState;

// Runs wardenMain over the fake with the given arguments after the program name; the
// process-wide name is back at its default afterwards.
struct MainRun {
  // The value wardenMain returned, which is its exit status.
  int status;
  // Everything wardenMain wrote to stderr.
  std::string lines;
};

// argv points into the by-value args, which live until the call ends. It is null-terminated like
// main's own argv. A null main is enough for actions that never dispatch.
MainRun runMain(FakeServiceManager& fake, std::vector<std::string> args,
            WS::ServiceMainFn main = nullptr) {
  args.insert(args.begin(), "warden");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  testing::internal::CaptureStderr();
  int status = wardenMain(static_cast<int>(args.size()), argv.data(), main, fake);
  std::string lines = testing::internal::GetCapturedStderr();
  // An action given a NAME sets the process-wide service name. Without this reset, later cases
  // would start from "MyName" instead of "Windows Warden".
  WS::setServiceName(WS::kDefaultServiceName);
  return {status, lines};
}

// Does nothing. It lets the no-word case reach RunDispatcher and return.
void idleMain(int, char**) {}

// Each exact word leads to its own manager call and never to the dispatcher. The states stopped
// then running let a start run through.
TEST(WardenMain, OnlyTheFourExactWordsAreActions) {
  struct Case {
    const char* word;
    const char* call;  // the manager call the word leads to
  };
  const Case cases[] = {
      {"install", "Open"},         {"start", "Start Windows Warden"},
      {"stop", "Exists Windows Warden"}, {"uninstall", "Uninstall Windows Warden"},
  };
  for (const Case& c : cases) {
    FakeServiceManager fake;
    fake.states = {statusOf(ServiceState::kStopped), statusOf(ServiceState::kRunning)};
    runMain(fake, {c.word}, &idleMain);
    EXPECT_TRUE(fake.called(c.call)) << "'" << c.word << "'";
    EXPECT_FALSE(fake.called("RunDispatcher")) << "'" << c.word << "'";
  }
  FakeServiceManager fake;
  // With no word at all, the program runs as the service, through RunDispatcher.
  runMain(fake, {}, &idleMain);
  EXPECT_TRUE(fake.called("RunDispatcher"));
}

// A command does only what its usage says: a question, or a word no command takes, prints the
// usage and touches neither the manager nor the service, whatever command it follows.
TEST(WardenMain, HelpAndUnknownWordsPrintTheUsageAndDoNothing) {
  struct Case {
    std::vector<std::string> args;
    int status;
    // find("") returns 0, so an empty first_line always matches, and then only the usage check
    // counts.
    const char* first_line;  // "" when the usage comes first
    const char* usage;       // a line of the usage printed
  };
  // Only the full usage holds this line, so finding it shows that the full usage was printed and
  // not one command's.
  const char* const all = "warden forget-server";
  const char* const install = "warden install [NAME]";
  const Case cases[] = {
      {{"--help"}, 0, "", all},
      {{"-h"}, 0, "", all},
      {{"help"}, 0, "", all},
      {{"help", "stop"}, 0, "", "warden stop [NAME]"},
      {{"install", "--help"}, 0, "", install},
      {{"install", "MyName", "-h"}, 0, "", install},
      {{"start", "help"}, 0, "", "warden start [NAME]"},
      {{"stop", "--dry-run", "--help"}, 0, "", "warden stop [NAME]"},
      {{"forget-server", "--help"}, 0, "", all},
      {{"Install"}, kExitUsage, "warden: unknown command 'Install'.", all},
      {{"START"}, kExitUsage, "warden: unknown command 'START'.", all},
      {{"stop "}, kExitUsage, "warden: unknown command 'stop '.", all},
      {{"uninstal"}, kExitUsage, "warden: unknown command 'uninstal'.", all},
      {{""}, kExitUsage, "warden: unknown command ''.", all},
      {{"run"}, kExitUsage, "warden: unknown command 'run'.", all},
      {{"--dry-run"}, kExitUsage, "warden: unknown command '--dry-run'.", all},
      {{"help", "me"}, kExitUsage, "warden: unexpected word 'me'.", all},
      {{"install", "--force"}, kExitUsage, "warden: unknown option '--force'.", install},
      {{"install", "MyName", "extra"}, kExitUsage, "warden: unexpected word 'extra'.", install},
      {{"uninstall", ""}, kExitUsage, "warden: an empty service name.", "warden uninstall [NAME]"},
      {{"stop", "-x", "MyName"}, kExitUsage, "warden: unknown option '-x'.", "warden stop [NAME]"},
      {{"forget-server", "now"}, kExitUsage, "warden: unexpected word 'now'.", all},
      {{"forget-server", "--dry-run"}, kExitUsage, "warden: unknown option '--dry-run'.", all},
  };
  for (const Case& c : cases) {
    std::string words;
    for (const std::string& one : c.args) words += "'" + one + "' ";
    FakeServiceManager fake;
    const MainRun run = runMain(fake, c.args, &idleMain);
    EXPECT_EQ(c.status, run.status) << words << run.lines;
    // gtest builds the streamed message only when the check fails, so front() is read only when
    // calls holds something.
    EXPECT_TRUE(fake.calls.empty()) << words << fake.calls.front();
    EXPECT_EQ(0u, run.lines.find(c.first_line)) << words << run.lines;
    EXPECT_NE(std::string::npos, run.lines.find(c.usage)) << words << run.lines;
    // This is the dispatcher's failure line. Its absence shows that no dispatch was tried.
    EXPECT_EQ(std::string::npos, run.lines.find("Fail to Register")) << words << run.lines;
  }
}

TEST(WardenMain, SecondArgumentNamesTheServiceOfTheAction) {
  FakeServiceManager fake;
  MainRun run = runMain(fake, {"uninstall", "MyName"});
  EXPECT_EQ(0, run.status);
  EXPECT_TRUE(fake.called("Uninstall MyName"));
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Service deleted successfully"));
  EXPECT_TRUE(hasLine(run.lines, "service-main", "UnInstall service Done: MyName"));

  FakeServiceManager later;
  // Without a second word, the action falls back to the default name.
  runMain(later, {"uninstall"});
  EXPECT_TRUE(later.called("Uninstall Windows Warden"));
}

TEST(WardenMain, InstallRegistersThisProgramByItsAbsolutePath) {
  FakeServiceManager fake;
  MainRun run = runMain(fake, {"install"});
  EXPECT_EQ(0, run.status);
  // The first call is Open. The second registers the program with a path starting at '/'.
  ASSERT_EQ(2u, fake.calls.size());
  EXPECT_EQ(0u, fake.calls[1].rfind("Install Windows Warden /", 0)) << fake.calls[1];
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Service installed successfully"));
  EXPECT_TRUE(hasLine(run.lines, "service-main", "Install service Done: Windows Warden"));
}

// Every failing step of every action: its line, the Done line, and a failing exit status.
TEST(WardenMain, FailedActionsSayWhyAndEndWithFailure) {
  struct Case {
    const char* action;
    const char* failing;
    int error;
    const char* line;
    const char* done;
  };
  // The manager's negative error appears as its positive value in the step's line. Each case also
  // expects that action's Done line and kExitFailure.
  const Case cases[] = {
      {"install", "Open", -13, "Failed to OpenSCManager: 13", "Install service Done"},
      {"install", "Install", -17, "CreateService failed (17)", "Install service Done"},
      {"start", "Open", -13, "OpenSCManager failed (13)", "Start service Done"},
      {"start", "Exists", -2, "OpenService failed (2)", "Start service Done"},
      {"start", "Query", -5, "QueryServiceStatusEx failed (5)", "Start service Done"},
      {"start", "Start", -8, "StartService failed (8)", "Start service Done"},
      {"stop", "Exists", -2, "OpenService failed (2)", "Stop service Done"},
      {"stop", "Stop", -11, "ControlService failed (11)", "Stop service Done"},
      {"uninstall", "Open", -22, "OpenSCManager failed (22)", "UnInstall service Done"},
      {"uninstall", "Uninstall", -16, "DeleteService failed (16)", "UnInstall service Done"},
  };
  for (const Case& c : cases) {
    FakeServiceManager fake;
    fake.results[c.failing] = c.error;
    // A running service for stop, a stopped one for start.
    fake.states = {statusOf(std::string(c.action) == "stop" ? ServiceState::kRunning
                                                            : ServiceState::kStopped)};
    MainRun run = runMain(fake, {c.action});
    EXPECT_EQ(kExitFailure, run.status) << c.action << " " << c.failing;
    EXPECT_TRUE(hasLine(run.lines, "ws-service", c.line)) << run.lines;
    EXPECT_TRUE(hasLine(run.lines, "service-main", std::string(c.done) + ": Windows Warden"))
        << run.lines;
  }
}

// Failures an administrator can act on say what happened in words, beside the system error.
TEST(WardenMain, FailuresSayWhatHappenedAndWhatToDo) {
  struct Case {
    const char* action;
    const char* failing;
    int error;
    const char* words;
  };
  // Specific errors get words of their own. For example, -ETIMEDOUT on a stop advises "kill
  // -KILL", while -EPERM says nothing was signalled.
  const Case cases[] = {
      {"start", "Start", -EALREADY, "Service already running"},
      {"stop", "Stop", -EAGAIN, "is still starting and takes no stop yet"},
      {"stop", "Stop", -ETIMEDOUT, "did not end after the stop; end its process with \"kill -KILL\""},
      {"stop", "Stop", -EPERM, "its process cannot be proven (is /proc readable?), so nothing was signalled"},
      {"install", "Install", -EBUSY, "still runs, though it is no longer installed; end its process"},
  };
  for (const Case& c : cases) {
    FakeServiceManager fake;
    fake.results[c.failing] = c.error;
    fake.states = {statusOf(std::string(c.action) == "stop" ? ServiceState::kRunning : ServiceState::kStopped)};
    MainRun run = runMain(fake, {c.action});
    EXPECT_EQ(kExitFailure, run.status) << c.action << " " << c.failing;
    EXPECT_NE(std::string::npos, run.lines.find(c.words)) << run.lines;
  }
}

// A stop whose wait for the stopped state meets a start that came after it: the process the stop
// reached decides. Ended, the service was stopped and started again, and the stop succeeded;
// still there or unknown, the administrator is told to end it.
TEST(WardenMain, AStopOverlappedByAStartAsksTheProcessItReached) {
  struct Case {
    int process_wait;
    int status;
    const char* words;
  };
  const Case cases[] = {
      {0, 0, "was stopped, and started again meanwhile: it runs as a new process now"},
      {-ETIMEDOUT, kExitFailure, "did not end after the stop; end its process with \"kill -KILL\""},
      {-ENOSYS, kExitFailure, "did not end after the stop; end its process with \"kill -KILL\""},
  };
  for (const Case& c : cases) {
    FakeServiceManager fake;
    fake.results["WaitForStoppedProcess"] = c.process_wait;
    // The first state lets the stop go ahead. The start-pending state that follows is what the
    // stop's wait runs into.
    fake.states = {statusOf(ServiceState::kRunning), statusOf(ServiceState::kStartPending)};
    const MainRun run = runMain(fake, {"stop"});
    EXPECT_EQ(c.status, run.status) << c.process_wait << "\n" << run.lines;
    EXPECT_NE(std::string::npos, run.lines.find(c.words)) << run.lines;
    // Only when WaitForStoppedProcess returns 0 is the stop counted as done. Any error, even
    // -ENOSYS, leads to the kill advice.
    EXPECT_TRUE(fake.called("WaitForStoppedProcess")) << run.lines;
  }
}

TEST(WardenMain, TheManagersWarningsAreShown) {
  FakeServiceManager fake;
  fake.warnings = {"WARNING: the service manager's file '/x/Windows Warden.status' cannot be read"};
  MainRun run = runMain(fake, {"stop"});
  // Each manager warning is passed on with a "warden: " prefix.
  EXPECT_NE(std::string::npos, run.lines.find("warden: WARNING: the service manager's file '/x/Windows Warden.status'"))
      << run.lines;
}

TEST(WardenMain, StartOfARunningServiceFails) {
  FakeServiceManager fake;
  fake.states = {statusOf(ServiceState::kRunning)};
  MainRun run = runMain(fake, {"start"});
  EXPECT_EQ(kExitFailure, run.status);
  // A service that is already running is never started again.
  EXPECT_FALSE(fake.called("Start Windows Warden"));
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Service already running"));
  EXPECT_TRUE(hasLine(run.lines, "service-main", "Start service Done: Windows Warden"));
}

TEST(WardenMain, StartWaitsOutAPendingStopThenStarts) {
  FakeServiceManager fake;
  // The states are stop pending (check point 2, hint 3000), then stopped, then running. The start
  // first waits for status 1, calls Start, then waits for status 4, which is met by the running
  // state.
  fake.states = {statusOf(ServiceState::kStopPending, 2, 3000), statusOf(ServiceState::kStopped),
                 statusOf(ServiceState::kRunning)};
  MainRun run = runMain(fake, {"start"});
  EXPECT_EQ(0, run.status) << run.lines;
  EXPECT_TRUE(fake.called("Start Windows Warden"));
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Wait status 1 successfully."));
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Service start pending..."));
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Wait status 4 successfully."));
}

TEST(WardenMain, StopOfAStoppedServiceOnlyWaits) {
  FakeServiceManager fake;
  fake.states = {statusOf(ServiceState::kStopped)};
  MainRun run = runMain(fake, {"stop"});
  EXPECT_EQ(0, run.status);
  // A stopped service is not sent a Stop. The stop only waits for status 1, which the stopped
  // state meets at once.
  EXPECT_FALSE(fake.called("Stop Windows Warden"));
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Wait status 1 successfully."));
  EXPECT_EQ(std::string::npos, run.lines.find("Service stopped successfully"));
}

TEST(WardenMain, AServiceThatStopsInsteadOfRunningIsAFailedStart) {
  FakeServiceManager fake;
  // After Start the service reports stopped with exit code -1. The wait for status 4 fails and
  // prints the status it found.
  fake.states = {statusOf(ServiceState::kStopped), statusOf(ServiceState::kStopped, 0, 0, -1)};
  MainRun run = runMain(fake, {"start"});
  EXPECT_EQ(kExitFailure, run.status);
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Wait status 4 failed."));
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "  Current State: 1"));
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "  Exit Code: -1"));
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "  Check Point: 0"));
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "  Wait Hint: 0"));
}

// The check point never moves: the wait gives up once the wait hint has passed.
TEST(WardenMain, AStuckStartTimesOut) {
  FakeServiceManager fake;
  // The check point stays at 1 with a 1000 ms hint, so the wait gives up after that hint.
  fake.states = {statusOf(ServiceState::kStopped), statusOf(ServiceState::kStartPending, 1, 1000)};
  MainRun run = runMain(fake, {"start"});
  EXPECT_EQ(kExitFailure, run.status);
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Timeout waiting for status 2")) << run.lines;
}

// A failed start ends with one line that says why, in words an administrator can act on: the
// first error the service logged during this start (not an older one), else what happened.
TEST(WardenMain, AFailedStartEndsWithTheReasonAndWhereToLook) {
  testsupport::TempDir data;
  // Pointing PROGRAMDATA at a temporary folder places the service's log where the test can write
  // it.
  testsupport::ScopedEnv programdata("PROGRAMDATA", data.path());
  const std::string log = data.path() + "/HarbrixAgent/log.txt";
  std::filesystem::create_directories(data.path() + "/HarbrixAgent");
  // This older error is written before the start. It must not be reported, because only lines
  // added after Start count.
  testsupport::writeFile(log, "2026-12-15 03:00:00.000 [ERROR] warden.cpp (90): an older failure\n");
  // The first error of this start is the device_info line, so its text after "(70): " is the
  // reason. The later "initialize DeviceInfo failed" is not used.
  const std::string logged =
      "2026-12-15 03:00:01.000 [INFO] warden.cpp (98): initialize log\n"
      "2026-12-15 03:00:01.100 [ERROR] device_info.cpp (70): No device UUID: the machine gives none\n"
      "2026-12-15 03:00:01.100 [ERROR] warden.cpp (113): initialize DeviceInfo failed\n\n";
  const auto stopped = statusOf(ServiceState::kStopped);
  const auto failed = statusOf(ServiceState::kStopped, 0, 0, -1);
  struct Case {
    const char* what;
    std::deque<platform::ServiceStatus> states;
    std::map<std::string, int> results;
    std::string log_text;  // what the service logs while it starts
    std::string last;
    std::string killed;  // what the manager says of a signal that ended the service
  };
  // A kill reason is preferred over the logged reason. With no logged error the exit code is shown
  // with "logged no error". Exit code -2 has fixed words and gives only the output place. A
  // refused Start points only at the service's output.
  const Case cases[] = {
      {"stopped after logging why", {stopped, failed}, {}, logged,
       "warden: the service did not start: No device UUID: the machine gives none. Its log: " + log +
           "; its output: /scm/Windows Warden.log.", ""},
      {"killed after logging", {stopped, failed}, {}, logged,
       "warden: the service did not start: its process was killed by signal 9 (Killed). Its log: " + log +
           "; its output: /scm/Windows Warden.log.",
       "killed by signal 9 (Killed)"},
      {"stopped without a word", {stopped, failed}, {}, "",
       "warden: the service did not start (exit code -1) and logged no error. Its log: " + log +
           "; its output: /scm/Windows Warden.log.", ""},
      {"refused its data folder, its output unread", {stopped, statusOf(ServiceState::kStopped, 0, 0, -2)}, {}, "",
       "warden: the service did not start: another service holds its data folder or its lock cannot be taken "
       "(exit code -2). Its output: /scm/Windows Warden.log.", ""},
      {"already running", {statusOf(ServiceState::kRunning)}, {}, "",
       "warden: the service \"Windows Warden\" is already running; `warden stop` stops it.", ""},
      {"not installed", {stopped}, {{"Exists", -ENOENT}}, "",
       "warden: there is no service \"Windows Warden\" to start; install it first with `warden install`.", ""},
      {"refused by the manager", {stopped}, {{"Start", -EIO}}, "",
       "warden: the service manager did not start \"Windows Warden\" (the lines above say how it failed). "
       "The service's output: /scm/Windows Warden.log.", ""},
  };
  for (const Case& c : cases) {
    FakeServiceManager fake;
    fake.states = c.states;
    fake.results = c.results;
    fake.output_place = "/scm/Windows Warden.log";
    fake.killed = c.killed;
    // Runs when the fake's Start is called. It appends to the log only what this start writes.
    fake.on_start = [&] { std::ofstream(log, std::ios::app) << c.log_text; };
    const MainRun run = runMain(fake, {"start"});
    EXPECT_EQ(kExitFailure, run.status) << c.what;
    EXPECT_EQ(c.last, warden_test::lastLine(run.lines)) << c.what << "\n" << run.lines;
    EXPECT_TRUE(hasLine(run.lines, "service-main", "Start service Done: Windows Warden")) << c.what;
  }
}

// Reports stopped with -1. The dispatcher's exit status then becomes kExitFailure.
void stopsWithFailure(int, char**) {
  WS::registerServiceCtrlHandler();
  WS::reportStartPending();
  WS::reportStopped(-1);
}

// Goes through running and stops with 0, so the dispatcher exits 0.
void stopsCleanly(int, char**) {
  WS::registerServiceCtrlHandler();
  WS::reportStartPending();
  WS::reportRunning();
  WS::reportStopped(0);
}

TEST(WardenMain, DispatcherExitStatusFollowsTheServicesExitCode) {
  FakeServiceManager clean;
  EXPECT_EQ(0, runMain(clean, {}, &stopsCleanly).status);
  FakeServiceManager failed;
  EXPECT_EQ(kExitFailure, runMain(failed, {}, &stopsWithFailure).status);
}

TEST(WardenMain, DispatcherOutsideAManagerFailsWithItsLine) {
  FakeServiceManager fake;
  // This is the dispatcher failing outside a manager. The line shows the error as 107, and the
  // fake receives no reports because the service main never runs.
  fake.results["RunDispatcher"] = -107;
  MainRun run = runMain(fake, {}, &stopsCleanly);
  EXPECT_EQ(kExitFailure, run.status);
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Fail to Register service control, error code = 107"));
  EXPECT_TRUE(fake.reports.empty());
}

}  // namespace
