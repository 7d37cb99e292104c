#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace trevincore {

// A bit array: bit i is bit (i mod 8) of byte i / 8, least significant bit first.
// Every access is bounds-checked: tests beyond the end give false, sets and clears are ignored.
// Held through shared pointers; not thread-safe.
class BitMap {
 public:
  // Zero-filled; a request for 0 bytes gives 1.
  explicit BitMap(uint64_t byteCount);

  // Bytes needed for one bit per `granularity` bytes of a volume of `volumeSize` bytes
  // (rounded up, so a partial last block keeps its bit; at least 1).
  static uint64_t BytesFor(uint64_t volumeSize, uint64_t granularity);

  uint64_t byteCount() const { return bytes_.size(); }
  uint64_t bitCount() const { return bytes_.size() * 8; }
  unsigned char* data() { return bytes_.data(); }
  const unsigned char* data() const { return bytes_.data(); }

  bool test(uint64_t bit) const;
  void set(uint64_t bit);
  // Sets bits [first, end); those past the map are dropped.
  void setRange(uint64_t first, uint64_t end);
  void clear(uint64_t bit);
  // Clears every bit from `bit` to the end.
  void clearFrom(uint64_t bit);
  bool any() const;

  void copyTo(void* buffer) const;
  void invert();
  // this[i] = other[i] AND NOT this[i], for the bytes both have.
  void assignAndNot(const BitMap& other);
  // this[i] |= other[i], for the bytes both have.
  void orWith(const BitMap& other);

  // The same map at another granularity (bytes per bit). A target bit is set when any source bit
  // whose bytes overlap the target bit's bytes is set. The target covers at least the bytes the
  // source covers: ceil(byteCount * 8 * from / to) bits, at least one byte.
  std::shared_ptr<BitMap> rescale(uint64_t from, uint64_t to) const;
  // The same, written to `out`, which must hold RescaledBytes(byteCount(), from, to) bytes.
  void rescaleInto(uint64_t from, uint64_t to, unsigned char* out, uint64_t outBytes) const;
  // Bytes of the map that rescale makes of one of `sourceBytes` bytes (0 for a zero granularity).
  static uint64_t RescaledBytes(uint64_t sourceBytes, uint64_t from, uint64_t to);
  // clearFrom over `byteCount` bytes that no BitMap owns.
  static void ClearFrom(unsigned char* bytes, uint64_t byteCount, uint64_t bit);
  // Keeps the first `byteCount` bytes (at least 1); bytes added are zero.
  void resize(uint64_t byteCount) { bytes_.resize(byteCount == 0 ? 1 : byteCount, 0); }

 private:
  std::vector<unsigned char> bytes_;
};

}  // namespace trevincore
