/*
 * Turns a drive path such as "C:\Users\a" into a root folder and a slash-joined relative path.
 * resolveRestoreTarget checks the shape, splits on backslashes and asks a DriveFolderLookup for
 * the letter's folder. machineDriveFolders builds that lookup from the machine description's drive
 * map.
 */
#include "warden/restore/restore_target.h"

#include <cctype>
#include <map>

#include "platform/volume/machine_description.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";
constexpr char kSeparator = '\\';
constexpr char kDriveMark = ':';
constexpr size_t kDrivePrefix = 2;  // "C:"

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

RestoreTargetResult resolveRestoreTarget(const std::string& target, const DriveFolderLookup& drives,
                                         platform::ContainedPath* out) {
  // Only "C:" alone or "C:\..." passes; "C:foo" is malformed because the third character must be
  // the separator.
  if (target.size() < kDrivePrefix || !isAsciiLetter(target[0]) || target[1] != kDriveMark ||
      (target.size() > kDrivePrefix && target[kDrivePrefix] != kSeparator) ||
      target.find('\0') != std::string::npos) {
    return RESTORE_TARGET_MALFORMED;
  }
  std::string relative;
  size_t start = kDrivePrefix;
  // Example: "C:\a\\.\b" yields the names "", "a", "", "." and "b"; empty names and "." are
  // skipped, so relative is "a/b". "C:" alone leaves relative empty.
  while (start < target.size()) {
    const size_t end = target.find(kSeparator, start);
    const size_t stop = end == std::string::npos ? target.size() : end;
    const std::string name = target.substr(start, stop - start);
    // ".." is refused rather than collapsed, so the relative path never climbs above the root.
    if (name == "..") return RESTORE_TARGET_MALFORMED;
    if (!name.empty() && name != ".") relative += (relative.empty() ? "" : "/") + name;
    start = stop + 1;
  }
  std::string folder;
  // Only the letter is passed to the lookup, and the folder it gives must be absolute (start with
  // '/').
  if (!drives || !drives(target.substr(0, 1), &folder) || folder.empty() || folder[0] != '/') {
    return RESTORE_TARGET_UNMAPPED;
  }
  out->root = folder;
  out->relative = relative;
  return RESTORE_TARGET_OK;
}

DriveFolderLookup machineDriveFolders() {
  platform::MachineDescription machine;
  if (platform::LoadMachineDescription(&machine) != 0) {
    // A failed load is only logged; the lookup is still built from whatever driveFolders then
    // holds.
    WLOG_ERROR(kComponent, "No drive folders: cannot read '%s'\n", platform::MachineDescriptionPath().c_str());
  }
  const std::map<char, std::string> folders = machine.driveFolders;
  return [folders](const std::string& letter, std::string* folder) {
    if (letter.size() != 1) return false;
    // The letter is upper-cased, so "c" and "C" find the same entry.
    const auto it = folders.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0]))));
    if (it == folders.end()) return false;
    *folder = it->second;
    return true;
  };
}
