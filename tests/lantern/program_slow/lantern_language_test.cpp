// The language of the lantern program on an X display: five starts, so labelled slow.
#include <gtest/gtest.h>
#include <signal.h>

#include "tests/lantern/support/fake_warden.h"
#include "tests/lantern/support/lantern_program.h"

namespace {

using lanterntest::FakeWarden;
using lanterntest::LanternProgramTest;
using lanterntest::pressKeys;
using lanterntest::visibleWindows;
using lanterntest::waitUntil;

// From the connection page's address field: user name, password, then the proxy button, whose
// dialog has a title of its own in each language.
const std::vector<std::string> kOpenProxyDialog = {"Tab", "Tab", "Tab", "space"};

TEST_F(LanternProgramTest, TheLanguageComesFromInfoElseFromTheSystem) {
  const struct {
    const char* info;  // null: no INFO file
    const char* lang;
    const char* proxy_title;
  } cases[] = {
      {"[Common]\nlanguage=ger\n", "LANG=C", "Proxy-Einstellungen"},
      {"[Common]\nlanguage=xyz\n", "LANG=de_DE.UTF-8", "Proxy Settings"},
      {"[Common]\nlanguage=\n", "LANG=de_DE.UTF-8", "Proxy Settings"},
      {nullptr, "LANG=de_DE.UTF-8", "Proxy-Einstellungen"},
      {nullptr, "LANG=C", "Proxy Settings"},
  };
  // No stored connection: the wizard opens.
  FakeWarden warden;
  warden.script("get_connection_info", FakeWarden::Script());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.info == nullptr ? "no INFO" : c.info) + " " + c.lang);
    install->writeInfo(c.info);
    auto lantern = install->start(warden.shmName(), {c.lang});
    const std::string wizard = install->waitForWindow(lantern->pid());
    ASSERT_FALSE(wizard.empty()) << "no wizard\n" << install->uiLog();
    ASSERT_TRUE(pressKeys(wizard, kOpenProxyDialog));
    std::vector<std::string> dialogs;
    EXPECT_TRUE(waitUntil([&] { return !(dialogs = visibleWindows(lantern->pid(), c.proxy_title)).empty(); },
                          kWindowLimit))
        << "no window titled " << c.proxy_title;
    lantern->signal(SIGKILL);
    lantern->wait(kExitLimit);
  }
}

}  // namespace
