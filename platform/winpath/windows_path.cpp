/*
 * Parses Windows path text into a drive letter and normalised names, and looks up the host folder
 * for a drive in the machine description. Parsing is purely textual and never touches the file
 * system. DriveFolder loads the description again on each call.
 */
#include "platform/winpath/windows_path.h"

#include <cctype>

#include "common/base/error_code.h"
#include "platform/volume/machine_description.h"

namespace platform {

int ParseWindowsPath(const std::string& text, WindowsPath* out) {
  auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
  if (text.size() < 2 || !std::isalpha(static_cast<unsigned char>(text[0])) || text[1] != ':' ||
      (text.size() > 2 && !isSeparator(text[2])) || text.find('\0') != std::string::npos) {
    return -1;
  }
  WindowsPath path;
  path.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  std::string name;
  // The loop runs to i == size so the last name is flushed even without a trailing separator. For
  // example, "C:\a\..\b\." gives {"b"}, and a plain "C:" gives no names at all.
  for (size_t i = 3; i <= text.size(); ++i) {
    if (i < text.size() && !isSeparator(text[i])) {
      name += text[i];
      continue;
    }
    if (name == "..") {
      if (!path.names.empty()) {
        path.names.pop_back();
      }
    } else if (!name.empty() && name != ".") {
      path.names.push_back(name);
    }
    name.clear();
  }
  *out = std::move(path);
  return 0;
}

int DriveFolder(char drive, std::string* folder) {
  MachineDescription description;
  if (LoadMachineDescription(&description) != ERR_OK) {
    return ERR_NOENT;
  }
  // The letter is upper-cased so "c" finds the entry stored for "C".
  const auto found =
      description.driveFolders.find(static_cast<char>(std::toupper(static_cast<unsigned char>(drive))));
  if (found == description.driveFolders.end()) {
    return ERR_NOENT;
  }
  *folder = found->second;
  return ERR_OK;
}

}  // namespace platform
