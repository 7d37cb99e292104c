#include "warden/host/warden_main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_service_manager.h"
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
  int status;
  std::string lines;
};

MainRun runMain(FakeServiceManager& fake, std::vector<std::string> args,
            WS::ServiceMainFn main = nullptr) {
  args.insert(args.begin(), "warden");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  testing::internal::CaptureStderr();
  int status = wardenMain(static_cast<int>(args.size()), argv.data(), main, fake);
  std::string lines = testing::internal::GetCapturedStderr();
  WS::setServiceName(WS::kDefaultServiceName);
  return {status, lines};
}

void idleMain(int, char**) {}

TEST(WardenMain, OnlyTheFourExactWordsAreActions) {
  struct Case {
    const char* word;
    const char* call;  // the manager call the word leads to
  };
  const Case cases[] = {
      {"install", "Open"},         {"start", "Start Windows Warden"},
      {"stop", "Exists Windows Warden"}, {"uninstall", "Uninstall Windows Warden"},
      {"Install", "RunDispatcher"}, {"START", "RunDispatcher"},
      {"stop ", "RunDispatcher"},   {"uninstal", "RunDispatcher"},
      {"", "RunDispatcher"},
  };
  for (const Case& c : cases) {
    FakeServiceManager fake;
    fake.states = {statusOf(ServiceState::kStopped), statusOf(ServiceState::kRunning)};
    runMain(fake, {c.word}, &idleMain);
    EXPECT_TRUE(fake.called(c.call)) << "'" << c.word << "'";
    EXPECT_EQ(fake.called("RunDispatcher"), std::string(c.call) == "RunDispatcher")
        << "'" << c.word << "'";
  }
  FakeServiceManager fake;
  runMain(fake, {}, &idleMain);
  EXPECT_TRUE(fake.called("RunDispatcher"));
}

TEST(WardenMain, SecondArgumentNamesTheServiceOfTheAction) {
  FakeServiceManager fake;
  MainRun run = runMain(fake, {"uninstall", "MyName"});
  EXPECT_EQ(0, run.status);
  EXPECT_TRUE(fake.called("Uninstall MyName"));
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Service deleted successfully"));
  EXPECT_TRUE(hasLine(run.lines, "service-main", "UnInstall service Done: MyName"));

  FakeServiceManager later;
  runMain(later, {"uninstall"});
  EXPECT_TRUE(later.called("Uninstall Windows Warden"));
}

TEST(WardenMain, InstallRegistersThisProgramByItsAbsolutePath) {
  FakeServiceManager fake;
  MainRun run = runMain(fake, {"install"});
  EXPECT_EQ(0, run.status);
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

TEST(WardenMain, StartOfARunningServiceFails) {
  FakeServiceManager fake;
  fake.states = {statusOf(ServiceState::kRunning)};
  MainRun run = runMain(fake, {"start"});
  EXPECT_EQ(kExitFailure, run.status);
  EXPECT_FALSE(fake.called("Start Windows Warden"));
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Service already running"));
  EXPECT_TRUE(hasLine(run.lines, "service-main", "Start service Done: Windows Warden"));
}

TEST(WardenMain, StartWaitsOutAPendingStopThenStarts) {
  FakeServiceManager fake;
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
  EXPECT_FALSE(fake.called("Stop Windows Warden"));
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Wait status 1 successfully."));
  EXPECT_EQ(std::string::npos, run.lines.find("Service stopped successfully"));
}

TEST(WardenMain, AServiceThatStopsInsteadOfRunningIsAFailedStart) {
  FakeServiceManager fake;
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
  fake.states = {statusOf(ServiceState::kStopped), statusOf(ServiceState::kStartPending, 1, 1000)};
  MainRun run = runMain(fake, {"start"});
  EXPECT_EQ(kExitFailure, run.status);
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Timeout waiting for status 2")) << run.lines;
}

void stopsWithFailure(int, char**) {
  WS::registerServiceCtrlHandler();
  WS::reportStartPending();
  WS::reportStopped(-1);
}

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
  fake.results["RunDispatcher"] = -107;
  MainRun run = runMain(fake, {"run"}, &stopsCleanly);
  EXPECT_EQ(kExitFailure, run.status);
  EXPECT_TRUE(hasLine(run.lines, "ws-service", "Fail to Register service control, error code = 107"));
  EXPECT_TRUE(fake.reports.empty());
}

}  // namespace
