#pragma once

#include <cstddef>
#include <cstdint>

// LZNT1 decompression of NTFS compression units.
namespace ntfsparsercore {

struct Lznt1Chunk {
  bool ok = false;       // false: the chunk is damaged or truncated
  bool end = false;      // the end-of-unit marker (a zero header)
  size_t consumed = 0;   // input bytes, header included
  size_t produced = 0;   // output bytes
};

// Decodes one chunk from `input` (the `inputSize` bytes left in the unit) into `output`, which
// has room for `outputCapacity` bytes (at most one chunk's 4096). Never reads past the input or
// the chunk, never writes past the capacity; a back-reference before the chunk's first output
// byte, or output beyond the capacity, makes the chunk damaged.
Lznt1Chunk decompressChunk(const unsigned char* input, size_t inputSize, unsigned char* output,
                           size_t outputCapacity);

// Decodes a whole unit: chunk k goes to output[k * 4096]; `output` (outputSize bytes) is zeroed
// first, so a chunk that decodes short is padded with zeros and everything after the end marker
// reads as zeros, as NTFS does. Chunks beyond outputSize are not decoded. False when a chunk is
// damaged; the output then holds only zeros and the chunks before it.
bool decompressUnit(const unsigned char* input, size_t inputSize, unsigned char* output,
                    size_t outputSize);

}  // namespace ntfsparsercore
