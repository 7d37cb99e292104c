#pragma once

#include <vector>

#include "platform/volume/volume.h"
#include "warden/engine/volume/volume_source.h"
#include "warden/records/volume_entry.h"

// The three views of the inventory, read from the platform's volumes as the system would
// report them.

// Native view: every volume with its one extent and partition number, its partition style and
// the attribute bits of its partition type (MBR: the active partition is a system partition;
// GPT: EFI system, Microsoft reserved and recovery partitions are system partitions, basic
// data partitions data partitions).
std::vector<VolumeEntry> nativeVolumeEntries(const std::vector<platform::Volume>& volumes);

// Win32 view: the volumes whose file system Windows mounts (others are logged as the volume
// information query fails for them and left out), device type 7, extents without partition
// numbers.
std::vector<VolumeEntry> win32VolumeEntries(const std::vector<platform::Volume>& volumes);

// Primary partitions: every GPT partition and the four slots of an MBR.
std::vector<PrimaryPartition> primaryPartitionsOf(const std::vector<platform::Volume>& volumes);
