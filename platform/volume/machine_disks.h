#pragma once

#include <string>
#include <vector>

#include "platform/volume/machine_description.h"

namespace platform {

// Something the machine description names a second time: the repeat is left out, the first
// naming serves.
struct RepeatedEntry {
  std::string repeat;  // as "disks[1] ('/images/link.raw')" or "mount path C:\ of disks[1] partition 2"
  std::string first;   // as "disks[0] ('/images/disk0.raw')" or "disks[0] partition 1"
};

// The description's disks, each read once: an entry whose image file or block device an
// earlier entry names already (the same path, a link to it, another device node of it, a loop
// device over the whole image) is left out with its mount paths, and a mount path that an
// earlier partition has is taken from the later one. `repeats` (when given) receives what was
// left out, in description order. Entries keep their order; a disk's number is its place in the
// result. Reads the status of each disk path, and asks each loop device what it reads.
std::vector<DiskDescription> DistinctDisks(const std::vector<DiskDescription>& disks,
                                           std::vector<RepeatedEntry>* repeats = nullptr);

}  // namespace platform
