#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

// What a loop device reads when it reads the whole of one file or device node from its first
// byte, as the kernel recorded it when the device was set up (not by the path it shows, which a
// rename or another mount namespace makes stale).
struct LoopBacking {
  dev_t device = 0;   // the file system the backing file is on
  ino_t inode = 0;
  dev_t rdevice = 0;  // the device number when the backing file is itself a device node; else 0
};

// True with `out` when `path` is a loop device (block device number `rdev`) bound to a backing
// file that it reads whole from offset 0; false for any other device, an unbound loop device, a
// loop device over part of its file, or one that cannot be opened.
bool LoopBackingOf(const std::string& path, dev_t rdev, LoopBacking* out);

}  // namespace platform
