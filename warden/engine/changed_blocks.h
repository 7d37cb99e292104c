#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "cbtlib/api/cbtlib.h"

// The changed-block map of a volume: the 4096-byte blocks that changed between two of its
// shadow copies, from libcbtlib.so (bound when the service loads). Bit k (bit k mod 8 of byte
// k / 8) covers volume bytes [k * 4096, (k + 1) * 4096); set means changed.

constexpr uint64_t kChangedBlockSize = 4096;

// The tracker calls the map makes; the library's own by default.
struct TrackerCalls {
  int32_t (*init)(TrackerHandle**, const char*, const char*, const char*, uint64_t, int32_t) = Init;
  int32_t (*get_diff_bitmap)(TrackerHandle*, void*, uint64_t*) = GetDiffBitmap;
  int32_t (*get_diff_bitmap_range)(TrackerHandle*, uint64_t, void*, uint64_t*) =
      GetDiffBitmapRange;
  void (*free_handle)(TrackerHandle*) = FreeHandle;
};

// Takes a map's bytes in order, one piece at a time.
using BitmapPieceSink = std::function<void(const uint8_t* bytes, size_t count)>;

// Asks the tracker for the map between two snapshots of `volume` (identifiers with or without
// braces: they reach Init without) and hands it to `sink` in pieces of at most 1 MiB, so that
// the map of a volume of many terabytes is never held whole by the reader. *byte_count is the
// map's size. 0, or -1 after a failure logged under "morvek_cbt_context" (Init's result, the
// size query's, a piece's); the handle is freed whatever happened.
int streamChangedBlocks(const std::string& volume, const std::string& base_snapshot_id,
                        const std::string& new_snapshot_id, const BitmapPieceSink& sink,
                        uint64_t* byte_count, const TrackerCalls& calls = TrackerCalls());
