#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "warden/records/volume_record.h"

// One volume as the volume inventory's two views and their merge hold it, with the texts in
// UTF-16 as the system's volume interfaces give them. VolumeRecord::fromVolumeEntry turns it
// into the UTF-8 record the inventory's users read.
struct VolumeEntry {
  int32_t attribute = 0;  // VolumeRecord::kSystemPartition | kBasicDataPartition
  bool is_mbr = false;
  std::u16string device_name;   // "\Device\HarddiskVolume3"
  std::u16string volume_name;   // "\\?\Volume{guid}\"
  std::u16string volume_label;
  std::u16string mount_path;    // the first mount path; empty when not mounted
  std::u16string file_system;   // "NTFS"
  std::vector<DiskExtent> disk_extents;
  int32_t device_type = -1;     // 7 for disks
  bool is_primary_partition = false;
  uint64_t available_space = 0;
};
