#pragma once

#include <cstddef>
#include <cstdint>

// Multi-sector structures (MFT records "FILE", index blocks "INDX") begin with
//   offset 0, 4 bytes  magic
//   offset 4, 2 bytes  update sequence array offset
//   offset 6, 2 bytes  update sequence count (the sequence number itself included)
// The last two bytes of every 512-byte stride hold the sequence number on disk; the real bytes
// are kept in the array after it, two per stride. The stride is 512 bytes whatever the sector
// size of the device (a 4096-byte record on a 4096-byte-sector volume still has 9 entries).
namespace ntfsparsercore {
namespace layout {
namespace multisector {

constexpr size_t kMagicOffset = 0;
constexpr size_t kUsaOffsetOffset = 4;
constexpr size_t kUsaCountOffset = 6;
constexpr size_t kPrologueSize = 8;
constexpr uint32_t kStride = 512;
constexpr size_t kFixupWidth = 2;

// Magic values as the little-endian 32-bit number of their four ASCII bytes.
constexpr uint32_t kMagicFile = 0x454C4946;  // "FILE"
constexpr uint32_t kMagicIndx = 0x58444E49;  // "INDX"

}  // namespace multisector
}  // namespace layout
}  // namespace ntfsparsercore
