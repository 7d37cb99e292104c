/*
 * Drives the service-status reporting and the control handler against a fake manager that records
 * every reported status and keeps the handler registered with it. SetUp resets the shared status,
 * installs the fake, creates the stop event, registers the handler and starts capturing stderr;
 * TearDown ends the capture, detaches the fake and closes the event. Tests deliver controls
 * through fake_.handler as the manager would, then check the recorded reports, the stop event and
 * the current status.
 */
#include "warden/host/service_status.h"

#include <gtest/gtest.h>

#include "fake_service_manager.h"
#include "tests/warden/support/warden_program.h"
#include "warden/host/control_handler.h"
#include "warden/host/service_context.h"

namespace {

using host_test::FakeServiceManager;
using platform::ServiceState;

class ServiceStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The status is shared across tests; resetting it restarts the check-point count the
    // expectations rely on.
    WS::resetServiceStatus();
    WS::setServiceManager(&fake_);
    ASSERT_EQ(0, WS::createStopEvent());
    ASSERT_EQ(0, WS::registerServiceCtrlHandler());
    testing::internal::CaptureStderr();
  }
  void TearDown() override {
    // Ending the capture here is why a test that reads stderr itself must start a new capture
    // before it returns.
    lines_ = testing::internal::GetCapturedStderr();
    WS::setServiceManager(nullptr);
    WS::stopEvent().Close();
  }
  void expectReport(size_t i, ServiceState state, uint32_t controls, int32_t exit_code,
                    uint32_t check_point, uint32_t wait_hint) {
    // i indexes reports in the order they were made; the assert stops before reading past the end.
    ASSERT_LT(i, fake_.reports.size());
    const platform::ServiceStatus& s = fake_.reports[i];
    EXPECT_EQ(state, s.state) << i;
    EXPECT_EQ(controls, s.controls_accepted) << i;
    EXPECT_EQ(exit_code, s.exit_code) << i;
    EXPECT_EQ(check_point, s.check_point) << i;
    EXPECT_EQ(wait_hint, s.wait_hint_ms) << i;
  }

  FakeServiceManager fake_;
  std::string lines_;
};

// Start pending gives check point 1 with a 3000 ms hint and no controls; running accepts controls
// 5 and clears the check point; the stop then reports check point 2, so the count carries on from
// the earlier pending state.
TEST_F(ServiceStatusTest, ReportsFollowTheTableAndCountCheckPoints) {
  EXPECT_EQ(0, WS::reportStartPending());
  EXPECT_EQ(0, WS::reportRunning());
  fake_.handler(platform::kServiceControlStop);
  EXPECT_EQ(0, WS::reportStopped(0));
  ASSERT_EQ(4u, fake_.reports.size());
  expectReport(0, ServiceState::kStartPending, 0, 0, 1, 3000);
  expectReport(1, ServiceState::kRunning, 5, 0, 0, 0);
  expectReport(2, ServiceState::kStopPending, 5, 0, 2, 3000);
  expectReport(3, ServiceState::kStopped, 5, 0, 0, 0);
}

TEST_F(ServiceStatusTest, StopOrShutdownWhileRunningSetsTheStopEventOnce) {
  for (uint32_t control : {platform::kServiceControlStop, platform::kServiceControlShutdown}) {
    // Each control gets a fresh status and stop event, so the second pass starts unset.
    WS::resetServiceStatus();
    ASSERT_EQ(0, WS::createStopEvent());
    fake_.reports.clear();
    WS::reportRunning();
    fake_.handler(control);
    EXPECT_TRUE(WS::stopEvent().IsSet());
    // A second stop while stopping reports nothing more.
    fake_.handler(control);
    // Two reports: running, then one stop pending; the repeated control adds none.
    ASSERT_EQ(2u, fake_.reports.size()) << control;
    EXPECT_EQ(ServiceState::kStopPending, fake_.reports[1].state);
  }
}

TEST_F(ServiceStatusTest, OtherControlsAndOtherStatesChangeNothing) {
  WS::reportStartPending();
  // A stop before running is ignored, so only the start-pending and running reports are recorded.
  fake_.handler(platform::kServiceControlStop);  // not running yet
  WS::reportRunning();
  fake_.handler(platform::kServiceControlInterrogate);
  EXPECT_EQ(2u, fake_.reports.size());
  EXPECT_FALSE(WS::stopEvent().IsSet());
  EXPECT_EQ(ServiceState::kRunning, WS::currentServiceStatus().state);
}

TEST_F(ServiceStatusTest, HandlerWritesEachControlToTheDebuggerOutput) {
  fake_.handler(platform::kServiceControlInterrogate);
  fake_.handler(platform::kServiceControlStop);
  const std::string lines = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(warden_test::hasLine(lines, "ws-service", "Catch signal 4")) << lines;
  EXPECT_TRUE(warden_test::hasLine(lines, "ws-service", "Catch signal 1")) << lines;
  testing::internal::CaptureStderr();  // TearDown reads it again
}

TEST_F(ServiceStatusTest, FailedStartReportsTheExitCode) {
  WS::reportStartPending();
  // The start never reached running, so the stopped report keeps controls 0 and carries the exit
  // code -1.
  WS::reportStopped(-1);
  expectReport(1, ServiceState::kStopped, 0, -1, 0, 0);
  EXPECT_EQ(-1, WS::currentServiceStatus().exit_code);
}

}  // namespace
