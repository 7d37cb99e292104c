#pragma once

#include <optional>
#include <vector>

namespace ntfsparsercore {

class NtfsVolume;

// The volume's cluster allocation bitmap ($Bitmap): bit i (byte i / 8, mask 1 << (i % 8)) is set
// when cluster i is in use. Its whole data, as stored; nothing when it cannot be read whole, or
// when its size is too small for the volume's clusters or far larger than they need.
std::optional<std::vector<unsigned char>> readClusterBitmap(const NtfsVolume& volume);

}  // namespace ntfsparsercore
