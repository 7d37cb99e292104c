#pragma once

#include <string>
#include <vector>

#include "warden/records/snapshot_record.h"
#include "warden/records/task_info.h"

// Which volumes and disks a backup task takes, by its source type: every volume (bare metal),
// the system drive's volume (system volume) or the task's custom volumes.
class VolumeSelection {
 public:
  // `system_drive` as the service state reports it ("C:"), empty when unknown.
  VolumeSelection(const TaskInfo& task, std::string system_drive);

  // Whether the volume with this path (or drive letter) is backed up.
  bool isVolumeSelected(const std::string& path) const;
  // Whether the disk holds something backed up: an interval of another type than "not backed
  // up" with a mount path, or a system partition while the system drive is selected.
  bool isDiskSelected(const DiskImage& image) const;
  int32_t sourceType() const { return source_type_; }
  // The custom volumes the task asks for that no interval of `images` has as its mount path:
  // volumes this machine does not have.
  std::vector<std::string> missingCustomVolumes(const std::vector<DiskImage>& images) const;

 private:
  int32_t source_type_;
  std::vector<std::string> candidates_;
  std::string system_drive_;
};
