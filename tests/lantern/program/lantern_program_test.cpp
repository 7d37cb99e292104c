// The lantern program on an X display, driven as a person would with xdotool and observed
// through its windows, its log and its exit status.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <optional>

#include "common/base/service_status.h"
#include "common/ipc/ipc_sender.h"
#include "common/value/pobject.h"
#include "platform/shm/share_memory.h"
#include "tests/lantern/support/fake_warden.h"
#include "tests/lantern/support/lantern_program.h"
#include "tests/lantern/support/tray_menu.h"
#include "tests/support/process.h"

namespace {

using lanterntest::FakeWarden;
using lanterntest::LanternProgramTest;
using lanterntest::TrayHost;
using lanterntest::pressKeys;
using lanterntest::visibleWindows;
using lanterntest::waitUntil;

// Passed to start() in place of a FakeWarden's shmName(), so the started lantern has no warden
// behind it to reach.
constexpr const char kNoWarden[] = "/harbrix-test-no-warden";
// Several right-clicks may be needed while the icon settles in the tray host's panel.
constexpr std::chrono::milliseconds kTrayMenuLimit{45000};
// A warden without a stored connection: lantern opens its wizard.
void scriptNoConnection(FakeWarden& warden) {
  // An empty Script answers get_connection_info with no stored connection.
  warden.script("get_connection_info", FakeWarden::Script());
}

// A warden with a stored connection, idle: lantern polls its status.
void scriptConnected(FakeWarden& warden) {
  // The connection info carries an address, user name and port, with the proxy turned off;
  // get_status then reports SS_IDLE on each poll.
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

// Asks warden for its status as lantern does: the port from its shared memory, one exchange.
std::optional<PObject> askStatus(const std::string& shm_name) {
  ShareMemory memory;
  uint32_t port = 0;
  // The steps run in order and stop at the first non-zero result: name the mapping, connect to it,
  // then read the port warden published; any failure yields nullopt.
  if (memory.SetMappedName(shm_name) != 0 || memory.Connect() != 0 || memory.ReadPort(&port) != 0) return std::nullopt;
  IPCSender sender;
  PObject request;
  request["action"] = "get_status";
  request["log_id"] = 0;
  PObject answer;
  // A failed connect or a failed exchange both yield nullopt, so callers see either the whole
  // answer or none.
  if (sender.connect(static_cast<int>(port)) != 0 || sender.send(request, true, answer) != 0) return std::nullopt;
  return answer;
}

// Counts recorded requests by their action; e.g. requests get_connection_info, get_status,
// get_status give 2 for "get_status" and 1 for "get_connection_info".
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
  // Two polls show the first start is past start-up and polling; with no Harbrix window yet, a
  // window seen later can only come from the second start.
  ASSERT_TRUE(waitUntil([&] { return countOf(warden, "get_status") >= 2; }, kWindowLimit)) << install->uiLog();
  EXPECT_TRUE(visibleWindows(first->pid(), "^Harbrix$").empty());

  auto second = install->start(warden.shmName());
  // The second start only hands over and exits, with status 0.
  EXPECT_EQ(second->wait(kExitLimit), 0);
  EXPECT_NE(install->uiLog().find("Application is running already, send 'open' to it"), std::string::npos);
  EXPECT_FALSE(install->waitForWindow(first->pid()).empty()) << "the status window did not come up\n" << install->uiLog();
  EXPECT_TRUE(first->running());
}

TEST_F(LanternProgramTest, ASecondStartByAnotherUserShowsTheWarningAndEndsWithZero) {
  const std::string unavailable = install->otherUserUnavailable();
  // A non-empty reason means no other user can run the program here, so the case is skipped rather
  // than failed.
  if (!unavailable.empty()) GTEST_SKIP() << unavailable;
  FakeWarden warden;
  scriptConnected(warden);
  auto first = install->start(warden.shmName());
  ASSERT_TRUE(waitUntil([&] { return countOf(warden, "get_status") >= 1; }, kWindowLimit)) << install->uiLog();

  // The trailing true starts this copy differently from the first; its log is read below through
  // uiLog(true).
  auto second = install->start(warden.shmName(), {}, true);
  const std::string box = install->waitForWindow(second->pid());
  ASSERT_FALSE(box.empty()) << "no warning for the other user";
  // The warning names the first copy's owner by the uid of this test process.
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
  // With no stored connection, closing the wizard leaves nothing open, so the program must end
  // with 0.
  ASSERT_TRUE(pressKeys(wizard, {"Escape"}));
  EXPECT_EQ(lantern->wait(kExitLimit), 0) << install->uiLog();
}

TEST_F(LanternProgramTest, ExitShowsTheInformationBoxAndWardenKeepsRunning) {
  // Without a tray host there is no icon to right-click, so the case is skipped.
  if (!testsupport::haveProgram(lanterntest::kTrayHost)) GTEST_SKIP() << "trayer is not installed: no tray to click";
  TrayHost tray_host(install->file("trayer.txt"));
  ASSERT_TRUE(tray_host.started());
  ASSERT_TRUE(lanterntest::waitForTrayHost(kWindowLimit)) << "trayer shows no panel";
  FakeWarden warden;
  scriptConnected(warden);
  auto lantern = install->start(warden.shmName());
  // The tray has its menu once lantern knows the stored connection, before it polls.
  ASSERT_TRUE(waitUntil([&] { return countOf(warden, "get_status") >= 1; }, kWindowLimit)) << install->uiLog();
  // No status window is open yet, so the window awaited after Exit is the information box.
  ASSERT_TRUE(visibleWindows(lantern->pid(), "^Harbrix$").empty());

  const std::string menu = lanterntest::openTrayMenu(lantern->pid(), "lantern", kTrayMenuLimit);
  ASSERT_FALSE(menu.empty()) << "the tray menu did not open\n" << install->uiLog();
  // Relies on Exit being the last entry of the tray menu.
  ASSERT_TRUE(lanterntest::chooseLastMenuEntry(menu));  // "Exit"
  const std::string box = install->waitForWindow(lantern->pid());
  ASSERT_FALSE(box.empty()) << "no information box after Exit\n" << install->uiLog();
  // Lantern must still be running while its box waits for an answer.
  EXPECT_TRUE(lantern->running()) << "lantern ended before its box was answered";
  ASSERT_TRUE(pressKeys(box, {"Return"}));
  EXPECT_EQ(lantern->wait(kExitLimit), 0) << install->uiLog();

  // lantern asked warden nothing but what it asks while it runs, and warden still answers.
  for (const PObject& request : warden.requests()) {
    // Any action other than these two fails and is named in the message.
    EXPECT_TRUE(request["action"].asString() == "get_connection_info" || request["action"].asString() == "get_status")
        << request["action"].asString();
  }
  // Asks warden directly after lantern has ended; the answer must still be the SS_IDLE that
  // scriptConnected set up.
  const std::optional<PObject> status = askStatus(warden.shmName());
  ASSERT_TRUE(status.has_value()) << "warden does not answer after lantern ended";
  EXPECT_EQ((*status)["status"].asInt64(), static_cast<int64_t>(SS_IDLE));
}

}  // namespace
