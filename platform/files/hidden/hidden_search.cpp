/*
 * Finds hidden names that a sweep missed by walking a whole drive, and proves whether a drive
 * folder's file system is the one a record was made on. LookAtDrive skips a drive walked already
 * on the day of `now`, reads the drive folder's file system, then walks the drive. Each name found
 * is keyed by its last path part and mapped to the folder holding it.
 */
#include "platform/files/hidden/hidden_search.h"

#include <vector>

#include "platform/files/file_system_magic.h"
#include "platform/files/hidden/drive_walk.h"
#include "platform/files/unique_fd.h"

namespace platform {

DriveLook LookAtDrive(const std::string& root, const std::set<std::string>& names, HiddenLooks* looks, uint64_t now) {
  DriveLook look;
  if (looks->walkedToday(root, now)) return look;
  UniqueFd top;
  look.error = OpenFolderBelow({root, std::string()}, &top);
  if (look.error == 0) look.error = SetHiddenFolder(top.get(), &look.here);
  if (look.error != 0) return look;
  std::vector<ContainedPath> found;
  look.error = WalkDrive(root, [&names](const std::string& name) { return names.count(name) != 0; }, &found);
  if (look.error != 0) return look;
  look.walked = true;
  // A walk is noted only once it ran whole; one cut short by an error leaves no note, so it is
  // never counted as a miss.
  looks->noteWalk(root, now);
  for (const ContainedPath& entry : found) {
    const size_t slash = entry.relative.rfind('/');
    look.found[slash == std::string::npos ? entry.relative : entry.relative.substr(slash + 1)] = FolderOf(entry);
  }
  return look;
}

bool OnRecordedDrive(const HiddenRecord& record, const HiddenRecord& here) {
  if (record.fs_type != here.fs_type) return false;
  // When either side has a serial, the serials alone decide, so a record with a serial never
  // matches a drive that reports none.
  if (!record.volume.empty() || !here.volume.empty()) return record.volume == here.volume;
  if (!KeepsEntryNumbers(record.fs_type)) return false;
  return record.fs_id == here.fs_id && record.device == here.device;
}

}  // namespace platform
