/*
 * Implements MessageScanner as a resumable walk over tags. scan calls step for each value or end
 * mark at pos_; step reads only tags and length fields, moves pos_ past whole items, and tracks
 * open groups in depth_. pos_, depth_ and state_ persist between calls, so each call continues
 * where the last one stopped. kComplete and kMalformed are final.
 */
#include "common/stream/message_scanner.h"

#include <limits>

#include "common/stream/wire_format.h"

namespace {

constexpr uint64_t kNoEnd = std::numeric_limits<uint64_t>::max();

// Keeps offsets from wrapping: a huge announced length makes needed_ UINT64_MAX rather than a
// small wrapped value that would pass the size check.
uint64_t addSaturating(uint64_t a, uint64_t b) { return a > kNoEnd - b ? kNoEnd : a + b; }

// The big-endian number of `width` bytes at `p`.
uint64_t readBigEndian(const uint8_t* p, unsigned width) {
  uint64_t value = 0;
  for (unsigned i = 0; i < width; ++i) value = (value << 8) | p[i];
  return value;
}

}  // namespace

MessageScanner::MessageScanner(uint32_t max_depth) : max_depth_(max_depth) {}

MessageScanner::Result MessageScanner::scan(const uint8_t* data, size_t size) {
  while (state_ == kNeedMore) {
    // Before each item only its tag is required, so if the buffer ends exactly at pos_,
    // messageBytes() reports pos_ + 1.
    needed_ = addSaturating(pos_, 1);
    if (size < needed_) return kNeedMore;
    if (!step(data, size)) break;
    // The message ends once a top-level item is fully stepped over: a bare scalar completes at
    // once, and a group completes only when its end mark brings depth_ back to 0.
    if (state_ == kNeedMore && depth_ == 0) {
      state_ = kComplete;
      needed_ = pos_;
    }
  }
  return state_;
}

bool MessageScanner::stepScalar(size_t size, unsigned header, uint64_t body) {
  needed_ = addSaturating(addSaturating(pos_, header), body);
  if (size < needed_) return false;
  // The body is skipped without being read. For example, an integer of width 4 at pos_ 10 needs 10
  // + 2 + 4 = 16 bytes and moves pos_ to 16.
  pos_ = needed_;
  return true;
}

bool MessageScanner::step(const uint8_t* data, size_t size) {
  const uint8_t tag = data[pos_];
  // Fixed headers first: a length field must be there before the body it announces.
  auto header = [&](unsigned bytes) {
    needed_ = addSaturating(pos_, 1 + bytes);
    return size >= needed_;
  };
  switch (tag) {
    case wire::kTagNull:
      if (!header(1)) return false;
      if (data[pos_ + 1] != wire::kNullBody) break;
      pos_ += 2;
      return true;
    case wire::kTagInteger: {
      if (!header(1)) return false;
      const unsigned width = data[pos_ + 1];
      if (width > wire::kMaxIntegerWidth) break;
      return stepScalar(size, 2, width);
    }
    case wire::kTagString:
      if (!header(wire::kStringLengthBytes)) return false;
      return stepScalar(size, 1 + wire::kStringLengthBytes,
                        readBigEndian(data + pos_ + 1, wire::kStringLengthBytes));
    case wire::kTagBuffer:
      if (!header(wire::kBufferLengthBytes)) return false;
      return stepScalar(size, 1 + wire::kBufferLengthBytes,
                        readBigEndian(data + pos_ + 1, wire::kBufferLengthBytes));
    case wire::kTagBinary:
      if (!header(wire::kBinaryLengthBytes)) return false;
      return stepScalar(size, 1 + wire::kBinaryLengthBytes,
                        readBigEndian(data + pos_ + 1, wire::kBinaryLengthBytes));
    case wire::kTagArray:
    case wire::kTagMap:
    case wire::kTagBinaryEx:
      // Groups open at their tag and close at kTagEnd; the depth check marks nesting past
      // max_depth_ malformed before any deeper byte arrives.
      if (depth_ >= max_depth_) break;
      ++depth_;
      ++pos_;
      return true;
    case wire::kTagEnd:
      if (depth_ == 0) break;
      --depth_;
      ++pos_;
      return true;
    default:
      break;
  }
  state_ = kMalformed;
  return false;
}
