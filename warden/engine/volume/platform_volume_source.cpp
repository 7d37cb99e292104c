/*
 * Serves the inventory from the platform: volumes are listed once and cached with the listing's
 * result, each view is built from that cache, and disk removability is looked up afresh on each
 * call.
 */
#include "warden/engine/volume/platform_volume_source.h"

#include "warden/engine/volume/platform_volumes.h"
#include "warden/log/log.h"
#include "warden/state/service_state.h"

namespace {
constexpr const char* kComponent = "default_component";
constexpr const char* kPhysicalDrive = "\\\\.\\PhysicalDrive";
constexpr int kErrorFileNotFound = 2;
}  // namespace

// The first call's result is kept, so a failed listing is not retried and every later call returns
// the same code.
int PlatformVolumeSource::load() {
  if (!loaded_) {
    load_result_ = platform::ListVolumes(&volumes_);
    loaded_ = true;
  }
  return load_result_;
}

std::vector<VolumeEntry> PlatformVolumeSource::ntVolumes() {
  load();
  return nativeVolumeEntries(volumes_);
}

int PlatformVolumeSource::win32Volumes(std::vector<VolumeEntry>* out) {
  if (load() != 0) {
    WLOG_ERROR(kComponent, "listVolumes failed\n");
    return -1;
  }
  *out = win32VolumeEntries(volumes_);
  return 0;
}

std::vector<PrimaryPartition> PlatformVolumeSource::primaryPartitions() {
  load();
  return primaryPartitionsOf(volumes_);
}

int PlatformVolumeSource::isDiskRemovable(int disk_number, bool* removable) {
  std::vector<platform::Disk> disks;
  // A failed disk listing and an unknown disk number both give -1, with a line in the form of a
  // physical-drive open failing with code 2.
  if (platform::ListDisks(&disks) == 0) {
    for (const platform::Disk& disk : disks) {
      if (disk.index == disk_number) {
        *removable = disk.removable;
        return 0;
      }
    }
  }
  const std::string device = kPhysicalDrive + std::to_string(disk_number);
  WLOG_ERROR("volume_info", "CreateFile for '%s' failed, %d\n", device.c_str(),
             kErrorFileNotFound);
  return -1;
}

std::string PlatformVolumeSource::systemDrive() {
  return ServiceState::getInstance().getSystemDrive();
}
