#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace lanterntest {

// A window and its place on the screen: its top left corner from the root window's, and its size.
struct ScreenRect {
  unsigned long id = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// An X server of the test's own (Xvfb on a display number it picks itself) with a notification
// area (trayer) on it. Both stop with the object; the Qt application on it must end first.
class TrayDisplay {
 public:
  TrayDisplay() = default;
  ~TrayDisplay() { stop(); }
  TrayDisplay(const TrayDisplay&) = delete;
  TrayDisplay& operator=(const TrayDisplay&) = delete;

  // Starts the server, points DISPLAY at it and starts trayer there. Empty on success,
  // otherwise why it could not.
  std::string start();
  void stop();

 private:
  pid_t server_ = -1;
  pid_t tray_area_ = -1;
};

// The first program missing of those the tray tests need (the server, trayer, xdotool, xwininfo),
// or empty.
std::string missingTrayProgram();

// Why the tray tests of this run are skipped, or empty when the display is up. Set once by main.
const std::string& traySkipReason();
void setTraySkipReason(const std::string& reason);

// The window of WM_CLASS instance `instance` that trayer's panel holds, from the server's window
// tree (mapped or not); nullopt while no such window is docked there.
std::optional<ScreenRect> dockedWindow(const std::string& instance);

// True when the server reports window `id` as viewable (mapped, and its parents too).
bool windowViewable(unsigned long id);

}  // namespace lanterntest
