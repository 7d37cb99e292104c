#pragma once

#include <string>
#include <vector>

#include "platform/volume/volume.h"
#include "warden/engine/volume/volume_source.h"

// The inventory's source on this machine: the platform's volumes and disks (listed once, on
// first use) and the service state's system drive.
class PlatformVolumeSource : public VolumeSource {
 public:
  PlatformVolumeSource() = default;

  std::vector<VolumeEntry> ntVolumes() override;
  int win32Volumes(std::vector<VolumeEntry>* out) override;
  std::vector<PrimaryPartition> primaryPartitions() override;
  int isDiskRemovable(int disk_number, bool* removable) override;
  std::string systemDrive() override;

 private:
  // 0 with the volumes listed; the listing's result otherwise.
  int load();

  bool loaded_ = false;
  int load_result_ = 0;
  std::vector<platform::Volume> volumes_;
};
