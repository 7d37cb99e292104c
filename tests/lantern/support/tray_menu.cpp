#include "tests/lantern/support/tray_menu.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

#include "tests/lantern/support/child_process.h"
#include "tests/lantern/support/x_display.h"
#include "tests/lantern/support/x_window_tree.h"
#include "tests/support/process.h"

namespace lanterntest {

namespace {

// Longer than Qt's double-click interval (400 ms), so that a press is never taken as the
// second half of a double click.
constexpr std::chrono::milliseconds kBeyondDoubleClick{600};
// How long one right-click has to bring the menu before the next one is tried: a press that
// came while the icon was being docked again is lost.
constexpr std::chrono::milliseconds kMenuLimit{8000};
// How far from the menu the pointer goes before the keys.
constexpr int kPointerAway = 40;
constexpr char kAllNames[] = "";

bool xdotool(const std::vector<std::string>& args) {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  return testsupport::runProgram(argv) == 0;
}

bool movePointer(int x, int y) { return xdotool({"mousemove", std::to_string(x), std::to_string(y)}); }

// A menu of `now` that `before` did not hold, or "". The pointer resting on the icon brings
// its tool tip, a new window too.
std::string newMenu(const std::vector<std::string>& before, const std::vector<std::string>& now) {
  for (const std::string& window : now) {
    if (std::find(before.begin(), before.end(), window) == before.end() && isPopupMenu(window)) return window;
  }
  return "";
}

}  // namespace

bool waitForTrayHost(std::chrono::milliseconds limit) {
  return waitUntil(
      [] {
        std::string found;
        testsupport::runProgram({"xdotool", "search", "--onlyvisible", "--class", kTrayHost}, &found);
        return !found.empty();
      },
      limit);
}

std::string openTrayMenu(pid_t pid, const std::string& instance, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  const auto left = [&] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  };
  const std::vector<std::string> before = visibleWindows(pid, kAllNames);
  std::string menu;
  const auto menuShown = [&] { return !(menu = newMenu(before, visibleWindows(pid, kAllNames))).empty(); };
  while (left().count() > 0) {
    std::optional<ScreenRect> icon;
    if (!waitUntil([&] { return (icon = dockedWindow(instance)) && windowViewable(icon->id); }, left())) break;
    // The pointer enters the icon and moves on it, so that Qt knows it is over its current icon
    // window; the press comes after the double-click interval.
    const int x = icon->x + icon->width / 2;
    const int y = icon->y + icon->height / 2;
    movePointer(x, y);
    std::this_thread::sleep_for(kBeyondDoubleClick);
    movePointer(x + 1, y);
    std::this_thread::sleep_for(kBeyondDoubleClick);
    // A menu from an earlier press that came late is taken as it is: another press would close it.
    if (menuShown()) return menu;
    xdotool({"click", "3"});
    if (waitUntil(menuShown, std::min(kMenuLimit, left()))) return menu;
  }
  return "";
}

bool chooseLastMenuEntry(const std::string& menu) {
  const std::optional<ScreenRect> rect = windowGeometry(menu);
  if (!rect) return false;
  // Off the menu no entry is highlighted, so Up starts from the bottom.
  const int x = rect->x > kPointerAway ? rect->x - kPointerAway : rect->x + rect->width + kPointerAway;
  return movePointer(x, rect->y + rect->height / 2) && xdotool({"key", "--delay", "50", "Up", "Return"});
}

}  // namespace lanterntest
