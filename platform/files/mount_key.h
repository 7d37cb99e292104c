#pragma once

#include <sys/types.h>

#include <cstdint>

// Which mount an entry is reached through: its file system's device and, where the kernel tells
// (Linux 5.8 on), the mount itself, so that a bind mount of the same file system counts as
// another mount too. A walk that must stay on one file system compares each entry's key with
// the key of the folder it started from.
namespace platform {

struct MountKey {
  dev_t device = 0;
  uint64_t mount = 0;  // 0 where the kernel does not tell

  bool operator==(const MountKey& other) const { return device == other.device && mount == other.mount; }
  bool operator!=(const MountKey& other) const { return !(*this == other); }
};

// The key of the entry `name` of the open folder `folder` (the folder itself when `name` is
// empty), a link not followed, and its type and mode when `mode` is given. 0 or an errno value.
// Its drive is asked nothing (AT_STATX_DONT_SYNC): the type is the entry's own for good, but the
// permission bits of a network or FUSE file system may be as last seen.
int MountKeyAt(int folder, const char* name, MountKey* key, mode_t* mode = nullptr);

}  // namespace platform
