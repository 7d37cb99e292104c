#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One volume of the machine: a byte range of a disk (an image file or a block device).
struct Volume {
  std::string name;        // "\\?\Volume{guid}\", stable across runs
  std::string diskPath;    // the disk that holds it
  int diskIndex = 0;       // position of the disk in the machine's disk list
  int partitionNumber = 0; // 1-based, as the partition table numbers it
  uint64_t offset = 0;     // first byte on the disk
  uint64_t length = 0;     // bytes
};

// Volume names compare without case and without the trailing backslash.
bool SameVolumeName(const std::string& a, const std::string& b);

// The machine's volumes, in disk order then partition order. Disks come from the machine
// description when there is one (see machine_description.h), else from the block devices under
// /sys/block, opened read-only. Disks that cannot be read contribute no volumes.
// 0, or a negative result code when the description exists but cannot be used.
int ListVolumes(std::vector<Volume>* out);

// The volume named `name` (with or without the trailing backslash). 0, or ERR_NOENT.
int FindVolume(const std::string& name, Volume* out);

}  // namespace platform
