/*
 * Turns the engine's used-block and changed-block streams into CompactBlockMap objects: each
 * streamed piece is appended to a BlockSet, and any nonzero status from the stream gives null
 * rather than a partial map.
 */
#include "warden/engine/backup/volume_block_maps.h"

#include <utility>

#include "warden/engine/backup/compact_block_map.h"
#include "warden/engine/changed_blocks.h"
#include "warden/engine/used_blocks.h"

std::shared_ptr<const BlockMap> volumeUsedBlocks(const std::string& path) {
  blocks::BlockSet bits;
  uint64_t granularity = 0;
  const int loaded = streamUsedBlocks(
      path, openVolumeBitmapDevice,
      [&bits](const uint8_t* piece, size_t count) { bits.appendBytes(piece, count); },
      &granularity);
  if (loaded != 0) return nullptr;
  // The map's block size is the granularity the stream wrote back.
  return std::make_shared<CompactBlockMap>(std::move(bits), granularity);
}

std::shared_ptr<const BlockMap> volumeChangedBlocks(const std::string& volume_name,
                                                    const ChangedBlockBase& base) {
  blocks::BlockSet bits;
  uint64_t bytes = 0;
  if (streamChangedBlocks(
          volume_name, base.base_snapshot_id, base.current_snapshot_id,
          [&bits](const uint8_t* piece, size_t count) { bits.appendBytes(piece, count); },
          &bytes) != 0) {
    return nullptr;
  }
  // Sized to the byte count the tracker reported; the map's blocks are kChangedBlockSize each.
  bits.resize(bytes);
  return std::make_shared<CompactBlockMap>(std::move(bits), kChangedBlockSize);
}
