/*
 * Parses framed log bytes without stopping at the first bad frame: each position is judged whole,
 * damaged or short. A damaged stretch is skipped by trying each later byte offset until a whole
 * frame checks out, and its start goes into `damaged`. Only a short frame that nothing whole
 * follows is taken as a torn tail, and its offset goes into `torn`. The frame layout and checksum
 * are the same as those FrameRecord writes.
 */
#include "platform/files/framed_log_records.h"

#include <cstdint>

#include "common/base/crc32c.h"
#include "platform/files/framed_log_format.h"

namespace platform {
namespace {

constexpr int kBitsPerByte = 8;
constexpr uint32_t kByteMask = 0xFF;

void PutUint32(uint32_t value, char* out) {
  for (size_t i = 0; i < sizeof(value); ++i) out[i] = static_cast<char>((value >> (kBitsPerByte * i)) & kByteMask);
}

uint32_t GetUint32(const char* in) {
  uint32_t value = 0;
  for (size_t i = 0; i < sizeof(value); ++i) {
    value |= static_cast<uint32_t>(static_cast<unsigned char>(in[i])) << (kBitsPerByte * i);
  }
  return value;
}

uint32_t ChecksumOf(const char* length, const char* payload, size_t size) {
  return Crc32c(payload, size, Crc32c(length, sizeof(uint32_t)));
}

enum class Frame { kWhole, kDamaged, kShort };

// What stands at `at`: a whole record (its payload length in *length), a damaged one, or one
// whose header or payload runs past the end.
Frame FrameAt(const std::string& bytes, size_t at, uint32_t* length) {
  // Callers keep `at` at or below the size, so the subtraction cannot wrap.
  if (bytes.size() - at < framed_log::kHeaderBytes) return Frame::kShort;
  const char* header = bytes.data() + at;
  *length = GetUint32(header + framed_log::kLengthOffset);
  // An over-long length counts as damage, not shortness, so a garbled length near the end is not
  // taken for a torn tail.
  if (*length > framed_log::kMaxRecordBytes) return Frame::kDamaged;
  if (bytes.size() - at - framed_log::kHeaderBytes < *length) return Frame::kShort;
  const uint32_t sum = ChecksumOf(header + framed_log::kLengthOffset, header + framed_log::kHeaderBytes, *length);
  return sum == GetUint32(header + framed_log::kChecksumOffset) ? Frame::kWhole : Frame::kDamaged;
}

// The first whole record after `at`; npos when none follows.
size_t NextWholeFrame(const std::string& bytes, size_t at) {
  uint32_t length = 0;
  // `at` is below the size here, so next starts at most at the end and the loop ends there.
  for (size_t next = at + 1; bytes.size() - next >= framed_log::kHeaderBytes; ++next) {
    if (FrameAt(bytes, next, &length) == Frame::kWhole) return next;
  }
  return std::string::npos;
}

}  // namespace

std::string FrameRecord(const std::string& payload) {
  std::string frame(framed_log::kHeaderBytes, '\0');
  PutUint32(static_cast<uint32_t>(payload.size()), &frame[framed_log::kLengthOffset]);
  PutUint32(ChecksumOf(&frame[framed_log::kLengthOffset], payload.data(), payload.size()),
            &frame[framed_log::kChecksumOffset]);
  return frame + payload;
}

FramedRead ReadFramedRecords(const std::string& bytes) {
  FramedRead read;
  size_t at = 0;
  while (at < bytes.size()) {
    uint32_t length = 0;
    const Frame frame = FrameAt(bytes, at, &length);
    if (frame == Frame::kWhole) {
      read.records.emplace_back(bytes, at + framed_log::kHeaderBytes, length);
      at += framed_log::kHeaderBytes + length;
      continue;
    }
    // Only a record that nothing whole follows can be the one a crash cut short.
    const size_t next = NextWholeFrame(bytes, at);
    // For example, a short frame at the very end sets torn to its offset, while a short frame with
    // a whole one after it is listed as damaged.
    if (frame == Frame::kShort && next == std::string::npos) {
      read.torn = at;
      break;
    }
    read.damaged.push_back(at);
    // Damage that nothing whole follows ends the read; torn is then not set.
    if (next == std::string::npos) break;
    at = next;
  }
  return read;
}

}  // namespace platform
