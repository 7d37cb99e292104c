#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "warden/engine/backup/block_map_source.h"
#include "warden/records/device_spec.h"
#include "warden/records/snapshot_record.h"
#include "warden/records/volume_record.h"

class BackupContext;

// The used, changed and transferred bytes of one disk image: a volume's shares from its
// used-block and changed-block maps (a map that cannot be had counts as all set), a disk area
// counted whole, a skipped or unselected volume not at all. `length` is the image's end.
ImageInfo estimateImageSizes(const DiskImage& image, BlockMapSource& maps,
                             BackupContext& context, const SnapshotRecord& snapshot);

// What the device description is built from besides the snapshot's images.
struct DeviceFacts {
  bool system_disk_is_mbr = true;
  uint32_t cpu_number = 0;
  uint32_t memory_mb = 0;
  std::string system_drive;  // "C:"; empty when unknown
  DiskLayout disk_layout;
  std::vector<VolumeRecord> basic_volumes;
};

// The device description of a snapshot: the machine's facts, whether the system drive is among
// the volumes backed up (is_bootable), the mount map of those volumes and one ImageInfo per disk
// image. snapshot_start_time is left for the caller.
DeviceSpec buildDeviceSpec(const DeviceFacts& facts, const SnapshotRecord& snapshot,
                           BlockMapSource& maps, BackupContext& context);
