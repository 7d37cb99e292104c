#pragma once

#include <cstdint>
#include <string>

// Which very entry stands at a name, on which very mount: its inode number and its last change
// (ctime), and the mount as one instance of this boot (the boot's id and the kernel's unique
// mount id, Linux 6.8 on, never given to another mount within a boot). A device number, a serial
// or a mount path does not tell one volume from another that shows the same (btrfs snapshots,
// bind mounts, cloned sticks, overlays); one mount instance does, for as long as it lasts.
namespace platform {

struct EntryInstance {
  uint64_t inode = 0;
  uint64_t changed_ns = 0;  // its ctime (ns since 1970)
  uint64_t mount = 0;       // the unique mount id (0: the kernel does not tell one)
  std::string boot;         // the boot's id ("": not known)
};

// The instance of the entry `name` of the open folder `folder`, a link not followed; a mount id
// and boot id that cannot be had are left unknown. 0 or an errno value.
int EntryInstanceAt(int folder, const std::string& name, EntryInstance* instance);

// Whether `now` is provably the very entry `recorded` was, on the very same mount: both known
// on one mount instance of one boot, of the same last change, and of the same inode where the
// file system keeps its numbers (`numbers_kept`; FUSE such as exFAT gives a folder a new number
// once the kernel drops its cached entry, and on one mount the change time tells it then).
bool SameEntryInstance(const EntryInstance& recorded, const EntryInstance& now, bool numbers_kept);

}  // namespace platform
