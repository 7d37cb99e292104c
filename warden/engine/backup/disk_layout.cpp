/*
 * Turns each disk's basic volumes into one disk image whose intervals cover the disk from offset 0
 * to its length. Each volume's first extent gives a volume interval, and the gaps before, between
 * and after the volumes give disk-area intervals. addAreasUpTo fills a gap from a moving cursor
 * and splits off the gap's final kAreaSliceBytes as its own interval. Disk lengths come through
 * the DiskLengthReader passed in, and volumeInterval marks volumes the task did not select.
 */
#include "warden/engine/backup/disk_layout.h"

#include <algorithm>

#include "platform/device/device_reader.h"
#include "warden/engine/backup/drive_letter.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/log/log.h"
#include "warden/records/source_type.h"

namespace {

constexpr const char* kComponent = "snapshot";

// Disk and destination offsets are equal, while the source range counts from 0; for example, start
// 4096 and end 1048576 give source 0 to 1044480.
SnapshotInterval areaInterval(uint64_t start, uint64_t end) {
  SnapshotInterval interval;
  interval.disk_start = interval.destination_start = start;
  interval.disk_end = interval.destination_end = end;
  interval.source_start = 0;
  interval.source_end = end - start;
  interval.type = kIntervalDiskFile;
  return interval;
}

// Adds the area from the cursor up to `end`, the last MiB of it as an interval of its own.
void addAreasUpTo(DiskImage* image, uint64_t* cursor, uint64_t end) {
  // The split happens only when the gap is longer than one slice S, and end > kAreaSliceBytes
  // keeps the subtraction from wrapping. With cursor 0 and end 3S this gives [0, 2S) and [2S, 3S);
  // with cursor 2.5S it gives only [2.5S, 3S).
  if (end > kAreaSliceBytes && *cursor < end - kAreaSliceBytes) {
    image->intervals.push_back(areaInterval(*cursor, end - kAreaSliceBytes));
    *cursor = end - kAreaSliceBytes;
  }
  // A cursor at or past end adds nothing, so touching volumes leave no area between them.
  if (*cursor < end) {
    image->intervals.push_back(areaInterval(*cursor, end));
    *cursor = end;
  }
}

SnapshotInterval volumeInterval(const VolumeRecord& volume, const VolumeSelection& selection) {
  // Only the first extent is used; the caller skips volumes that have none.
  const DiskExtent& extent = volume.disk_extents.front();
  SnapshotInterval interval;
  interval.drive_letter = driveLetterOf(volume.mount_path);
  interval.mount_path = volume.mount_path;
  interval.file_system = volume.file_system;
  interval.volume_name = volume.volume_name;
  interval.alias_name = volume.alias_name;
  interval.disk_start = interval.destination_start = extent.offset;
  interval.disk_end = interval.destination_end = extent.offset + extent.length;
  interval.source_start = 0;
  interval.source_end = extent.length;
  interval.type = kIntervalShadowCopy;
  interval.is_system = (volume.attribute & VolumeRecord::kSystemPartition) != 0;
  interval.is_primary_partition = volume.is_primary_partition;
  // Bare-metal tasks keep every volume. Otherwise a mounted volume whose drive letter is not
  // selected becomes not backed up, while an unmounted volume stays a shadow copy interval.
  if (selection.sourceType() != velmhbx::BARE_METAL && !volume.mount_path.empty() &&
      !selection.isVolumeSelected(interval.drive_letter)) {
    interval.type = kIntervalNotBackedUp;
  }
  return interval;
}

}  // namespace

int getDiskLength(int disk_number, uint64_t* length) {
  const std::string path = platform::PhysicalDrivePath(disk_number);
  const int error = platform::DiskLength(disk_number, length);
  if (error != 0) {
    WLOG_ERROR(kComponent, "CreateFile for '%s' failed, %d\n", path.c_str(), error);
    return -1;
  }
  return 0;
}

std::vector<DiskImage> analyzeDiskLayout(const DiskLayout& layout,
                                         const VolumeSelection& selection,
                                         const DiskLengthReader& disk_length) {
  std::vector<DiskImage> images;
  for (const auto& disk : layout) {
    DiskImage image;
    image.disk_number = disk.first;
    image.image_name = std::to_string(disk.first) + ".img";
    uint64_t cursor = 0;
    for (const VolumeRecord& volume : disk.second) {
      if (volume.disk_extents.empty()) continue;
      const DiskExtent& extent = volume.disk_extents.front();
      addAreasUpTo(&image, &cursor, extent.offset);
      image.intervals.push_back(volumeInterval(volume, selection));
      // The next gap starts at this volume's end.
      cursor = extent.offset + extent.length;
    }
    uint64_t length = 0;
    // A disk whose length cannot be read is dropped whole, even though its volume intervals were
    // already built.
    if (disk_length(disk.first, &length) != 0) {
      WLOG_ERROR(kComponent, "getDiskLength failed\n");
      continue;
    }
    addAreasUpTo(&image, &cursor, length);
    if (selection.isDiskSelected(image)) images.push_back(std::move(image));
  }
  // Sorting gives disk-number order whatever order the layout yields its disks in.
  std::sort(images.begin(), images.end(), [](const DiskImage& a, const DiskImage& b) {
    return a.disk_number < b.disk_number;
  });
  return images;
}
