/*
 * Streams the tracker's changed-block map between two snapshots to a sink in pieces, never holding
 * the whole map in one buffer. openTracker does Init and the size query, and frees the handle
 * itself when the query fails. streamChangedBlocks then asks for successive ranges of at most
 * kPieceBytes and hands each to the sink in order. Once the tracker is open, it frees the handle
 * whether the pieces succeed or not.
 */
#include "warden/engine/changed_blocks.h"

#include <algorithm>
#include <vector>

#include "warden/log/log.h"

namespace {

constexpr const char kComponent[] = "morvek_cbt_context";

std::string withoutBraces(std::string id) {
  id.erase(std::remove_if(id.begin(), id.end(), [](char c) { return c == '{' || c == '}'; }),
           id.end());
  return id;
}

// 1 MiB, the largest piece buffer, so memory stays bounded however large the map is.
constexpr uint64_t kPieceBytes = 1 << 20;

// Init and the size query; the handle, or null after the logged failure (the handle then
// freed).
TrackerHandle* openTracker(const std::string& volume, const std::string& base,
                           const std::string& target, const TrackerCalls& calls, uint64_t* size) {
  WLOG_INFO(kComponent, "morvek querycbt '%s' '%s' '%s'\n", volume.c_str(), base.c_str(),
            target.c_str());
  TrackerHandle* handle = nullptr;
  const int32_t init = calls.init(&handle, volume.c_str(), base.c_str(), target.c_str(),
                                  kChangedBlockSize, 0);
  if (init != 0) {
    WLOG_ERROR(kComponent, "Init error %d\n", init);
    return nullptr;
  }
  const int32_t sized = calls.get_diff_bitmap(handle, nullptr, size);
  if (sized != CBTLIB_SIZE_ONLY) {
    WLOG_ERROR(kComponent, "GetDiffBitmap for size error %d\n", sized);
    calls.free_handle(handle);
    return nullptr;
  }
  return handle;
}

}  // namespace

int streamChangedBlocks(const std::string& volume, const std::string& base_snapshot_id,
                        const std::string& new_snapshot_id, const BitmapPieceSink& sink,
                        uint64_t* byte_count, const TrackerCalls& calls) {
  uint64_t size = 0;
  TrackerHandle* handle = openTracker(volume, withoutBraces(base_snapshot_id),
                                      withoutBraces(new_snapshot_id), calls, &size);
  if (handle == nullptr) return -1;
  // A map smaller than a piece gets a buffer of its own size; a size of 0 gives an empty buffer,
  // the loop never runs and the result is 0.
  std::vector<uint8_t> piece(static_cast<size_t>(std::min(size, kPieceBytes)));
  int result = 0;
  for (uint64_t at = 0; at < size && result == 0;) {
    // Asks for the smaller of the buffer and the bytes still owed: a 2.5 MiB map is read as 1 MiB,
    // 1 MiB, then 0.5 MiB.
    uint64_t got = std::min<uint64_t>(piece.size(), size - at);
    const int32_t filled = calls.get_diff_bitmap_range(handle, at, piece.data(), &got);
    // A reply of zero bytes counts as a failure, so the loop cannot spin without advancing.
    if (filled != CBTLIB_OK || got == 0) {
      WLOG_ERROR(kComponent, "GetDiffBitmap error %d\n", filled);
      result = -1;
      break;
    }
    sink(piece.data(), static_cast<size_t>(got));
    at += got;
  }
  calls.free_handle(handle);
  *byte_count = size;
  return result;
}
