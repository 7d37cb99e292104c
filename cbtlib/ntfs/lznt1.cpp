/*
 * Decodes LZNT1-compressed units. decompressUnit zeroes the output and gives each successive chunk
 * its own 4096-byte slot, calling decompressChunk for each. decompressChunk reads the chunk
 * header, copies stored chunks and passes compressed ones to decodeCompressed. decodeCompressed
 * expands literals and back-references, using splitShift to divide each token. Each step checks
 * input and output bounds and reports failure rather than going past them.
 */
#include "cbtlib/ntfs/lznt1.h"

#include <algorithm>
#include <cstring>

#include "cbtlib/ntfs/byte_order.h"
#include "cbtlib/ntfs/layout/lznt1.h"

namespace ntfsparsercore {

namespace lz = layout::lznt1;

namespace {

// How many bits of a token go to the length shrink as the output position grows: k is the
// number of times (position - 1) halves before it drops below 16.
unsigned splitShift(size_t position) {
  unsigned k = 0;
  // Positions 1 to 16 give k = 0. Position 100 halves through 99, 49, 24, giving k = 3. Position
  // 4096 gives k = 8.
  for (size_t i = position - 1; i >= lz::kSplitThreshold; i >>= 1) {
    ++k;
  }
  return k;
}

bool decodeCompressed(const unsigned char* data, size_t size, unsigned char* out, size_t capacity,
                      size_t* produced) {
  size_t in = 0;
  size_t pos = 0;
  while (in < size) {
    const uint8_t flags = data[in++];
    // Ending the group when the input runs out lets the final group hold fewer than eight tokens.
    for (unsigned bit = 0; bit < lz::kTokensPerGroup && in < size; ++bit) {
      if ((flags & (1u << bit)) == 0) {
        if (pos >= capacity) {
          return false;
        }
        out[pos++] = data[in++];
        continue;
      }
      // A back-reference needs earlier output; the pos == 0 check also keeps splitShift from being
      // called with 0.
      if (size - in < lz::kTokenSize || pos == 0) {
        return false;
      }
      const uint16_t token = loadLe16(data + in);
      in += lz::kTokenSize;
      const unsigned k = splitShift(pos);
      // At pos 100 (k = 3) the displacement is the top 7 bits plus 1, and the length is the low 9
      // bits plus 3.
      const size_t displacement = (static_cast<size_t>(token) >> (lz::kTokenBits - k)) + 1;
      const size_t length = (token & (lz::kTokenLengthMask >> k)) + lz::kMinMatchLength;
      // Positions are counted within this chunk, so a reference can never reach into an earlier
      // chunk.
      if (displacement > pos || length > capacity - pos) {
        return false;
      }
      // Byte by byte: an overlapping reference repeats what it has just written.
      for (size_t i = 0; i < length; ++i, ++pos) {
        out[pos] = out[pos - displacement];
      }
    }
  }
  *produced = pos;
  return true;
}

}  // namespace

Lznt1Chunk decompressChunk(const unsigned char* input, size_t inputSize, unsigned char* output,
                           size_t outputCapacity) {
  Lznt1Chunk chunk;
  if (input == nullptr || inputSize < lz::kChunkHeaderSize) {
    return chunk;
  }
  const uint16_t header = loadLe16(input);
  if (header == 0) {
    chunk.ok = true;
    chunk.end = true;
    chunk.consumed = lz::kChunkHeaderSize;
    return chunk;
  }
  // The header stores the length minus 1, so 0x0FFF means 4096 data bytes.
  const size_t dataSize = static_cast<size_t>(header & lz::kChunkSizeMask) + 1;
  // inputSize is at least 2 here, so the subtraction cannot wrap.
  if (inputSize - lz::kChunkHeaderSize < dataSize) {
    return chunk;
  }
  const unsigned char* data = input + lz::kChunkHeaderSize;
  const size_t capacity = std::min(outputCapacity, lz::kChunkOutputSize);
  if ((header & lz::kChunkCompressedFlag) == 0) {
    if (dataSize > capacity) {
      return chunk;
    }
    std::memcpy(output, data, dataSize);
    chunk.produced = dataSize;
  } else if (!decodeCompressed(data, dataSize, output, capacity, &chunk.produced)) {
    return chunk;
  }
  chunk.ok = true;
  chunk.consumed = lz::kChunkHeaderSize + dataSize;
  return chunk;
}

bool decompressUnit(const unsigned char* input, size_t inputSize, unsigned char* output,
                    size_t outputSize) {
  std::memset(output, 0, outputSize);
  size_t in = 0;
  // Decoding stops when the output is full or fewer than 2 input bytes remain; the rest stays
  // zero.
  for (size_t out = 0; out < outputSize && inputSize - in >= lz::kChunkHeaderSize;
       out += lz::kChunkOutputSize) {
    // The last slot is shorter when outputSize is not a multiple of 4096.
    const size_t capacity = std::min(lz::kChunkOutputSize, outputSize - out);
    const Lznt1Chunk chunk = decompressChunk(input + in, inputSize - in, output + out, capacity);
    if (!chunk.ok) {
      // Clears whatever partial output the damaged chunk left; slots of earlier chunks keep their
      // data.
      std::memset(output + out, 0, capacity);
      return false;
    }
    if (chunk.end) {
      break;
    }
    in += chunk.consumed;
  }
  return true;
}

}  // namespace ntfsparsercore
