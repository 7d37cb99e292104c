/*
 * Implements BitMap's bit operations over its byte vector and its rescaling between granularities.
 * Whole-map operations go through combine, which applies an operation to 64-bit words copied in
 * and out with memcpy and finishes the remaining bytes one at a time. Rescaling uses a
 * table-driven spread when the source granularity is exactly two or four times the target and the
 * output is that many times larger. It copies bytes when the granularities are equal, and
 * otherwise walks the set bits and marks the target bits they overlap. Every map keeps at least
 * one byte.
 */
#include "cbtlib/core/bitmap.h"

#include "common/blocks/block_runs.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace trevincore {
namespace {

// mine[i] = op(mine[i], theirs[i]) for n bytes, eight at a time where it can (the bitmaps of a
// large volume run to megabytes); `theirs` may be null for an operation that ignores it.
template <typename Op>
void combine(unsigned char* mine, const unsigned char* theirs, size_t n, Op op) {
  size_t i = 0;
  // Testing n - i rather than i + 8 stays in range because i never passes n. For example, n = 20
  // handles words at 0 and 8, then bytes 16 to 19 one at a time.
  for (; n - i >= sizeof(uint64_t); i += sizeof(uint64_t)) {
    uint64_t a = 0;
    uint64_t b = 0;
    std::memcpy(&a, mine + i, sizeof(a));
    if (theirs != nullptr) std::memcpy(&b, theirs + i, sizeof(b));
    a = op(a, b);
    std::memcpy(mine + i, &a, sizeof(a));
  }
  for (; i < n; ++i) {
    // The operation sees each byte widened to 64 bits, and only the low byte of its result is
    // kept, which for NOT, AND and OR equals the bytewise result.
    mine[i] = static_cast<unsigned char>(op(mine[i], theirs != nullptr ? theirs[i] : 0));
  }
}

using blocks::kBitsPerByte;

// Each source bit spread over `Factor` target bits: the table maps a source byte to the
// `Factor` target bytes it becomes.
template <int Factor>
std::array<std::array<unsigned char, Factor>, 256> makeSpreadTable() {
  // For example, with Factor 2, byte 0x05 (bits 0 and 2) sets target bits 0, 1, 4 and 5, giving
  // the bytes 0x33 and 0x00.
  std::array<std::array<unsigned char, Factor>, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      if (((byte >> bit) & 1) == 0) {
        continue;
      }
      for (int k = 0; k < Factor; ++k) {
        const int target = bit * Factor + k;
        table[static_cast<size_t>(byte)][static_cast<size_t>(target / 8)] |=
            static_cast<unsigned char>(1u << (target % 8));
      }
    }
  }
  return table;
}

template <int Factor>
void spread(const std::vector<unsigned char>& source, unsigned char* target, uint64_t targetBytes) {
  // The table is built once per Factor, on the first call.
  static const auto table = makeSpreadTable<Factor>();
  // The count of source bytes whose Factor target bytes fit wholly in the output.
  const uint64_t whole = std::min<uint64_t>(source.size(), targetBytes / Factor);
  uint64_t i = 0;
  // A changed-block map is mostly clear: eight clear source bytes at a time become clear
  // target bytes without the table.
  for (; whole - i >= sizeof(uint64_t); i += sizeof(uint64_t)) {
    uint64_t word = 0;
    std::memcpy(&word, source.data() + i, sizeof(word));
    if (word == 0) {
      // Source byte k maps to target bytes starting at k × Factor, so eight clear source bytes
      // become 8 × Factor clear bytes.
      std::memset(target + i * Factor, 0, sizeof(word) * Factor);
      continue;
    }
    for (uint64_t k = i; k < i + sizeof(uint64_t); ++k) {
      std::memcpy(target + k * Factor, table[source[k]].data(), Factor);
    }
  }
  for (; i < whole; ++i) {
    std::memcpy(target + i * Factor, table[source[i]].data(), Factor);
  }
  // When the output ends partway through a source byte's expansion, only the leading target bytes
  // of that table entry are copied.
  if (whole < source.size() && whole * Factor < targetBytes) {
    std::memcpy(target + whole * Factor, table[source[whole]].data(),
                static_cast<size_t>(targetBytes - whole * Factor));
  }
}

}  // namespace

// A request for zero bytes still gets one byte, so data() always points at storage.
BitMap::BitMap(uint64_t byteCount) : bytes_(byteCount == 0 ? 1 : byteCount, 0) {}

uint64_t BitMap::BytesFor(uint64_t volumeSize, uint64_t granularity) {
  if (granularity == 0) {
    return 1;
  }
  // Blocks are rounded up, then bytes. For example, a 10,000-byte volume at 4096 bytes per bit has
  // 3 blocks and needs 1 byte, while 65 blocks need 9 bytes.
  const uint64_t bytes = blocks::BlocksIn(blocks::BlocksIn(volumeSize, granularity), kBitsPerByte);
  return bytes == 0 ? 1 : bytes;
}

bool BitMap::test(uint64_t bit) const {
  // A bit past the end reads as clear instead of indexing outside the vector.
  return bit < bitCount() && (bytes_[bit / kBitsPerByte] >> (bit % kBitsPerByte)) & 1;
}

void BitMap::set(uint64_t bit) {
  if (bit < bitCount()) {
    bytes_[bit / kBitsPerByte] |= static_cast<unsigned char>(1u << (bit % kBitsPerByte));
  }
}

