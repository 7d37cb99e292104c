#pragma once

#include <sys/types.h>

#include <string>

#include "tests/lantern/support/x_window_tree.h"

namespace lanterntest {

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
  // Starts the server once: its display number, or "" when it ended or said nothing in time.
  std::string startServer();

  pid_t server_ = -1;
  pid_t tray_area_ = -1;
};

// The first program missing of those the tray tests need (the server, trayer, xdotool, xwininfo),
// or empty.
std::string missingTrayProgram();

// Why the tray tests of this run are skipped, or empty when the display is up. Set once by main.
const std::string& traySkipReason();
void setTraySkipReason(const std::string& reason);

}  // namespace lanterntest
