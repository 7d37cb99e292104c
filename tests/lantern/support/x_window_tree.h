#pragma once

#include <optional>
#include <string>

// What the X server's window tree says about windows that have no name to search by, such as a
// tray icon docked in the tray host's panel. Read with xwininfo from DISPLAY.
namespace lanterntest {

// The tray host that the tests dock icons in (its program and its WM_CLASS class).
constexpr char kTrayHost[] = "trayer";

// A window and its place on the screen: its top left corner from the root window's, and its size.
struct ScreenRect {
  unsigned long id = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The window of WM_CLASS instance `instance` that the tray host's panel holds, from the server's
// window tree (mapped or not); nullopt while no such window is docked there.
std::optional<ScreenRect> dockedWindow(const std::string& instance);

// True when the server reports window `id` as viewable (mapped, and its parents too).
bool windowViewable(unsigned long id);

}  // namespace lanterntest
