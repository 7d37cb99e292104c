#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "warden/engine/volume_bitmap_device.h"

// The used-block map of a volume: the clusters its file system has allocated, from the volume's
// allocation bitmap. Bit k (bit k mod 8 of byte k / 8) covers volume bytes [k * g, (k + 1) * g),
// g the cluster size; set means used.

// Opens the devices the map is read from (tests pass their own).
using VolumeBitmapOpener =
    std::unique_ptr<VolumeBitmapDevice> (*)(const std::string& path, uint32_t* error);

// Reads the allocation bitmap of the volume at `path` (a snapshot's device path) and hands it
// to `sink` in the pieces the device gives (at most 1 MiB), so that the map of a volume of many
// terabytes is never held whole by the reader. *granularity is the cluster size. 0, or -1 (the
// pieces handed on before the failure stay with the sink): a volume that cannot be opened says
// so on standard output ("Failed to open volume %d"), a failed call or a cluster geometry that
// cannot be had in the log (component "used_context").
int streamUsedBlocks(const std::string& path, VolumeBitmapOpener open,
                     const std::function<void(const uint8_t* bytes, size_t count)>& sink,
                     uint64_t* granularity);
