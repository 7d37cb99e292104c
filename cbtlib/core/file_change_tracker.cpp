/*
 * Answers per-file questions using NTFS views of both snapshots, opened once at construction.
 * fileChangesMap looks a path up in the new volume, and in the base one when it opened, and sizes
 * a map with one bit per block of the file. It lets ExtentComparer mark blocks whose data moved,
 * then lets a plain or compressed file processor add blocks whose clusters lie in changed volume
 * blocks. excludeFiles gathers the clusters of the listed files and clears the blocks wholly
 * inside them from the processor's bitmap, handing back a new handle around a copy of the
 * processor.
 */
#include "cbtlib/core/file_change_tracker.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "cbtlib/core/extent_comparer.h"
#include "common/blocks/block_runs.h"
#include "cbtlib/core/file_exclusion.h"
#include "cbtlib/core/file_processors.h"
#include "cbtlib/ntfs/path_lookup.h"

namespace trevincore {
namespace {
using blocks::kBitsPerByte;
}  // namespace

FileChangeTracker::FileChangeTracker(BlockProcessor& processor)
    : processor_(processor),
      baseVolume_(ntfsparsercore::NtfsVolume::open(processor.baseSnapshotSource())),
      newVolume_(ntfsparsercore::NtfsVolume::open(processor.newSnapshotSource())) {}

int FileChangeTracker::fileChangesMap(const char* path, void* buffer, uint64_t* size) {
  if (path == nullptr || size == nullptr) {
    return kBufferTooSmall;
  }
  if (!newVolume_) {
    return kNoNtfs;
  }
  auto newFile = ntfsparsercore::lookupPath(*newVolume_, path);
  if (!newFile) {
    return kNotFound;
  }
  // A file missing from the base snapshot leaves baseLayout empty, which makes the comparer mark
  // the whole file as changed.
  auto baseFile = baseVolume_ ? ntfsparsercore::lookupPath(*baseVolume_, path) : nullptr;

  const uint64_t blockSize = processor_.blockSize();
  const std::shared_ptr<BitMap> changed = processor_.bitmap();
  if (blockSize == 0 || !changed) {
    return kBufferTooSmall;
  }
  // Both counts round up: a 40 KiB file at 16 KiB blocks needs 3 bits, stored in 1 byte.
  const uint64_t bits = newFile->size() / blockSize + (newFile->size() % blockSize != 0 ? 1 : 0);
  const uint64_t bytes = bits / kBitsPerByte + (bits % kBitsPerByte != 0 ? 1 : 0);
  // The size query is answered before the buffer check, so a caller can allocate exactly the bytes
  // needed.
  if (buffer == nullptr) {
    *size = bytes;
    return kOk;
  }
  if (*size < bytes) {
    return kBufferTooSmall;
  }
  // An empty file has a map of zero bytes, so nothing is written.
  if (bytes == 0) {
    return kOk;
  }

  const FileLayout layout = FileLayout::of(*newFile);
  std::optional<FileLayout> baseLayout;
  if (baseFile) {
    baseLayout = FileLayout::of(*baseFile);
  }
  auto result = std::make_shared<BitMap>(bytes);
  ExtentComparer(blockSize, baseLayout, layout)
      .compare(*result, std::min(newVolume_->clusterSize(), blockSize));
  std::unique_ptr<fileprocessors::PlainProcessor> processor;
  if (layout.compressed) {
    processor = std::make_unique<fileprocessors::CompressedProcessor>(blockSize, result, layout);
  } else {
    processor = std::make_unique<fileprocessors::PlainProcessor>(blockSize, result, layout);
  }
  // Moved data and changed clusters add up in the same result, since the comparer and the
  // processors only set bits.
  processor->processExtents(*changed);
  std::memcpy(buffer, result->data(), static_cast<size_t>(bytes));
  return kOk;
}

int FileChangeTracker::excludeFiles(const char** paths, std::unique_ptr<TrackerHandle>* out) {
  if (paths == nullptr || out == nullptr) {
    return kBufferTooSmall;
  }
  if (!newVolume_) {
    return kNoNtfs;
  }
  std::vector<Extent> extents;
  // A missing path returns before anything is cleared, so the bitmap is untouched on kNotFound.
  for (const char** p = paths; *p != nullptr; ++p) {
    auto file = ntfsparsercore::lookupPath(*newVolume_, *p);
    if (!file) {
      return kNotFound;
    }
    if (!file->isResident()) {
      const std::vector<Extent> own = file->extents();
      extents.insert(extents.end(), own.begin(), own.end());
    }
  }
  // The copy shares the bitmaps, so the clearing below also changes what this tracker's processor
  // reports.
  auto processor = std::make_unique<BlockProcessor>(processor_);
  // Without a bitmap nothing is cleared, yet the handle is still made.
  if (const std::shared_ptr<BitMap> bitmap = processor->bitmap()) {
    ClearBlocksInside(std::move(extents), *bitmap, processor->blockSize());
  }
  auto handle = std::make_unique<TrackerHandle>();
  handle->processor = std::move(processor);
  *out = std::move(handle);
  return kOk;
}

}  // namespace trevincore
