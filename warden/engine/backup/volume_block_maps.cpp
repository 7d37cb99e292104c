#include "warden/engine/backup/volume_block_maps.h"

#include <utility>

#include "warden/engine/bitmap_context.h"
#include "warden/engine/changed_block_context.h"
#include "warden/engine/backup/compact_block_map.h"

std::shared_ptr<const BlockMap> volumeUsedBlocks(const std::string& path) {
  CompactBitmap::Builder builder;
  uint64_t granularity = 0;
  uint64_t bytes = 0;
  const int loaded = streamUsedBlocks(
      path, openVolumeBitmapDevice,
      [&](const uint8_t* piece, size_t count) {
        builder.appendBytes(piece, count);
        bytes += count;
      },
      &granularity);
  if (loaded != 0) return nullptr;
  return std::make_shared<CompactBlockMap>(builder.finish(bytes), granularity);
}

std::shared_ptr<const BlockMap> volumeChangedBlocks(const std::string& volume_name,
                                                    const ChangedBlockBase& base) {
  CompactBitmap::Builder builder;
  uint64_t bytes = 0;
  if (streamChangedBlocks(
          volume_name, base.base_snapshot_id, base.current_snapshot_id,
          [&builder](const uint8_t* piece, size_t count) { builder.appendBytes(piece, count); },
          &bytes) != 0) {
    return nullptr;
  }
  return std::make_shared<CompactBlockMap>(builder.finish(bytes),
                                           ChangedBlockContext::kBlockSize);
}
