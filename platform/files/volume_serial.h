#pragma once

#include <string>

// The serial a file system carries in its own boot sector or superblock (NTFS, exFAT and FAT
// serials, ext4 and XFS UUIDs), read from the block device its device numbers name (what the
// mount was given as its source may be a relative path), else from the device or image file
// its mount names as an absolute path. It survives
// a remount, when device and inode numbers may not (FUSE, FAT), and differs between two volumes
// mounted at one place in turn, which device and inode numbers may not.
namespace platform {

// The serial of the file system of the open entry `fd` (as libblkid writes its UUID): 0, or
// ENODATA when nothing tells one (a tmpfs, a FUSE file system without a device or image behind
// it, a source that cannot be read), or another errno value.
int VolumeSerialOf(int fd, std::string* serial);

}  // namespace platform
