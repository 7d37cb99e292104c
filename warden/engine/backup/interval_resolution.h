#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "warden/records/snapshot_record.h"

// The shadow copy a volume got: its identifier and device path, both empty when it got none.
struct ShadowCopyRef {
  std::string id;
  std::string device_path;
};
using ShadowCopyFinder = std::function<ShadowCopyRef(const std::string& volume_name)>;
// Copies a disk area into a file (copyDiskArea's results); *path gets the file name.
using DiskAreaCopier =
    std::function<int(int disk_number, uint64_t start, uint64_t end, std::string* path)>;

struct ResolutionOutcome {
  // An NTFS volume was left without a shadow copy.
  bool partial = false;
  // The disk-area image files written, for the clean-up of a failed run.
  std::vector<std::string> files;
};

// Turns every interval into something readable once the snapshot is taken: an NTFS volume
// into its shadow copy (or skipped without one), another system partition into a raw disk
// range, another volume into a skipped one; an area under 16 MiB into an image file (a raw disk
// range when the copy fails or stops), a larger one into a raw disk range. Raw ranges over
// 1 GiB that began as gaps between or after the volumes are free space and leave the image
// ("'%s' interval %llu to %llu is free space"); a volume read raw is always kept.
ResolutionOutcome resolveIntervals(std::vector<DiskImage>* images, const ShadowCopyFinder& find,
                                   const DiskAreaCopier& copy);
