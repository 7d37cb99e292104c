#include "warden/engine/backup/device_spec_builder.h"

#include <algorithm>
#include <cinttypes>
#include <set>

#include "warden/engine/backup/drive_letter.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/log/log.h"

namespace {

constexpr const char* kComponent = "snapshot";
constexpr uint8_t kAllSet = 0xFF;

// Non-zero bytes over all bytes; 1 for a map that is empty or absent.
double shareOf(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return 1.0;
  const size_t set = static_cast<size_t>(
      std::count_if(bytes.begin(), bytes.end(), [](uint8_t b) { return b != 0; }));
  return static_cast<double>(set) / static_cast<double>(bytes.size());
}

const std::vector<uint8_t>& bytesOf(const std::shared_ptr<const BlockMap>& map) {
  static const std::vector<uint8_t> kNone;
  return map ? map->bytes() : kNone;
}

uint64_t part(uint64_t n, double share) {
  return static_cast<uint64_t>(static_cast<double>(n) * share);
}

struct Sizes {
  uint64_t used = 0, changed = 0, transfer = 0;
};

Sizes volumeSizes(const SnapshotInterval& interval, uint64_t n, BlockMapSource& maps,
                  BackupContext& context, const SnapshotRecord& snapshot) {
  const std::shared_ptr<const BlockMap> used = maps.usedBlocks(interval.path);
  std::shared_ptr<const BlockMap> changed =
      maps.changedBlocks(context, snapshot, interval.volume_name);
  Sizes sizes;
  sizes.used = part(n, shareOf(bytesOf(used)));
  sizes.changed = part(n, shareOf(bytesOf(changed)));
  if (used && changed && used->granularity() != changed->granularity()) {
    changed = changed->regranulated(used->granularity());
  }
  const std::vector<uint8_t>& a = bytesOf(used);
  const std::vector<uint8_t>& b = bytesOf(changed);
  std::vector<uint8_t> combined(std::max(a.size(), b.size()));
  for (size_t i = 0; i < combined.size(); ++i) {
    combined[i] = (i < a.size() ? a[i] : kAllSet) & (i < b.size() ? b[i] : kAllSet);
  }
  sizes.transfer = part(n, shareOf(combined));
  return sizes;
}

}  // namespace

ImageInfo estimateImageSizes(const DiskImage& image, BlockMapSource& maps,
                             BackupContext& context, const SnapshotRecord& snapshot) {
  ImageInfo info;
  info.image_name = image.image_name;
  for (const SnapshotInterval& interval : image.intervals) {
    const uint64_t n = interval.source_end - interval.source_start;
    Sizes sizes;
    if (interval.type == kIntervalShadowCopy) {
      sizes = volumeSizes(interval, n, maps, context, snapshot);
    } else if (interval.type == kIntervalRawDisk || interval.type == kIntervalDiskFile) {
      sizes = Sizes{n, n, n};
    }
    WLOG_DEBUG(kComponent, "path: '%s'\n", interval.volume_name.c_str());
    for (const uint64_t value : {n, sizes.used, sizes.changed, sizes.transfer}) {
      WLOG_DEBUG(kComponent, "\t %" PRIu64 "\n", value);
    }
    info.length = interval.disk_end;
    info.used_length += sizes.used;
    info.changed_length += sizes.changed;
    info.transfer_length += sizes.transfer;
  }
  return info;
}

DeviceSpec buildDeviceSpec(const DeviceFacts& facts, const SnapshotRecord& snapshot,
                           BlockMapSource& maps, BackupContext& context) {
  DeviceSpec spec;
  spec.is_system_mbr = facts.system_disk_is_mbr;
  spec.cpu_number = static_cast<int32_t>(facts.cpu_number);
  spec.memory_size = static_cast<int32_t>(facts.memory_mb);
  spec.is_volume = false;
  spec.disk_layout = facts.disk_layout;
  std::set<std::string> letters;
  for (const DiskImage& image : snapshot.disk_images) {
    for (const SnapshotInterval& interval : image.intervals) {
      if (interval.type == kIntervalSkipped || interval.type == kIntervalNotBackedUp ||
          interval.mount_path.empty()) {
        continue;
      }
      letters.insert(driveLetterOf(interval.mount_path));
    }
  }
  spec.is_bootable = letters.count(driveLetterOf(facts.system_drive)) != 0;
  for (const VolumeRecord& volume : facts.basic_volumes) {
    if (volume.mount_path.empty() || volume.volume_name.empty() || volume.disk_extents.empty() ||
        letters.count(driveLetterOf(volume.mount_path)) == 0) {
      continue;
    }
    const DiskExtent& extent = volume.disk_extents.front();
    MountEntry entry;
    entry.mount_path = volume.mount_path.substr(0, volume.mount_path.find('\\'));
    entry.object_id = 0;
    entry.image_path = std::to_string(extent.disk_number) + ".img";
    entry.disk_number = extent.disk_number;
    entry.partition_number = extent.partition_number;
    entry.offset = extent.offset;
    entry.length = extent.length;
    entry.valid_offset_length = true;
    entry.is_system = (volume.attribute & VolumeRecord::kSystemPartition) != 0;
    entry.is_primary_partition = volume.is_primary_partition;
    entry.is_mbr = volume.is_mbr;
    spec.mount_map[entry.mount_path] = entry;
  }
  for (const DiskImage& image : snapshot.disk_images) {
    spec.images.push_back(estimateImageSizes(image, maps, context, snapshot));
  }
  return spec;
}
