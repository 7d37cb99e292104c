#pragma once

#include <cstdint>

// Run list (mapping pairs) of a non-resident attribute: a header byte per run, low nibble = L,
// high nibble = O; then L bytes of cluster count (little-endian, unsigned) and O bytes of cluster
// offset relative to the previous run (little-endian, two's complement). O = 0 is a run without
// clusters (sparse). A header byte of 0 ends the list.
namespace ntfsparsercore {
namespace layout {
namespace runlist {

constexpr uint8_t kEnd = 0x00;
constexpr uint8_t kNibbleMask = 0x0F;
constexpr unsigned kNibbleShift = 4;
constexpr unsigned kMaxFieldBytes = 8;
constexpr unsigned kBitsPerByte = 8;

}  // namespace runlist
}  // namespace layout
}  // namespace ntfsparsercore
