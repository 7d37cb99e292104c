#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "cbtlib/api/cbtlib.h"
#include "warden/engine/bitmap_context.h"

// The three tracker calls the changed-block map makes; the library's own by default.
struct TrackerCalls {
  int32_t (*init)(TrackerHandle**, const char*, const char*, const char*, uint64_t, int32_t) = Init;
  int32_t (*get_diff_bitmap)(TrackerHandle*, void*, uint64_t*) = GetDiffBitmap;
  int32_t (*get_diff_bitmap_range)(TrackerHandle*, uint64_t, void*, uint64_t*) =
      GetDiffBitmapRange;
  void (*free_handle)(TrackerHandle*) = FreeHandle;
};

// The 4096-byte blocks of a volume that changed between two of its shadow copies, from
// libcbtlib.so (bound when the service loads).
struct ChangedBlockContext : BitmapContext {
  static constexpr uint64_t kBlockSize = 4096;

  std::string m_volume;
  std::string m_base_snapshot_id;  // without braces
  std::string m_new_snapshot_id;

  // Fills the map between the snapshots (identifiers with or without braces). 0, or -1.
  int load(const std::string& volume, const std::string& base_snapshot_id,
           const std::string& new_snapshot_id, const TrackerCalls& calls = TrackerCalls());
};

// Takes a map's bytes in order, one piece at a time.
using BitmapPieceSink = std::function<void(const uint8_t* bytes, size_t count)>;

// What ChangedBlockContext::load does (the same log lines and tracker calls), with the map
// handed to `sink` in pieces of at most 1 MiB instead of kept: the map of a volume of many
// terabytes is never held whole. *byte_count is the map's size. 0, or -1.
int streamChangedBlocks(const std::string& volume, const std::string& base_snapshot_id,
                        const std::string& new_snapshot_id, const BitmapPieceSink& sink,
                        uint64_t* byte_count, const TrackerCalls& calls = TrackerCalls());
