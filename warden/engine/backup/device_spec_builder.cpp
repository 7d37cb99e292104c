#include "warden/engine/backup/device_spec_builder.h"

#include <algorithm>
#include <cinttypes>
#include <set>

#include "common/blocks/block_runs.h"
#include "warden/engine/backup/drive_letter.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/log/log.h"

namespace {

constexpr const char* kComponent = "snapshot";
using blocks::kBitsPerByte;

// The set runs of a map padded to `bits` bits with set bits (an absent map is all padding),
// as the estimates count them: a map shorter than another counts as set past its end.
class PaddedRuns {
 public:
  PaddedRuns(const std::shared_ptr<const BlockMap>& map, uint64_t bits)
      : map_(map), own_bits_(map ? map->byteCount() * kBitsPerByte : 0), bits_(bits) {}

  // The first run that holds bit `from` or lies after it; false when there is none.
  bool next(uint64_t from, uint64_t* first, uint64_t* end) const {
    if (from >= bits_) return false;
    if (from < own_bits_ && map_->nextSetRun(from, first, end)) {
      if (*end < own_bits_ || own_bits_ >= bits_) return true;
      *end = bits_;  // a run to the map's end goes on into the padding
      return true;
    }
    if (own_bits_ >= bits_) return false;
    *first = std::max(from, own_bits_);
    *end = bits_;
    return true;
  }

 private:
  std::shared_ptr<const BlockMap> map_;
  uint64_t own_bits_;
  uint64_t bits_;
};

// Counts the bytes that hold a set bit, given set runs in ascending order.
class SetByteCount {
 public:
  void add(uint64_t first, uint64_t end) {
    if (first >= end) return;
    uint64_t first_byte = first / kBitsPerByte;
    const uint64_t end_byte = (end - 1) / kBitsPerByte + 1;
    if (first_byte < counted_to_) first_byte = counted_to_;
    if (end_byte > first_byte) count_ += end_byte - first_byte;
    counted_to_ = std::max(counted_to_, end_byte);
  }
  uint64_t count() const { return count_; }

 private:
  uint64_t count_ = 0;
  uint64_t counted_to_ = 0;
};

// Bytes holding a set bit over all bytes; 1 for a size of 0.
double shareOf(uint64_t set, uint64_t size) {
  if (size == 0) return 1.0;
  return static_cast<double>(set) / static_cast<double>(size);
}

// The share of a map's bytes that hold a set bit; 1 for a map that is empty or absent.
double shareOf(const std::shared_ptr<const BlockMap>& map) {
  if (!map) return 1.0;
  SetByteCount set;
  uint64_t first = 0;
  uint64_t end = 0;
  for (uint64_t from = 0; map->nextSetRun(from, &first, &end); from = end) set.add(first, end);
  return shareOf(set.count(), map->byteCount());
}

// The share of bytes set in both maps, the shorter map (or an absent one) counting as set past
// its end, over the longer map's bytes.
double shareOfBoth(const std::shared_ptr<const BlockMap>& a,
                   const std::shared_ptr<const BlockMap>& b) {
  const uint64_t bytes = std::max(a ? a->byteCount() : 0, b ? b->byteCount() : 0);
  const PaddedRuns left(a, bytes * kBitsPerByte);
  const PaddedRuns right(b, bytes * kBitsPerByte);
  SetByteCount set;
  uint64_t from = 0;
  uint64_t a_first = 0, a_end = 0, b_first = 0, b_end = 0;
  while (left.next(from, &a_first, &a_end) && right.next(from, &b_first, &b_end)) {
    const uint64_t first = std::max(a_first, b_first);
    const uint64_t end = std::min(a_end, b_end);
    if (first < end) {
      set.add(first, end);
      from = end;
    } else {
      from = std::max(a_first, b_first);
    }
  }
  return shareOf(set.count(), bytes);
}

uint64_t part(uint64_t n, double share) {
  return static_cast<uint64_t>(static_cast<double>(n) * share);
}

struct Sizes {
  uint64_t used = 0, changed = 0, transfer = 0;
};

// The maps are built here and counted; what the run's maps keep of them is for the read.
Sizes volumeSizes(const SnapshotInterval& interval, uint64_t n, BlockMapSource& maps,
                  BackupContext& context, const SnapshotRecord& snapshot) {
  const std::shared_ptr<const BlockMap> used = maps.usedBlocks(interval.path, MapUse::kEstimate);
  std::shared_ptr<const BlockMap> changed =
      maps.changedBlocks(context, snapshot, interval.volume_name, MapUse::kEstimate);
  Sizes sizes;
  sizes.used = part(n, shareOf(used));
  sizes.changed = part(n, shareOf(changed));
  if (used && changed && used->granularity() != changed->granularity()) {
    changed = changed->regranulated(used->granularity());
  }
  sizes.transfer = part(n, shareOfBoth(used, changed));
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
