#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "warden/engine/volume_bitmap_device.h"

// A volume bitmap: bit k (bit k mod 8 of byte k / 8) covers volume bytes
// [k * m_granularity, (k + 1) * m_granularity); set means used, or changed. A map may be
// shorter than the volume: a query past its end counts as set. Owned by one thread at a time.
struct BitmapContext {
  std::vector<uint8_t> m_bits;
  uint64_t m_granularity = 0;

  // True when any bit covering [offset, offset + length) is set, or the range reaches past the
  // map (logged), or the map has no granularity yet.
  bool checkBlock(uint64_t offset, uint64_t length) const;
  // Rebuilds the map at `granularity` bytes per bit; a new bit is set when any old bit it
  // covers is, or when it lies past the old map. A granularity of 0 changes nothing.
  void regranulate(uint64_t granularity);
};

// The clusters the file system of a volume has allocated.
struct UsedBlockContext : BitmapContext {
  std::string m_path;  // the volume device that was read

  // Fills the map from the allocation bitmap of the volume at `path` (a snapshot's device
  // path); the granularity is the cluster size. 0, or -1 (the map then holds what was read).
  int load(const std::string& path);
};

// Opens the devices that UsedBlockContext::load reads (tests pass their own).
using VolumeBitmapOpener =
    std::unique_ptr<VolumeBitmapDevice> (*)(const std::string& path, uint32_t* error);

// UsedBlockContext::load with the devices `open` gives.
int loadUsedBlocks(UsedBlockContext& context, const std::string& path, VolumeBitmapOpener open);

// What UsedBlockContext::load does (the same calls and log lines), with the map handed to
// `sink` in the pieces the device gives (at most 1 MiB) instead of kept: the map of a volume of
// many terabytes is never held whole. *granularity is the cluster size. 0, or -1.
int streamUsedBlocks(const std::string& path, VolumeBitmapOpener open,
                     const std::function<void(const uint8_t* bytes, size_t count)>& sink,
                     uint64_t* granularity);
