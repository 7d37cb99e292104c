/*
 * Turns the platform's volume list into the inventory's three views, each walking the list in
 * order and giving at most one entry per volume with a single disk extent. The native view keeps
 * every volume with its partition number and attribute bits, the Win32 view only volumes whose
 * file system Windows names, and the primary list only volumes that are not logical.
 */
#include "warden/engine/volume/platform_volumes.h"

#include "warden/log/log.h"
#include "warden/log/text_convert.h"

namespace {

constexpr const char* kComponent = "default_component";
constexpr int32_t kDiskDeviceType = 7;  // FILE_DEVICE_DISK
constexpr int32_t kNoPartitionNumber = -1;
// What the volume information query answers for a volume without a known file system.
constexpr int kErrorUnrecognizedVolume = 1005;

constexpr const char* kEfiSystemPartition = "c12a7328-f81f-11d2-ba4b-00a0c93ec93b";
constexpr const char* kMicrosoftReserved = "e3c9e316-0b5c-4db8-817d-f92df00215ae";
constexpr const char* kWindowsRecovery = "de94bba4-06d1-4d40-a16a-bfd50179d6ac";
constexpr const char* kBasicData = "ebd0a0a2-b9e5-4433-87c0-68b6b72699c7";

// MBR volumes are judged by the bootable flag alone; GPT types are compared with the constants as
// exact strings, so any other spelling of a type gets 0.
int32_t partitionAttribute(const platform::Volume& volume) {
  if (volume.isMbr) {
    return volume.bootable ? VolumeRecord::kSystemPartition : 0;
  }
  const std::string& type = volume.partitionType;
  if (type == kEfiSystemPartition || type == kMicrosoftReserved || type == kWindowsRecovery) {
    return VolumeRecord::kSystemPartition;
  }
  return type == kBasicData ? VolumeRecord::kBasicDataPartition : 0;
}

}  // namespace

std::vector<VolumeEntry> nativeVolumeEntries(const std::vector<platform::Volume>& volumes) {
  std::vector<VolumeEntry> entries;
  for (const platform::Volume& volume : volumes) {
    VolumeEntry entry;
    entry.device_name = utf8ToUtf16(volume.deviceName);
    entry.is_mbr = volume.isMbr;
    entry.attribute = partitionAttribute(volume);
    DiskExtent extent;
    extent.disk_number = volume.diskIndex;
    extent.partition_number = volume.partitionNumber;
    extent.offset = volume.offset;
    extent.length = volume.length;
    entry.disk_extents.push_back(extent);
    entries.push_back(entry);
  }
  return entries;
}

std::vector<VolumeEntry> win32VolumeEntries(const std::vector<platform::Volume>& volumes) {
  std::vector<VolumeEntry> entries;
  for (const platform::Volume& volume : volumes) {
    // Only the first mount path is carried; a volume with none gets "", and classification later
    // names it SystemVolumeN.
    const std::string mount_path = volume.mountPaths.empty() ? "" : volume.mountPaths.front();
    const std::string file_system = platform::WindowsFileSystemName(volume.fileSystem);
    // An empty name means Windows mounts no file system here; the volume is logged with 1005, as
    // the volume information query would fail, and is left to the native view alone.
    if (file_system.empty()) {
      WLOG_ERROR(kComponent, "GetVolumeInformation failed on '%s' '%s' %d\n",
                 volume.name.c_str(), mount_path.c_str(), kErrorUnrecognizedVolume);
      continue;
    }
    WLOG_INFO(kComponent, "getVolumeDetailInfo for '%s' '%s'\n", volume.name.c_str(),
              mount_path.c_str());
    VolumeEntry entry;
    entry.device_name = utf8ToUtf16(volume.deviceName);
    entry.volume_name = utf8ToUtf16(volume.name);
    entry.mount_path = utf8ToUtf16(mount_path);
    entry.volume_label = utf8ToUtf16(volume.fileSystem.label);
    entry.file_system = utf8ToUtf16(file_system);
    entry.device_type = kDiskDeviceType;
    DiskExtent extent;
    extent.disk_number = volume.diskIndex;
    // The partition number comes from the native view, whose extent replaces this one in the
    // merge.
    extent.partition_number = kNoPartitionNumber;
    extent.offset = volume.offset;
    extent.length = volume.length;
    entry.disk_extents.push_back(extent);
    entries.push_back(entry);
  }
  return entries;
}

std::vector<PrimaryPartition> primaryPartitionsOf(const std::vector<platform::Volume>& volumes) {
  std::vector<PrimaryPartition> partitions;
  for (const platform::Volume& volume : volumes) {
    // Disk index and starting offset are the pair that isPrimary matches extents against.
    if (!volume.logical) {
      partitions.push_back(PrimaryPartition{volume.diskIndex, volume.offset});
    }
  }
  return partitions;
}
