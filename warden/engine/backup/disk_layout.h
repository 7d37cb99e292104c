#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "warden/engine/backup/volume_selection.h"
#include "warden/records/device_spec.h"
#include "warden/records/snapshot_record.h"

// The length of a disk by its number: 0 with the length, -1 (logged) when it cannot be read.
using DiskLengthReader = std::function<int(int disk_number, uint64_t* length)>;

// The length of disk N through the platform's physical drive "\\.\PhysicalDriveN"; failures are
// logged under "snapshot".
int getDiskLength(int disk_number, uint64_t* length);

// Lays each disk of `layout` (basic volumes per disk, by offset) out into one disk image of
// intervals from offset 0 to the disk's end: a type-1 interval per volume (type 5 when the task
// does not take it) and type-3 intervals for the areas around them, the last MiB before each
// volume and before the disk's end kept apart. Disks whose length cannot be read are left out
// ("getDiskLength failed"), so are disks that hold nothing selected. Sorted by disk number.
std::vector<DiskImage> analyzeDiskLayout(const DiskLayout& layout,
                                         const VolumeSelection& selection,
                                         const DiskLengthReader& disk_length);
