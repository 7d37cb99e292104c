#pragma once

#include "platform/volume/partition_table.h"

namespace platform {

// Whether Windows gives the partition a volume device of its own, and so whether the
// machine's volume listing shows it. On GPT disks only partitions Windows mounts get one:
// basic data, EFI system and Windows recovery partitions; the Microsoft reserved partition,
// other systems' partitions (Linux, swap...) and unknown types get none. On MBR disks the
// partition types Windows recognises (FAT, NTFS/exFAT, their fault-tolerant variants) and the
// Windows recovery type 0x27 get one; others (Linux 0x83, swap 0x82...) get none. A partition
// without a volume is still part of its disk and is backed up as a disk area.
bool HasVolumeDevice(PartitionTable::Kind kind, const PartitionEntry& partition);

}  // namespace platform
