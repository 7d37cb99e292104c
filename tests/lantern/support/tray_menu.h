#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

// A program's tray menu driven from outside the program, as a person would with the pointer and
// the keys: its icon is found in the X server's window tree inside the tray host's panel
// (TrayHost), its menu as the popup menu window of the program that the right-click brought.
namespace lanterntest {

// Waits until the tray host shows its panel on DISPLAY; false after `limit`.
bool waitForTrayHost(std::chrono::milliseconds limit);

// Right-clicks the icon that program `pid` (WM_CLASS instance `instance`) docked in the tray
// host's panel until a popup menu of the program shows that was not there before. The menu's
// window id, or "" when none came within `limit`.
std::string openTrayMenu(pid_t pid, const std::string& instance, std::chrono::milliseconds limit);

// Chooses the last entry of the open menu `menu` with the keyboard.
bool chooseLastMenuEntry(const std::string& menu);

}  // namespace lanterntest
