#pragma once

#include <cstddef>
#include <cstdint>

// LZNT1 as NTFS stores compressed units: a sequence of chunks, each with a 2-byte header:
//   bits 0-11  chunk data length - 1 (header excluded)
//   bit 15     compressed; clear: the data is stored as is
// A header of 0 ends the unit. A compressed chunk is groups of one flag byte and up to eight
// tokens (flag bits from the least significant): 0 a literal byte, 1 a 2-byte back-reference
// whose split between displacement and length depends on the chunk's output position.
// Every chunk stands for 4096 bytes of output; one that decodes short is padded with zeros.
namespace ntfsparsercore {
namespace layout {
namespace lznt1 {

constexpr size_t kChunkHeaderSize = 2;
constexpr uint16_t kChunkSizeMask = 0x0FFF;
constexpr uint16_t kChunkCompressedFlag = 0x8000;
constexpr size_t kChunkOutputSize = 4096;
constexpr size_t kTokenSize = 2;
constexpr unsigned kTokensPerGroup = 8;
constexpr unsigned kTokenBits = 12;
constexpr uint16_t kTokenLengthMask = 0x0FFF;
constexpr size_t kMinMatchLength = 3;
constexpr size_t kSplitThreshold = 16;

// Compression units we decode: 2^unit clusters, the unit at most this many bytes.
constexpr unsigned kMaxCompressionUnit = 16;
constexpr uint64_t kMaxUnitSize = 1ull << 20;

}  // namespace lznt1
}  // namespace layout
}  // namespace ntfsparsercore
