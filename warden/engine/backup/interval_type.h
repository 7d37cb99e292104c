#pragma once

#include <cstdint>

// What an interval of a disk image is read from (the `type` of a SnapshotInterval).
constexpr int32_t kIntervalShadowCopy = 1;   // a volume, from its shadow copy
constexpr int32_t kIntervalRawDisk = 2;      // a disk range, from the physical drive
constexpr int32_t kIntervalDiskFile = 3;     // a disk area, from its image file
constexpr int32_t kIntervalSkipped = 4;      // a volume left out (no shadow copy, or unsupported)
constexpr int32_t kIntervalNotBackedUp = 5;  // a volume the task does not take

// Sizes that shape the layout.
constexpr uint64_t kAreaSliceBytes = 0x100000;        // set apart before volumes and at the end
constexpr uint64_t kAreaFileMaxBytes = 0x1000000;     // areas this large are read from the drive
constexpr uint64_t kRawIntervalMaxBytes = 0x40000000; // larger raw gaps are free space
