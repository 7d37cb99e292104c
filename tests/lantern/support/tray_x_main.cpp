// The main of the tray tests on a real X server: it starts its own Xvfb and trayer before the
// QApplication connects (xcb), and stops them after it has gone. Without those programs the
// application runs offscreen and every tray test skips with the reason. Listing the tests
// starts nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "lantern/ui-agent/texts/strtab.h"
#include "tests/lantern/support/tray_display.h"
#include "tests/support/qt_lsan_suppressions.h"
#include "tests/support/runtime_folder.h"

namespace {
// Qt would put the icon on a desktop bus's notifier instead of the X tray when one answers.
constexpr char kNoDesktopBus[] = "unix:path=/nonexistent/harbrix-tray-test-bus";
}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  lanterntest::TrayDisplay display;
  std::string reason;
  if (testing::GTEST_FLAG(list_tests)) {
    reason = "only listing";
  } else if (const std::string missing = lanterntest::missingTrayProgram(); !missing.empty()) {
    reason = missing + " is not installed";
  } else {
    reason = display.start();
  }
  lanterntest::setTraySkipReason(reason);
  setenv("QT_QPA_PLATFORM", reason.empty() ? "xcb" : "offscreen", 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", kNoDesktopBus, 1);
  int result = 0;
  {
    testsupport::RuntimeFolder runtime;
    QApplication app(argc, argv);
    StrTable::InitStrTable();
    result = RUN_ALL_TESTS();
  }
  display.stop();
  return result;
}
