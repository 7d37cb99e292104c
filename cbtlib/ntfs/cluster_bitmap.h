#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace ntfsparsercore {

class NtfsVolume;
namespace io {
class NtfsFile;
}

// The volume's cluster allocation bitmap ($Bitmap): bit i (byte i / 8, mask 1 << (i % 8)) is set
// when cluster i is in use. Its whole data, as stored; nothing when it cannot be read whole, or
// when its size is too small for the volume's clusters or far larger than they need.
std::optional<std::vector<unsigned char>> readClusterBitmap(const NtfsVolume& volume);

// The same bitmap opened for reading in pieces, so that the bitmap of a large volume need not be
// held whole; null when it cannot be opened or its size does not fit the volume as above.
std::shared_ptr<io::NtfsFile> openClusterBitmap(const NtfsVolume& volume);

}  // namespace ntfsparsercore
