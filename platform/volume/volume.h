#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/volume/file_system_probe.h"

namespace platform {

// One disk of the machine, in the order of the machine description (or of /sys/block).
struct Disk {
  int index = 0;            // the disk number
  std::string path;         // image file or block device
  bool removable = false;
  bool readable = false;    // the disk could be opened and its table read
  int openError = 0;        // the errno of a failed open (a folder: EISDIR), else 0
  bool isMbr = false;       // MBR partition style (false for GPT or no table)
  uint64_t length = 0;      // bytes; 0 when unreadable
};

// One volume of the machine: a partition (not an extended container) of a disk.
struct Volume {
  std::string name;        // "\\?\Volume{guid}\", stable across runs
  std::string deviceName;  // "\Device\HarddiskVolumeN", N counting partitions from 1 in disk
                           // then partition order, so stable while the disks stay the same
  std::string diskPath;    // the disk that holds it
  int diskIndex = 0;       // position of the disk in the machine's disk list
  int partitionNumber = 0; // 1-based, as the partition table numbers it
  uint64_t offset = 0;     // first byte on the disk
  uint64_t length = 0;     // bytes
  bool isMbr = false;      // the disk uses MBR partitioning
  std::string partitionType;  // GPT partition type GUID, lower case; empty on MBR disks
  int mbrType = 0;            // MBR partition type byte
  bool bootable = false;      // MBR boot indicator
  bool logical = false;       // MBR logical partition (not one of the four slots)
  uint64_t diskLength = 0;
  bool diskRemovable = false;
  FileSystemInfo fileSystem;  // what libblkid finds in the volume's range
  std::vector<std::string> mountPaths;  // Windows mount paths ("C:\", "C:\data\"), first = main
};

// How much a listing finds out about each volume.
enum class VolumeDetail {
  kFull,     // everything above, the file system included (probes every volume's contents)
  kExtents,  // what the partition tables say; `fileSystem` stays empty, no volume is read
};

// Volume names compare without case and without the trailing backslash.
bool SameVolumeName(const std::string& a, const std::string& b);

// The machine's disks. Disks come from the machine description when there is one (see
// machine_description.h; a disk it names twice counts once, machine_disks.h), else from the
// block devices under /sys/block, opened read-only.
// 0, or a negative result code when the description exists but cannot be used.
int ListDisks(std::vector<Disk>* out);

// The machine's volumes, in disk order then partition order. Disks that cannot be read
// contribute no volumes. 0, or a negative result code when the description exists but cannot
// be used.
int ListVolumes(std::vector<Volume>* out, VolumeDetail detail = VolumeDetail::kFull);

// The volume named `name` (with or without the trailing backslash), as ListVolumes would list
// it; the disks after the one that holds it are not read. 0, or ERR_NOENT.
int FindVolume(const std::string& name, Volume* out, VolumeDetail detail = VolumeDetail::kFull);

// The volume that holds a Windows path: the one with the longest mount path that the path
// begins with (compared without case; '/' taken as '\'). 0 with the volume and that mount path;
// ERR_NOENT when no mount path covers it; ERR_INVAL for a path that is not "X:\...".
int FindVolumeForPath(const std::string& windowsPath, Volume* out, std::string* mountPath);

}  // namespace platform
