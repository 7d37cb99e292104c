#pragma once

#include <cstddef>
#include <cstdint>

// Finds where one encoded value ends while its bytes arrive piece by piece, without decoding
// it: only tags and length fields are read (layout in wire_format.h), and each byte is looked
// at once however many calls it takes. A reader of many slow peers asks it whether a message
// is whole before it hands the bytes to PStream, which still judges the content.
//
//   MessageScanner scanner(limits.max_depth);
//   buffer += received;
//   if (scanner.scan(buffer.data(), buffer.size()) == MessageScanner::kComplete) ...
//
// One scanner per message; not thread-safe.
class MessageScanner {
 public:
  enum Result {
    kNeedMore,   // the bytes so far are the start of a message
    kComplete,   // a whole message is there: its first messageBytes() bytes
    kMalformed,  // no message starts like this (unknown tag, stray end, too deep)
  };

  explicit MessageScanner(uint32_t max_depth);

  // `data` holds every byte received so far: what earlier calls saw, and maybe more.
  Result scan(const uint8_t* data, size_t size);
  Result scan(const char* data, size_t size) {
    return scan(reinterpret_cast<const uint8_t*>(data), size);
  }

  // After kComplete the length of the message; after kNeedMore the least length it can have
  // (saturating at UINT64_MAX), so a reader can refuse a message that will not fit.
  uint64_t messageBytes() const { return needed_; }

 private:
  // Steps over the value or end mark at pos_ when all of it is there; false when it is not
  // (needed_ then says how far the bytes must reach).
  bool step(const uint8_t* data, size_t size);
  bool stepScalar(size_t size, unsigned header, uint64_t body);

  uint32_t max_depth_;
  uint32_t depth_ = 0;
  uint64_t pos_ = 0;
  uint64_t needed_ = 0;
  Result state_ = kNeedMore;
};
