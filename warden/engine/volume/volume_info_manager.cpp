/*
 * Builds the inventory in one pass and serves copies of its results. initialize reads the primary
 * partitions first because the merge consults them, then the Win32 and native views. It then runs
 * merge, classification, system-volume marking and disk layout in that order, each step reading
 * the members the previous one filled. The getters and dump only read those members.
 */
#include "warden/engine/volume/volume_info_manager.h"

#include <json/json.h>

#include "warden/engine/volume/platform_volume_source.h"
#include "warden/log/log.h"

namespace {
constexpr const char* kComponent = "volume_info";
}  // namespace

VolumeInfoManager::VolumeInfoManager()
    : VolumeInfoManager(std::unique_ptr<VolumeSource>(new PlatformVolumeSource())) {}

VolumeInfoManager::VolumeInfoManager(std::unique_ptr<VolumeSource> source)
    : source_(std::move(source)) {}

VolumeInfoManager::~VolumeInfoManager() = default;

int VolumeInfoManager::initialize() {
  primary_partitions_ = source_->primaryPartitions();
  // A Win32 listing failure stops before the native view is read, so no later step runs.
  if (source_->win32Volumes(&win32_volumes_) != 0) {
    WLOG_ERROR(kComponent, "Failed to initialize win32_volume\n");
    return -1;
  }
  nt_volumes_ = source_->ntVolumes();
  mergeNtWin32Volumes();
  classifyVolumes();
  markSystemVolume();
  return layOutDisks();
}

// Records keep the order of their lists, basic first; an unmounted volume has only its
// SystemVolumeN alias and is left out.
std::vector<VolumeRecord> VolumeInfoManager::getMountedVolumes() const {
  std::vector<VolumeRecord> mounted;
  for (const std::vector<VolumeRecord>* list : {&basic_volumes_, &dynamic_volumes_}) {
    for (const VolumeRecord& record : *list) {
      if (!record.mount_path.empty()) {
        mounted.push_back(record);
      }
    }
  }
  return mounted;
}

std::map<int, std::vector<VolumeRecord>> VolumeInfoManager::getDiskLayout() const {
  return disk_layout_;
}

std::vector<VolumeRecord> VolumeInfoManager::getBasicVolumes() const { return basic_volumes_; }

std::vector<VolumeRecord> VolumeInfoManager::getDynamicVolumes() const {
  return dynamic_volumes_;
}

// Only basic volumes are searched, so dynamic volumes and those on removable disks yield "".
std::string VolumeInfoManager::getAliasName(const std::string& volume_name) const {
  for (const VolumeRecord& record : basic_volumes_) {
    if (record.volume_name == volume_name) {
      return record.alias_name;
    }
  }
  return std::string();
}

void VolumeInfoManager::dump() const {
  Json::StyledWriter writer;
  WLOG_INFO(kComponent, "====================== basic volumes ======================\n");
  for (const VolumeRecord& record : basic_volumes_) {
    WLOG_INFO(kComponent, "\n%s\n", writer.write(record.toJson()).c_str());
  }
  WLOG_INFO(kComponent, "====================== dynamic volumes ======================\n");
  for (const VolumeRecord& record : dynamic_volumes_) {
    WLOG_INFO(kComponent, "\n%s\n", writer.write(record.toJson()).c_str());
  }
}
