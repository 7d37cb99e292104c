/*
 * A VolumeSource whose answers are public fields set by the test: each override hands back its
 * field, win32Volumes also returns win32_result, and isDiskRemovable fails for disks absent from
 * the removable map. extent, win32Entry and ntEntry build the DiskExtent and VolumeEntry values
 * those fields hold.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "warden/engine/volume/volume_source.h"

namespace volumetest {

// Views given by the test; disks not in `removable` cannot be checked.
class FakeVolumeSource : public VolumeSource {
 public:
  std::vector<VolumeEntry> nt;
  std::vector<VolumeEntry> win32;
  int win32_result = 0;
  std::vector<PrimaryPartition> primaries;
  std::map<int, bool> removable;
  std::string system_drive;

  std::vector<VolumeEntry> ntVolumes() override { return nt; }
  int win32Volumes(std::vector<VolumeEntry>* out) override {
    *out = win32;
    return win32_result;
  }
  std::vector<PrimaryPartition> primaryPartitions() override { return primaries; }
  int isDiskRemovable(int disk, bool* out) override {
    const auto found = removable.find(disk);
    // A disk missing from the map gives -1 and leaves *out untouched.
    if (found == removable.end()) return -1;
    *out = found->second;
    return 0;
  }
  std::string systemDrive() override { return system_drive; }
};

inline DiskExtent extent(int disk, int partition, uint64_t offset, uint64_t length) {
  DiskExtent e;
  e.disk_number = disk;
  e.partition_number = partition;
  e.offset = offset;
  e.length = length;
  return e;
}

// A Win32 entry: mounted (or not), NTFS, device type 7, one extent per given extent.
inline VolumeEntry win32Entry(const std::u16string& device, const std::u16string& guid,
                              const std::u16string& mount, std::vector<DiskExtent> extents) {
  VolumeEntry e;
  e.device_name = device;
  // The GUID is wrapped into a volume path, e.g. "c" gives \\?\Volume{c}\.
  e.volume_name = u"\\\\?\\Volume{" + guid + u"}\\";
  e.mount_path = mount;
  e.file_system = u"NTFS";
  e.volume_label = u"label";
  e.device_type = 7;
  // Every extent gets partition number -1 whatever was passed; only the by-value copy is changed.
  for (DiskExtent& x : extents) x.partition_number = -1;
  e.disk_extents = extents;
  return e;
}

inline VolumeEntry ntEntry(const std::u16string& device, bool mbr, int attribute,
                           std::vector<DiskExtent> extents) {
  VolumeEntry e;
  e.device_name = device;
  e.is_mbr = mbr;
  e.attribute = attribute;
  e.disk_extents = extents;
  return e;
}

}  // namespace volumetest
