// The real program in both Chinese scripts, Japanese, Korean, French, Spanish, Russian, Thai and
// German on an X display: its status window in two states, the wizard's pages, the proxy dialog
// and the tray menu, each saved as a picture under the build folder
// (lantern_pictures/program_<language>_<what>.png) for a person to look at: no box glyphs, each
// script in its own shapes, no cut text, no scroll bar, no English left. Three starts per
// language, so labelled slow.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "common/base/service_status.h"
#include "common/value/pobject.h"
#include "tests/lantern/support/fake_warden.h"
#include "tests/lantern/support/lantern_program.h"
#include "tests/lantern/support/tray_menu.h"
#include "tests/support/build_paths.h"
#include "tests/support/process.h"

namespace {

using lanterntest::FakeWarden;
using lanterntest::LanternInstall;
using lanterntest::LanternProgramTest;
using lanterntest::pressKeys;
using lanterntest::visibleWindows;
using lanterntest::waitUntil;

const char* const kLanguages[] = {"chs", "cht", "jpn", "krn", "fre", "spn", "rus", "tha", "ger"};
constexpr std::chrono::milliseconds kTrayMenuLimit{45000};
constexpr std::chrono::milliseconds kSteadyLimit{20000};

std::string picturePath(const std::string& language, const std::string& what) {
  const std::string folder = std::string(testsupport::kBinaryDir) + "/lantern_pictures";
  testsupport::runProgram({"mkdir", "-p", folder});
  return folder + "/program_" + language + "_" + what + ".png";
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Saves `window` once a picture of it is one taken before: a window still being laid out or
// painted is not what a person looks at. Not only the one just before: a field's blinking caret
// makes two steady pictures, and on a loaded machine each picture may take as long as the caret
// stays, so that pictures one after the other would always differ.
// The pictures are taken into a file of this process's own and the steady one renamed over
// `path`: another run of the same test beside it saves the same name.
bool saveSteadyPicture(const std::string& window, const std::string& path) {
  const std::string taken = path + "." + std::to_string(getpid()) + ".taking.png";
  const auto take = [&window, &taken] {
    return testsupport::runProgram({"import", "-define", "png:exclude-chunks=date,time", "-window", window, taken}) == 0;
  };
  std::vector<std::string> seen;
  const bool steady = waitUntil(
      [&] {
        if (!take()) return false;
        const std::string now = fileBytes(taken);
        if (std::find(seen.begin(), seen.end(), now) != seen.end()) return true;
        seen.push_back(now);
        return false;
      },
      kSteadyLimit);
  if (steady) return std::rename(taken.c_str(), path.c_str()) == 0;
  std::remove(taken.c_str());
  return false;
}

PObject offer() {
  PObject reply;
  reply["status"] = static_cast<int>(SS_AUTH_DONE);
  reply["content"]["server_name"] = "nas.example.com";
  reply["content"]["temp_device"]["user_name"] = "alice";
  reply["content"]["temp_device"]["backup_type"] = 2;
  PObject& task = reply["content"]["task_template"];
  task["template_name"] = "Default template";
  task["share_name"] = "backup";
  task["source_type"] = 1;
  task["retention_policy"] = R"({"keep_days":"30","gfs_weeks":"4"})";
  task["users_permissioned_by_name"] = PObject::array_type{PObject("alice"), PObject("bob")};
  task["groups_permissioned_by_name"] = PObject::array_type{PObject("backup-operators")};
  return reply;
}

void scriptConnected(FakeWarden& warden) {
  PObject info;
  info["connection"]["address"] = "nas.example.com";
  info["connection"]["username"] = "alice";
  info["connection"]["port"] = 5510;
  info["proxy"]["use_proxy"] = false;
  warden.script("get_connection_info", {info, 0, false});
  PObject status;
  status["status"] = static_cast<int>(SS_IDLE);
  status["content"]["last_backup_result"]["last_backup_status"] = "partial_success";
  status["content"]["last_backup_result"]["last_success_time"] = 1765700000ULL;
  status["content"]["next_backup_time"] = 1765786400ULL;
  // Activity with the account in it (帳戶 in Traditional Chinese, 户 in Simplified).
  PObject connected;
  connected["id"] = 1;
  connected["time"] = 1765700000ULL;
  connected["type"] = static_cast<int>(velmhbx::DEVICE_CONNECT);
  connected["event"] = R"({"server_ip":"nas.example.com","username":"alice"})";
  PObject finished;
  finished["id"] = 2;
  finished["time"] = 1765700060ULL;
  finished["type"] = static_cast<int>(velmhbx::TASK_FINISH);
  finished["event"] = R"({"task_name":"Daily"})";
  status["content"]["logs"] = PObject::array_type{finished, connected};
  warden.script("get_status", {status, 0, false});
}

PObject backingUp() {
  PObject status;
  status["status"] = static_cast<int>(SS_BACKUP_UPLOAD);
  status["content"]["transfer"]["progress"] = 1500000ULL;
  status["content"]["transfer"]["total"] = 52428800ULL;
  status["content"]["transfer"]["speed"] = 123456789;
  return status;
}

size_t countOf(const FakeWarden& warden, const std::string& action) {
  size_t count = 0;
  for (const PObject& request : warden.requests()) count += request["action"].asString() == action ? 1 : 0;
  return count;
}

// A window of `pid` other than `except`, once one shows.
std::string otherWindow(pid_t pid, const std::string& except) {
  std::string found;
  waitUntil(
      [&] {
        for (const std::string& window : visibleWindows(pid, ".")) {
          if (window != except) found = window;
        }
        return !found.empty();
      },
      LanternInstall::kWindowLimit);
  return found;
}

TEST_F(LanternProgramTest, PicturesOfTheWizardInNineLanguages) {
  FakeWarden warden;
  warden.script("get_connection_info", FakeWarden::Script());
  warden.script("redirect", {offer(), 0, false});
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    install->writeInfo(("[Common]\nlanguage=" + std::string(language) + "\n").c_str());
    auto lantern = install->start(warden.shmName());
    const std::string wizard = install->waitForWindow(lantern->pid());
    ASSERT_FALSE(wizard.empty()) << "no wizard\n" << install->uiLog();
    ASSERT_TRUE(lanterntest::typeText(wizard, "nas.example.com"));
    ASSERT_TRUE(pressKeys(wizard, {"Tab"}));
    ASSERT_TRUE(lanterntest::typeText(wizard, "alice"));
    EXPECT_TRUE(saveSteadyPicture(wizard, picturePath(language, "wizard_connection")));

    // From the password field: the proxy button opens its dialog.
    ASSERT_TRUE(pressKeys(wizard, {"Tab", "Tab", "space"}));
    const std::string proxy = otherWindow(lantern->pid(), wizard);
    ASSERT_FALSE(proxy.empty()) << "no proxy dialog";
    EXPECT_TRUE(saveSteadyPicture(proxy, picturePath(language, "proxy_settings")));
    ASSERT_TRUE(pressKeys(proxy, {"Escape"}));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows(lantern->pid(), ".").size() == 1; }, LanternInstall::kWindowLimit));

    const size_t asked = countOf(warden, "redirect");
    ASSERT_TRUE(pressKeys(wizard, {"Return"}));
    ASSERT_TRUE(waitUntil([&] { return countOf(warden, "redirect") > asked; }, LanternInstall::kWindowLimit));
    EXPECT_TRUE(saveSteadyPicture(wizard, picturePath(language, "wizard_summary")));
    lantern->signal(SIGKILL);
    lantern->wait(LanternInstall::kExitLimit);
  }
}

