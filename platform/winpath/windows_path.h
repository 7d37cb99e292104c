#pragma once

#include <string>
#include <vector>

namespace platform {

// A Windows path taken apart: its drive letter and the folder names below the drive's root,
// resolved as Windows resolves them, by text: '/' counts as '\', "." names are dropped and
// ".." takes away the name before it but never goes above the root ("C:\..\.." is "C:\").
struct WindowsPath {
  char drive = 0;  // upper case
  std::vector<std::string> names;
};

// 0 with the parts; -1 when the text does not begin with a drive letter, a colon and (unless
// it ends there) a separator, or holds a NUL.
int ParseWindowsPath(const std::string& text, WindowsPath* out);

// The folder that stands for a drive letter (machine description, "drives"). 0, or ERR_NOENT
// when the letter is not mapped or the description cannot be read.
int DriveFolder(char drive, std::string* folder);

}  // namespace platform
