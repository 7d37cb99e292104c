// The steps of VolumeInfoManager::initialize after the views are read: merge, classification,
// system volume and disk layout.
#include <algorithm>
#include <map>

#include "warden/engine/volume/volume_info_manager.h"
#include "warden/log/log.h"

namespace {

constexpr const char* kComponent = "volume_info";
// Unmounted records are named this prefix plus a counter from 1, in merged order, e.g.
// SystemVolume1, SystemVolume2.
constexpr const char* kAliasPrefix = "SystemVolume";

// The drive letter of a path: its first character that is not a backslash, slash, full stop
// or colon, as a one-character string; "" when there is none.
std::string driveLetterOf(const std::string& path) {
  // Examples: "C:\" gives "C" and "\\.\D:" gives "D"; callers compare results case-sensitively, so
  // "c:" does not match "C:\".
  for (char c : path) {
    if (c != '\\' && c != '/' && c != '.' && c != ':') {
      return std::string(1, c);
    }
  }
  return std::string();
}

uint64_t firstOffset(const VolumeRecord& record) {
  return record.disk_extents.empty() ? 0 : record.disk_extents.front().offset;
}

}  // namespace

bool VolumeInfoManager::isPrimary(const DiskExtent& extent) const {
  // Negative disk numbers never match; a primary partition must equal both the disk index and the
  // starting offset of a listed entry.
  if (extent.disk_number < 0) {
    return false;
  }
  for (const PrimaryPartition& partition : primary_partitions_) {
    if (partition.disk_index == extent.disk_number && partition.starting_offset == extent.offset) {
      return true;
    }
  }
  return false;
}

// Win32 entries go in first, so their names, mount path, label and file system stay; a native
// entry then either updates its Win32 match or joins alone when Windows mounts no file system on
// it.
void VolumeInfoManager::mergeNtWin32Volumes() {
  // std::u16string compares by UTF-16 code units, so HarddiskVolume10 sorts before
  // HarddiskVolume2, as the system orders them.
  std::map<std::u16string, VolumeEntry> byDevice;
  for (const VolumeEntry& entry : win32_volumes_) {
    byDevice[entry.device_name] = entry;
  }
  for (const VolumeEntry& native : nt_volumes_) {
    auto found = byDevice.find(native.device_name);
    if (found == byDevice.end()) {
      byDevice.emplace(native.device_name, native);
      continue;
    }
    VolumeEntry& entry = found->second;
    entry.is_mbr = native.is_mbr;
    entry.attribute = native.attribute;
    // The native extent, which carries the partition number, replaces the Win32 one only when each
    // side has exactly one; GPT partitions always count as primary, MBR ones only when listed.
    if (entry.disk_extents.size() == 1 && native.disk_extents.size() == 1) {
      entry.disk_extents = native.disk_extents;
      entry.is_primary_partition = !native.is_mbr || isPrimary(native.disk_extents.front());
    }
  }
  merged_volumes_.clear();
  for (const auto& item : byDevice) {
    merged_volumes_.push_back(item.second);
  }
}

void VolumeInfoManager::classifyVolumes() {
  int unmounted = 0;
  for (const VolumeEntry& entry : merged_volumes_) {
    VolumeRecord record = VolumeRecord::fromVolumeEntry(entry);
    // Example: merged order A (mounted at "D:\"), then B and C (no path), gives the aliases "D:\",
    // SystemVolume1 and SystemVolume2.
    record.alias_name = !record.mount_path.empty()
                            ? record.mount_path
                            : kAliasPrefix + std::to_string(++unmounted);
    // Zero or several extents make a volume dynamic; one extent on a negative disk number puts it
    // in neither list.
    if (record.disk_extents.size() != 1) {
      dynamic_volumes_.push_back(record);
    } else if (record.disk_extents.front().disk_number >= 0) {
      basic_volumes_.push_back(record);
    }
  }
}

void VolumeInfoManager::markSystemVolume() {
  const std::string system_drive = source_->systemDrive();
  if (system_drive.empty()) {
    return;
  }
  const std::string letter = driveLetterOf(system_drive);
  // Every matching record is marked, and when there are several, the last one visited sets
  // system_disk_is_mbr_, dynamic after basic.
  for (std::vector<VolumeRecord>* list : {&basic_volumes_, &dynamic_volumes_}) {
    for (VolumeRecord& record : *list) {
      if (driveLetterOf(record.mount_path) == letter) {
        system_disk_is_mbr_ = record.is_mbr;
        record.attribute |= VolumeRecord::kSystemPartition | VolumeRecord::kBasicDataPartition;
      }
    }
  }
}

int VolumeInfoManager::layOutDisks() {
  for (const VolumeRecord& record : basic_volumes_) {
    disk_layout_[record.disk_extents.front().disk_number].push_back(record);
  }
  // Removable disks are dropped before sorting; a failed check returns with the layout partly
  // filled.
  if (checkDisksRemovable() != 0) {
    WLOG_ERROR(kComponent, "CheckDisksRemovable failed\n");
    return -1;
  }
  for (auto& disk : disk_layout_) {
    std::stable_sort(disk.second.begin(), disk.second.end(),
                     [](const VolumeRecord& a, const VolumeRecord& b) {
                       return firstOffset(a) < firstOffset(b);
                     });
  }
  return 0;
}

int VolumeInfoManager::checkDisksRemovable() {
  // Erasing returns the next disk, so the iterator is advanced by hand only for fixed disks.
  for (auto disk = disk_layout_.begin(); disk != disk_layout_.end();) {
    const int number = disk->first;
    bool removable = false;
    if (source_->isDiskRemovable(number, &removable) != 0) {
      WLOG_ERROR(kComponent, "Cannot check if disk %d is removable\n", number);
      return -1;
    }
    if (!removable) {
      ++disk;
      continue;
    }
    WLOG_INFO(kComponent, "Disk %d is removable\n", number);
    // The removable disk's basic volumes leave basic_volumes_ as well, so no getter shows them;
    // dynamic volumes are left as they are.
    basic_volumes_.erase(std::remove_if(basic_volumes_.begin(), basic_volumes_.end(),
                                        [number](const VolumeRecord& record) {
                                          return record.disk_extents.front().disk_number ==
                                                 number;
                                        }),
                         basic_volumes_.end());
    disk = disk_layout_.erase(disk);
  }
  return 0;
}
