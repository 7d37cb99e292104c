/*
 * Keeps a candidate list chosen by the task's source type and answers selection questions by
 * comparing drive letters only. Bare metal selects everything, system volume keeps the system
 * drive as its one candidate, and custom volume keeps the task's own list.
 */
#include "warden/engine/backup/volume_selection.h"

#include <utility>

#include "warden/engine/backup/drive_letter.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/records/source_type.h"

VolumeSelection::VolumeSelection(const TaskInfo& task, std::string system_drive)
    : source_type_(task.source_type), system_drive_(std::move(system_drive)) {
  if (source_type_ == velmhbx::SYSVOL) {
    // An unknown system drive leaves no candidate, so a system-volume task then selects no volume.
    if (!system_drive_.empty()) candidates_.push_back(system_drive_);
  } else if (source_type_ == velmhbx::CUSVOL) {
    candidates_ = task.custom_volume;
  }
}

bool VolumeSelection::isVolumeSelected(const std::string& path) const {
  if (source_type_ == velmhbx::BARE_METAL) return true;
  const std::string letter = driveLetterOf(path);
  for (const std::string& candidate : candidates_) {
    if (driveLetterOf(candidate) == letter) return true;
  }
  return false;
}

bool VolumeSelection::isDiskSelected(const DiskImage& image) const {
  for (const SnapshotInterval& interval : image.intervals) {
    if (interval.type == kIntervalNotBackedUp) continue;
    // Any mounted interval counts here, whatever its drive letter.
    if (!interval.mount_path.empty()) return true;
    if (interval.is_system && isVolumeSelected(system_drive_)) return true;
  }
  return false;
}

std::vector<std::string> VolumeSelection::missingCustomVolumes(const std::vector<DiskImage>& images) const {
  std::vector<std::string> missing;
  if (source_type_ != velmhbx::CUSVOL) return missing;
  for (const std::string& candidate : candidates_) {
    const std::string letter = driveLetterOf(candidate);
    bool found = false;
    for (const DiskImage& image : images) {
      for (const SnapshotInterval& interval : image.intervals) {
        // Every interval of every image is checked, not-backed-up ones included; with candidates
        // D: and E: and only C: and D: mounted, E: is returned.
        found = found || (!interval.mount_path.empty() && driveLetterOf(interval.mount_path) == letter);
      }
    }
    if (!found) missing.push_back(candidate);
  }
  return missing;
}
