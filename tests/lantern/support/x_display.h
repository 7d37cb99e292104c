#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/lantern/support/child_process.h"
#include "tests/lantern/support/x_window_tree.h"
#include "tests/support/scoped_env.h"

// An X server of the test's own and what a test does on it with xdotool, as a person would:
// find a program's windows, give one the focus, press keys, type.
namespace lanterntest {

// Xvfb on a free display, open to every local client (-ac) so that a program of another user
// can show its windows too; DISPLAY points at it while the object lives. Not copyable.
class XvfbServer {
 public:
  XvfbServer(const std::string& log_file);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // Why the server or the tools are not there ("" when they are): a reason to skip.
  const std::string& unavailable() const { return unavailable_; }
  const std::string& display() const { return display_; }

 private:
  std::string unavailable_;
  std::string display_;
  std::unique_ptr<ChildProcess> server_;
  std::unique_ptr<testsupport::ScopedEnv> env_;
};

// The tray host trayer on DISPLAY, so that a tray icon can show. Not copyable.
class TrayHost {
 public:
  explicit TrayHost(const std::string& log_file);
  bool started() const { return process_ && process_->started(); }
  pid_t pid() const { return started() ? process_->pid() : -1; }

 private:
  std::unique_ptr<ChildProcess> process_;
};

// The visible windows of process `pid` whose title matches the regular expression `name`
// (xdotool's search), as window ids.
std::vector<std::string> visibleWindows(pid_t pid, const std::string& name);
// The title of a window.
std::string windowName(const std::string& window);
// True when `window` says it is a popup menu (_NET_WM_WINDOW_TYPE).
bool isPopupMenu(const std::string& window);
// The place of `window` on the screen and its size; nullopt when the server does not know it.
std::optional<ScreenRect> windowGeometry(const std::string& window);
constexpr int kLeftButton = 1;
constexpr int kRightButton = 3;
// Clicks `button` in the middle of `window`.
bool clickWindow(const std::string& window, int button);
// Gives `window` the keyboard focus and presses the keys (xdotool key names, "Return", "Tab").
bool pressKeys(const std::string& window, const std::vector<std::string>& keys);
// Gives `window` the keyboard focus and types `text` into whatever field has its focus.
bool typeText(const std::string& window, const std::string& text);
// Saves a picture of the whole screen as a PNG.
bool saveScreen(const std::string& png);

}  // namespace lanterntest
