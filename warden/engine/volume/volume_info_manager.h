#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "warden/engine/volume/volume_source.h"
#include "warden/records/volume_entry.h"
#include "warden/records/volume_record.h"

// The inventory of the machine's volumes at the moment it is taken: the native and Win32
// views merged by NT device name, split into basic volumes (one extent on a disk) and
// dynamic ones, the basic ones laid out per disk with removable disks left out, and the
// volume of the system drive marked.
//
// Each user makes its own, calls initialize once from one thread and reads copies; nothing
// is kept between two inventories.
class VolumeInfoManager {
 public:
  // Over the platform's volumes and the service state's system drive.
  VolumeInfoManager();
  // Over the given source, which the manager owns.
  explicit VolumeInfoManager(std::unique_ptr<VolumeSource> source);
  ~VolumeInfoManager();
  VolumeInfoManager(const VolumeInfoManager&) = delete;
  VolumeInfoManager& operator=(const VolumeInfoManager&) = delete;

  // 0, or -1 when the Win32 view cannot be listed or a disk's removability cannot be
  // determined (the object is then only destroyed).
  int initialize();

  // Basic then dynamic volumes that have a mount path, in that order.
  std::vector<VolumeRecord> getMountedVolumes() const;
  // Basic volumes by the disk number of their first extent, sorted by offset.
  std::map<int, std::vector<VolumeRecord>> getDiskLayout() const;
  std::vector<VolumeRecord> getBasicVolumes() const;
  std::vector<VolumeRecord> getDynamicVolumes() const;
  // The alias of the first basic volume with exactly this volume name, or "".
  std::string getAliasName(const std::string& volume_name) const;
  // is_mbr of the system drive's volume; true when no volume holds it.
  bool isSystemDiskMbr() const { return system_disk_is_mbr_; }
  // Writes the basic and dynamic volumes to the log ("volume_info", INFO).
  void dump() const;

 private:
  void mergeNtWin32Volumes();
  void classifyVolumes();
  void markSystemVolume();
  int layOutDisks();
  int checkDisksRemovable();
  bool isPrimary(const DiskExtent& extent) const;

  std::unique_ptr<VolumeSource> source_;
  std::vector<VolumeEntry> nt_volumes_;
  std::vector<VolumeEntry> win32_volumes_;
  std::vector<VolumeEntry> merged_volumes_;      // ordered by device_name (UTF-16 units)
  std::vector<VolumeRecord> basic_volumes_;
  std::vector<VolumeRecord> dynamic_volumes_;
  std::map<int, std::vector<VolumeRecord>> disk_layout_;
  bool system_disk_is_mbr_ = true;
  std::vector<PrimaryPartition> primary_partitions_;
};
