/*
 * Builds and reads the segmented bitmap. The builder gathers bytes in segment_ until it holds
 * kSegmentBytes. pushSegment then records that segment as kClear, as kFull, or as an index into
 * mixed_, where its bytes are copied. Whole clear or full segments given in bulk skip segment_
 * entirely. Bit-level input goes through fillBits, which assembles a partly filled byte in
 * partial_ before handing it on as a byte. finish pads and cuts to the requested size and resets
 * the builder. find walks the segments, jumping over uniform ones and over whole bytes that cannot
 * hold the wanted bit.
 */
#include "warden/engine/compact_bitmap.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint64_t kBitsPerByte = 8;
// 32768 bits per segment: 4096 bytes times 8.
constexpr uint64_t kSegmentBits = CompactBitmap::kSegmentBytes * kBitsPerByte;
constexpr uint64_t kSegmentBytes = CompactBitmap::kSegmentBytes;

bool allEqual(const uint8_t* bytes, size_t count, uint8_t value) {
  for (size_t i = 0; i < count; ++i) {
    if (bytes[i] != value) return false;
  }
  return true;
}

}  // namespace

void CompactBitmapBuilder::pushSegment() {
  const size_t count = segment_.size();
  if (allEqual(segment_.data(), count, 0)) {
    map_.segments_.push_back(CompactBitmap::kClear);
  } else if (allEqual(segment_.data(), count, 0xff)) {
    map_.segments_.push_back(CompactBitmap::kFull);
  } else {
    // The index is mixed_'s length in segments before the copy, so the first mixed segment gets 0
    // and the next 1.
    map_.segments_.push_back(static_cast<uint32_t>(map_.mixed_.size() / kSegmentBytes));
    // A short last segment from finish is zero-padded, so every mixed entry holds exactly
    // kSegmentBytes; bytes_ still grows only by the bytes given.
    segment_.resize(kSegmentBytes, 0);
    map_.mixed_.insert(map_.mixed_.end(), segment_.begin(), segment_.end());
  }
  map_.bytes_ += count;
  segment_.clear();
}

void CompactBitmapBuilder::pushBytes(uint8_t value, uint64_t count) {
  while (count > 0) {
    if (segment_.empty() && count >= kSegmentBytes && (value == 0 || value == 0xff)) {
      // Whole segments of one value need no bytes.
      const uint64_t whole = count / kSegmentBytes;
      map_.segments_.insert(map_.segments_.end(), static_cast<size_t>(whole),
                            value == 0 ? CompactBitmap::kClear : CompactBitmap::kFull);
      map_.bytes_ += whole * kSegmentBytes;
      count -= whole * kSegmentBytes;
      continue;
    }
    const uint64_t take = std::min<uint64_t>(count, kSegmentBytes - segment_.size());
    segment_.insert(segment_.end(), static_cast<size_t>(take), value);
    count -= take;
    if (segment_.size() == kSegmentBytes) pushSegment();
  }
}

void CompactBitmapBuilder::appendBytes(const uint8_t* bytes, size_t count) {
  while (count > 0) {
    const size_t take = std::min<size_t>(count, kSegmentBytes - segment_.size());
    segment_.insert(segment_.end(), bytes, bytes + take);
    bytes += take;
    count -= take;
    if (segment_.size() == kSegmentBytes) pushSegment();
  }
  // Recomputes bits_ from the bytes held, so later bit-level input continues right after them.
  bits_ = (map_.bytes_ + segment_.size()) * kBitsPerByte;
}

void CompactBitmapBuilder::fillBits(uint64_t count, bool set) {
  // Completes a partly filled byte bit by bit first, so the bulk step starts on a byte boundary.
  // For example, bits_ = 13 and count 20 takes 3 bits here, then 2 whole bytes, then leaves 1 bit
  // in partial_.
  while (count > 0 && bits_ % kBitsPerByte != 0) {
    if (set) partial_ = static_cast<uint8_t>(partial_ | (1u << (bits_ % kBitsPerByte)));
    ++bits_;
    --count;
    if (bits_ % kBitsPerByte == 0) {
      pushBytes(partial_, 1);
      partial_ = 0;
    }
  }
  const uint64_t whole = count / kBitsPerByte;
  pushBytes(set ? 0xff : 0, whole);
  bits_ += whole * kBitsPerByte;
  // Leftover bits stay in partial_ until a later call or finish completes the byte.
  for (count -= whole * kBitsPerByte; count > 0; --count) {
    if (set) partial_ = static_cast<uint8_t>(partial_ | (1u << (bits_ % kBitsPerByte)));
    ++bits_;
  }
}

void CompactBitmapBuilder::appendRun(uint64_t first, uint64_t end) {
  // A run ending at or before the bits already given is ignored. An overlapping run is clipped to
  // start at bits_: with bits_ = 10, the run [4, 20) sets [10, 20).
  if (end <= first || end <= bits_) return;
  first = std::max(first, bits_);
  fillBits(first - bits_, false);
  fillBits(end - first, true);
}

CompactBitmap CompactBitmapBuilder::finish(uint64_t byte_count) {
  // Completes a partial byte with clear bits so that the byte count below includes it.
  if (bits_ % kBitsPerByte != 0) fillBits(kBitsPerByte - bits_ % kBitsPerByte, false);
  const uint64_t have = map_.bytes_ + segment_.size();
  if (have < byte_count) pushBytes(0, byte_count - have);
  if (!segment_.empty()) pushSegment();
  // Bytes given past the map's size are cut: whole segments dropped, a last one kept as given
  // (queries never reach past bitCount()).
  const uint64_t keep = (byte_count + kSegmentBytes - 1) / kSegmentBytes;
  if (map_.segments_.size() > keep) map_.segments_.resize(static_cast<size_t>(keep));
  map_.bytes_ = byte_count;
  CompactBitmap done = std::move(map_);
  *this = CompactBitmapBuilder();
  return done;
}

bool CompactBitmap::anySet(uint64_t first, uint64_t end) const {
  // An empty or reversed range gives false without a search.
  return first < end && find(first, true, end) < end;
}

uint64_t CompactBitmap::find(uint64_t from, bool set, uint64_t limit) const {
  const uint8_t skip = set ? 0 : 0xff;  // a byte without the bit looked for
  while (from < limit) {
    const uint64_t index = from / kSegmentBits;
    const uint32_t segment = segments_[static_cast<size_t>(index)];
    // Within this segment the search stops at limit when limit falls inside it.
    const uint64_t segment_end = std::min(limit, (index + 1) * kSegmentBits);
    if (segment == (set ? kFull : kClear)) return from;
    if (segment == (set ? kClear : kFull)) {
      from = segment_end;
      continue;
    }
    const uint8_t* bytes = mixed_.data() + static_cast<size_t>(segment) * kSegmentBytes;
    const uint64_t origin = index * kSegmentBits;
    while (from < segment_end) {
      const uint8_t byte = bytes[(from - origin) / kBitsPerByte];
      // A byte equal to skip holds none of the wanted bits, so an aligned position jumps 8 bits at
      // once; unaligned positions go bit by bit.
      if (from % kBitsPerByte == 0 && byte == skip) {
        from += kBitsPerByte;
        continue;
      }
      if (((byte >> (from % kBitsPerByte)) & 1) == (set ? 1 : 0)) return from;
      ++from;
    }
  }
  return limit;
}

size_t CompactBitmap::memoryBytes() const {
  // Counts capacity rather than size, so reserved but unused room is included.
  return segments_.capacity() * sizeof(uint32_t) + mixed_.capacity();
}