TEST_F(LanternProgramTest, PicturesOfTheStatusWindowAndTrayMenuInNineLanguages) {
  if (!testsupport::haveProgram(lanterntest::kTrayHost)) GTEST_SKIP() << "trayer is not installed: no tray to click";
  FakeWarden warden;
  scriptConnected(warden);
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    lanterntest::TrayHost tray_host(install->file(std::string("trayer-") + language + ".txt"));
    ASSERT_TRUE(tray_host.started());
    ASSERT_TRUE(lanterntest::waitForTrayHost(LanternInstall::kWindowLimit)) << "trayer shows no panel";
    install->writeInfo(("[Common]\nlanguage=" + std::string(language) + "\n").c_str());
    auto lantern = install->start(warden.shmName());
    const size_t polled = countOf(warden, "get_status");
    ASSERT_TRUE(waitUntil([&] { return countOf(warden, "get_status") >= polled + 2; }, LanternInstall::kWindowLimit))
        << install->uiLog();

    const std::string menu = lanterntest::openTrayMenu(lantern->pid(), "lantern", kTrayMenuLimit);
    ASSERT_FALSE(menu.empty()) << "the tray menu did not open\n" << install->uiLog();
    EXPECT_TRUE(saveSteadyPicture(menu, picturePath(language, "tray_menu")));
    ASSERT_TRUE(pressKeys(menu, {"Escape"}));

    // A second start brings up the first one's status window.
    auto second = install->start(warden.shmName());
    EXPECT_EQ(second->wait(LanternInstall::kExitLimit), 0);
    const std::string window = install->waitForWindow(lantern->pid());
    ASSERT_FALSE(window.empty()) << "no status window\n" << install->uiLog();
    EXPECT_TRUE(saveSteadyPicture(window, picturePath(language, "status_window")));
    // The same window while a backup runs.
    warden.script("get_status", {backingUp(), 0, false});
    const size_t shown = countOf(warden, "get_status");
    ASSERT_TRUE(waitUntil([&] { return countOf(warden, "get_status") >= shown + 2; }, LanternInstall::kWindowLimit))
        << install->uiLog();
    EXPECT_TRUE(saveSteadyPicture(window, picturePath(language, "status_window_backup")));
    scriptConnected(warden);
    lantern->signal(SIGKILL);
    lantern->wait(LanternInstall::kExitLimit);
  }
}

}  // namespace
