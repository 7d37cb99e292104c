#pragma once

#include <cstdint>

// The types statfs gives (f_type) of the file systems whose ways the agent's file operations
// must mind: the numbers and owners of their entries, and what they can swap or link.
namespace platform {

constexpr uint64_t kFuseMagic = 0x65735546;   // any FUSE file system (ntfs-3g, exFAT, fusefat)
constexpr uint64_t kMsdosMagic = 0x4d44;      // the kernel's FAT
constexpr uint64_t kExfatMagic = 0x2011BAB0;  // the kernel's exFAT

// Whether the file system of type `fs_type` keeps an entry's inode number for good: FAT, exFAT
// and FUSE give new ones on a remount, or when memory is short.
constexpr bool KeepsEntryNumbers(uint64_t fs_type) {
  return fs_type != kFuseMagic && fs_type != kMsdosMagic && fs_type != kExfatMagic;
}

// Whether the file system of type `fs_type` may keep an owner for each entry: FAT and exFAT show
// every entry as the mount's, and so do the FUSE ones the agent meets (fusefat, exFAT; ntfs-3g
// without a user map).
constexpr bool KeepsOwners(uint64_t fs_type) {
  return fs_type != kFuseMagic && fs_type != kMsdosMagic && fs_type != kExfatMagic;
}

}  // namespace platform
