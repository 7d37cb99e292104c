#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "warden/records/volume_entry.h"

// One partition that the system reports as a primary partition.
struct PrimaryPartition {
  int disk_index = 0;
  uint64_t starting_offset = 0;
};

// Where the volume inventory gets its three views of the machine's volumes, and the facts it
// checks afterwards. The service uses the platform's volumes (platform_volume_source.h);
// tests pass hand-made views. Called from the inventory's one thread.
class VolumeSource {
 public:
  virtual ~VolumeSource() = default;

  // The native view: every volume device, with its one extent (partition number included),
  // partition style and partition-type attribute bits. Never fails as a whole.
  virtual std::vector<VolumeEntry> ntVolumes() = 0;
  // The Win32 view: volumes with a file system, their GUID path, mount path, label, device
  // type and extents. 0, or -1 when the volumes cannot be listed (logged by the source).
  virtual int win32Volumes(std::vector<VolumeEntry>* out) = 0;
  // The primary partitions, in the system's order; a failure only leaves the list short.
  virtual std::vector<PrimaryPartition> primaryPartitions() = 0;
  // 0 with the disk's removable-media flag, or -1 when it cannot be determined (logged by
  // the source with the device path and the error code).
  virtual int isDiskRemovable(int disk_number, bool* removable) = 0;
  // The system drive ("C:"), empty when unknown.
  virtual std::string systemDrive() = 0;
};