void BitMap::setRange(uint64_t first, uint64_t end) {
  // The end is clamped to the map, so a range running past it sets only the bits that exist.
  blocks::SetBitRange(bytes_.data(), first, std::min(end, bitCount()));
}

void BitMap::clear(uint64_t bit) {
  if (bit < bitCount()) {
    bytes_[bit / kBitsPerByte] &= static_cast<unsigned char>(~(1u << (bit % kBitsPerByte)));
  }
}

void BitMap::clearFrom(uint64_t bit) { ClearFrom(bytes_.data(), bytes_.size(), bit); }

bool BitMap::any() const {
  for (unsigned char b : bytes_) {
    if (b != 0) {
      return true;
    }
  }
  return false;
}

void BitMap::copyTo(void* buffer) const { std::memcpy(buffer, bytes_.data(), bytes_.size()); }

void BitMap::invert() {
  // The second argument is ignored, so combine is given no other map.
  combine(bytes_.data(), nullptr, bytes_.size(), [](uint64_t mine, uint64_t) { return ~mine; });
}

void BitMap::assignAndNot(const BitMap& other) {
  combine(bytes_.data(), other.bytes_.data(), std::min(bytes_.size(), other.bytes_.size()),
          [](uint64_t mine, uint64_t theirs) { return theirs & ~mine; });
}

void BitMap::orWith(const BitMap& other) {
  combine(bytes_.data(), other.bytes_.data(), std::min(bytes_.size(), other.bytes_.size()),
          [](uint64_t mine, uint64_t theirs) { return mine | theirs; });
}

uint64_t BitMap::RescaledBytes(uint64_t sourceBytes, uint64_t from, uint64_t to) {
  if (from == 0 || to == 0) {
    return 0;
  }
  // The count of volume bytes the source covers. For example, 3 source bytes at 4096 rescaled to
  // 65536 cover 98304 bytes, which is 2 target bits and so 1 byte.
  const uint64_t total = sourceBytes * kBitsPerByte * from;
  const uint64_t targetBits = total / to + (total % to != 0 ? 1 : 0);
  const uint64_t bytes = targetBits / kBitsPerByte + (targetBits % kBitsPerByte != 0 ? 1 : 0);
  return bytes == 0 ? 1 : bytes;
}

void BitMap::ClearFrom(unsigned char* bytes, uint64_t byteCount, uint64_t bit) {
  // A starting bit at or past the end leaves every byte unchanged.
  if (bit >= byteCount * kBitsPerByte) {
    return;
  }
  const uint64_t byte = bit / kBitsPerByte;
  // The mask keeps the bits below `bit` in its byte. For example, bit 10 clears byte 1 with mask
  // 0x03, keeping bits 8 and 9, and then zeroes every later byte.
  bytes[byte] &= static_cast<unsigned char>((1u << (bit % kBitsPerByte)) - 1);
  std::memset(bytes + byte + 1, 0, static_cast<size_t>(byteCount - byte - 1));
}

std::shared_ptr<BitMap> BitMap::rescale(uint64_t from, uint64_t to) const {
  if (from == 0 || to == 0) {
    return nullptr;
  }
  auto target = std::make_shared<BitMap>(RescaledBytes(byteCount(), from, to));
  rescaleInto(from, to, target->data(), target->byteCount());
  return target;
}

void BitMap::rescaleInto(uint64_t from, uint64_t to, unsigned char* out, uint64_t outBytes) const {
  if (from == 0 || to == 0) {
    return;
  }
  // RescaledBytes(n, 2·to, to) is exactly 2n (and 4n at four times), so maps made by rescale
  // always take these fast paths.
  if (from == 2 * to && outBytes == bytes_.size() * 2) {
    spread<2>(bytes_, out, outBytes);
    return;
  }
  if (from == 4 * to && outBytes == bytes_.size() * 4) {
    spread<4>(bytes_, out, outBytes);
    return;
  }
  // The output is cleared first because the paths below only copy or OR bits into it.
  std::memset(out, 0, static_cast<size_t>(outBytes));
  if (from == to) {
    std::memcpy(out, bytes_.data(), static_cast<size_t>(std::min<uint64_t>(outBytes, bytes_.size())));
    return;
  }
  // Any other ratio: walk the set source bits (zero bytes are skipped whole) and set every
  // target bit whose bytes overlap the source bit's bytes.
  const uint64_t outBits = outBytes * kBitsPerByte;
  for (uint64_t i = 0; i < bytes_.size(); ++i) {
    if (bytes_[i] == 0) {
      continue;
    }
    for (uint64_t b = 0; b < kBitsPerByte; ++b) {
      if (((bytes_[i] >> b) & 1) == 0) {
        continue;
      }
      const uint64_t s = i * kBitsPerByte + b;
      // Source bit s covers bytes s·from to s·from + from − 1, and every target bit containing
      // either end or anything between is set. For example, from 3 and to 2, s = 1 covers bytes 3
      // to 5 and sets target bits 1 and 2.
      const uint64_t firstByte = s * from;
      const uint64_t lastByte = firstByte + from - 1;
      // The bound on outBits keeps a too-small output from being written past its end.
      for (uint64_t t = firstByte / to; t <= lastByte / to && t < outBits; ++t) {
        out[t / kBitsPerByte] |= static_cast<unsigned char>(1u << (t % kBitsPerByte));
      }
    }
  }
}

}  // namespace trevincore
