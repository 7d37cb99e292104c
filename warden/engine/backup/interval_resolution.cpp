/*
 * Decides how each interval of each disk image will be read. resolveOne turns an NTFS volume into
 * its shadow copy path, and any other volume into raw disk reads (system volumes) or a skip. It
 * turns a disk area into a copied file or raw reads. resolveIntervals then drops large gap areas
 * that fell back to raw reads, and gathers the copied files and whether any volume lacked a shadow
 * copy.
 */
#include "warden/engine/backup/interval_resolution.h"

#include <cinttypes>

#include "platform/device/device_reader.h"
#include "warden/engine/backup/disk_area_file.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/log/log.h"

namespace {

constexpr const char* kComponent = "snapshot";
constexpr const char* kNtfs = "NTFS";

// Resolves one interval; true when it is a gap area that ended up read raw.
bool resolveOne(int disk_number, SnapshotInterval* interval, const ShadowCopyFinder& find,
                const DiskAreaCopier& copy, ResolutionOutcome* outcome) {
  const bool began_as_gap = interval->type == kIntervalDiskFile;
  if (interval->type == kIntervalShadowCopy) {
    // The file system name is compared exactly, case included, with "NTFS".
    if (interval->file_system == kNtfs) {
      const ShadowCopyRef ref = find(interval->volume_name);
      interval->snapshot_id = ref.id;
      interval->path = ref.device_path;
      // An empty device path means no shadow copy was found; the volume is skipped and the run
      // marked partial.
      if (interval->path.empty()) {
        outcome->partial = true;
        interval->type = kIntervalSkipped;
      }
    } else {
      interval->type = interval->is_system ? kIntervalRawDisk : kIntervalSkipped;
    }
  } else if (interval->type == kIntervalDiskFile) {
    // Areas of kAreaFileMaxBytes or more are never copied to a file and are read from the drive,
    // as is any area whose copy fails or is stopped.
    if (interval->source_end - interval->source_start >= kAreaFileMaxBytes) {
      interval->type = kIntervalRawDisk;
    } else if (copy(disk_number, interval->disk_start, interval->disk_end, &interval->path) !=
               kDiskAreaCopied) {
      interval->type = kIntervalRawDisk;
    } else {
      outcome->files.push_back(interval->path);
    }
  }
  // Raw intervals read the drive directly, so the source range becomes the disk range; for
  // example, disk 1048576 to 2097152 gives source 1048576 to 2097152.
  if (interval->type == kIntervalRawDisk) {
    interval->path = platform::PhysicalDrivePath(disk_number);
    interval->source_start = interval->disk_start;
    interval->source_end = interval->disk_end;
  }
  return began_as_gap && interval->type == kIntervalRawDisk;
}

}  // namespace

ResolutionOutcome resolveIntervals(std::vector<DiskImage>* images, const ShadowCopyFinder& find,
                                   const DiskAreaCopier& copy) {
  ResolutionOutcome outcome;
  for (DiskImage& image : *images) {
    std::vector<SnapshotInterval> kept;
    for (SnapshotInterval& interval : image.intervals) {
      const bool raw_gap = resolveOne(image.disk_number, &interval, find, copy, &outcome);
      // Only gap areas that fell back to raw reads are dropped, and only when longer than
      // kRawIntervalMaxBytes; raw system volumes are kept whatever their size.
      if (raw_gap && interval.source_end - interval.source_start > kRawIntervalMaxBytes) {
        WLOG_ERROR(kComponent, "'%s' interval %" PRIu64 " to %" PRIu64 " is free space\n",
                   interval.path.c_str(), interval.source_start, interval.source_end);
        continue;
      }
      kept.push_back(std::move(interval));
    }
    // The kept intervals replace the old list in their original order.
    image.intervals = std::move(kept);
  }
  return outcome;
}
