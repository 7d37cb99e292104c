// The lantern program on an X display, driven as a person would with xdotool and observed
// through its windows, its log and its exit status.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "common/base/service_status.h"
#include "common/value/pobject.h"
#include "tests/lantern/support/fake_warden.h"
#include "tests/lantern/support/lantern_program.h"

namespace {

using lanterntest::FakeWarden;
using lanterntest::LanternProgramTest;
using lanterntest::pressKeys;
using lanterntest::visibleWindows;
using lanterntest::waitUntil;

constexpr const char kNoWarden[] = "/harbrix-test-no-warden";
// A warden without a stored connection: lantern opens its wizard.
void scriptNoConnection(FakeWarden& warden) {
  warden.script("get_connection_info", FakeWarden::Script());
}

// A warden with a stored connection, idle: lantern polls its status.
void scriptConnected(FakeWarden& warden) {
  PObject info;
  info["connection"]["address"] = "127.0.0.1";
  info["connection"]["username"] = "demo";
  info["connection"]["port"] = 443;
  info["proxy"]["use_proxy"] = false;
  warden.script("get_connection_info", {info, 0, false});
  PObject status;
  status["status"] = static_cast<int>(SS_IDLE);
  warden.script("get_status", {status, 0, false});
}

size_t countOf(const FakeWarden& warden, const std::string& action) {
  size_t count = 0;
  for (const PObject& request : warden.requests()) count += request["action"].asString() == action ? 1 : 0;
  return count;
}

TEST_F(LanternProgramTest, WithoutWardenTheWarningShowsAndTheProgramEndsWithZero) {
  auto lantern = install->start(kNoWarden);
  ASSERT_TRUE(lantern->started());
  const std::string box = install->waitForWindow(lantern->pid());
  ASSERT_FALSE(box.empty()) << "no warning box\n" << install->uiLog();
  EXPECT_NE(install->uiLog().find("Application start"), std::string::npos) << install->uiLog();
  ASSERT_TRUE(pressKeys(box, {"Return"}));
  EXPECT_EQ(lantern->wait(kExitLimit), 0) << install->uiLog();
}

TEST_F(LanternProgramTest, ASecondStartBringsUpTheStatusWindowOfTheFirstAndEndsWithZero) {
  FakeWarden warden;
  scriptConnected(warden);
  auto first = install->start(warden.shmName());
  ASSERT_TRUE(waitUntil([&] { return countOf(warden, "get_status") >= 2; }, kWindowLimit)) << install->uiLog();
  EXPECT_TRUE(visibleWindows(first->pid(), "^Harbrix$").empty());

  auto second = install->start(warden.shmName());
  EXPECT_EQ(second->wait(kExitLimit), 0);
  EXPECT_NE(install->uiLog().find("Application is running already, send 'open' to it"), std::string::npos);
  EXPECT_FALSE(install->waitForWindow(first->pid()).empty()) << "the status window did not come up\n" << install->uiLog();
  EXPECT_TRUE(first->running());
}

TEST_F(LanternProgramTest, ASecondStartByAnotherUserShowsTheWarningAndEndsWithZero) {
  const std::string unavailable = lanterntest::LanternInstall::otherUserUnavailable();
  if (!unavailable.empty()) GTEST_SKIP() << unavailable;
  FakeWarden warden;
  scriptConnected(warden);
  auto first = install->start(warden.shmName());
  ASSERT_TRUE(waitUntil([&] { return countOf(warden, "get_status") >= 1; }, kWindowLimit)) << install->uiLog();

  auto second = install->start(warden.shmName(), {}, true);
  const std::string box = install->waitForWindow(second->pid());
  ASSERT_FALSE(box.empty()) << "no warning for the other user";
  EXPECT_NE(install->uiLog(true).find("Application is running for user " + std::to_string(getuid())), std::string::npos)
      << install->uiLog(true);
  ASSERT_TRUE(pressKeys(box, {"Return"}));
  EXPECT_EQ(second->wait(kExitLimit), 0);
  // The first one was not asked to open anything.
  EXPECT_TRUE(visibleWindows(first->pid(), "^Harbrix$").empty());
  EXPECT_TRUE(first->running());
}

TEST_F(LanternProgramTest, ClosingTheWizardWithoutAStoredConnectionEndsTheProgram) {
  FakeWarden warden;
  scriptNoConnection(warden);
  auto lantern = install->start(warden.shmName());
  const std::string wizard = install->waitForWindow(lantern->pid());
  ASSERT_FALSE(wizard.empty()) << "no wizard\n" << install->uiLog();
  ASSERT_TRUE(pressKeys(wizard, {"Escape"}));
  EXPECT_EQ(lantern->wait(kExitLimit), 0) << install->uiLog();
}

}  // namespace
