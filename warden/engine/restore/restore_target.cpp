/*
 * Turns a Windows-style restore path into a drive folder plus a slash-separated relative path, and
 * turns such a pair back into a Windows path for display. resolveRestoreTarget checks the drive
 * prefix and every character, drops empty and "." names, refuses "..", and only then looks up the
 * letter. windowsPathOf reverses this by finding the letter whose folder is the root.
 * dataFolderReachOf tells how a path stands to the agent's data folder.
 */
#include "warden/engine/restore/restore_target.h"

#include <errno.h>

#include <algorithm>
#include <cstring>

#include "common/base/error_code.h"
#include "platform/files/folder_reach.h"
#include "platform/winpath/windows_path.h"

namespace {

constexpr char kSeparator = '\\';
constexpr char kDriveMark = ':';
constexpr size_t kDrivePrefix = 2;  // "C:"

constexpr char kForbiddenInNames[] = "<>:\"|?*";
constexpr unsigned char kFirstPrintable = 0x20;

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Windows refuses these in a name; here they would make a name Windows could never restore
// to, and a NUL would cut the name short where the system reads it.
bool forbiddenInName(char c) {
  return static_cast<unsigned char>(c) < kFirstPrintable || std::strchr(kForbiddenInNames, c) != nullptr;
}

}  // namespace

std::string restoreTargetOf(std::string path) {
  std::replace(path.begin(), path.end(), '/', kSeparator);
  return path;
}

RestoreTargetResult resolveRestoreTarget(const std::string& target, const DriveFolderLookup& drives,
                                         platform::ContainedPath* out) {
  // "C:" and "c:\a" pass; "C:a" fails on the missing separator, and any ':' after the drive prefix
  // fails as a forbidden character.
  if (target.size() < kDrivePrefix || !isAsciiLetter(target[0]) || target[1] != kDriveMark ||
      (target.size() > kDrivePrefix && target[kDrivePrefix] != kSeparator) ||
      std::any_of(target.begin() + kDrivePrefix, target.end(), forbiddenInName)) {
    return RESTORE_TARGET_MALFORMED;
  }
  std::string relative;
  size_t start = kDrivePrefix;
  // Splits on backslashes: "C:\a\\.\b" gives relative "a/b", while "C:" or "C:\" gives an empty
  // relative, the drive folder itself.
  while (start < target.size()) {
    const size_t end = target.find(kSeparator, start);
    const size_t stop = end == std::string::npos ? target.size() : end;
    const std::string name = target.substr(start, stop - start);
    // A ".." could climb out of the drive folder, so it makes the whole target malformed.
    if (name == "..") return RESTORE_TARGET_MALFORMED;
    if (!name.empty() && name != ".") relative += (relative.empty() ? "" : "/") + name;
    start = stop + 1;
  }
  std::string folder;
  // A missing lookup, an unmapped letter, or a folder that is not absolute counts as unmapped,
  // kept apart from a malformed name.
  if (!drives || !drives(target.substr(0, 1), &folder) || folder.empty() || folder[0] != '/') {
    return RESTORE_TARGET_UNMAPPED;
  }
  out->root = folder;
  out->relative = relative;
  return RESTORE_TARGET_OK;
}

DriveFolderLookup machineDriveFolders() {
  return [](const std::string& letter, std::string* folder) {
    // Only a single character is looked up; a longer string is unmapped.
    return letter.size() == 1 && platform::DriveFolder(letter[0], folder) == ERR_OK;
  };
}

std::string windowsPathOf(const platform::ContainedPath& path, const DriveFolderLookup& drives) {
  // The first letter from A to Z whose folder equals the root names the path; when none does, the
  // root is shown with the relative part joined by '/'.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string folder;
    if (!drives(std::string(1, letter), &folder) || folder != path.root) continue;
    std::string shown = std::string(1, letter) + kDriveMark + kSeparator;
    for (const char c : path.relative) shown += c == '/' ? kSeparator : c;
    return shown;
  }
  return path.relative.empty() ? path.root : path.root + "/" + path.relative;
}

DataFolderReach dataFolderReachOf(const platform::ContainedPath& path, const std::string& data_dir) {
  platform::FolderReach reach = platform::FolderReach::kApart;
  const int error = platform::ReachOfFolder(path, data_dir, &reach);
  // A data folder that is not there holds nothing a restore could change; any other error leaves
  // the entry's reach unknown, and so refused.
  if (error == ENOENT) return DataFolderReach::kApart;
  if (error != 0) return DataFolderReach::kUnread;
  switch (reach) {
    case platform::FolderReach::kInside: return DataFolderReach::kInside;
    case platform::FolderReach::kHolds: return DataFolderReach::kHolds;
    case platform::FolderReach::kApart: break;
  }
  return DataFolderReach::kApart;
}
