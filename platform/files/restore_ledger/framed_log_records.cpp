#include "platform/files/restore_ledger/framed_log_records.h"

#include <cstdint>

#include "common/base/crc32c.h"
#include "platform/files/restore_ledger/framed_log_format.h"

namespace platform {
namespace {

constexpr int kBitsPerByte = 8;
constexpr uint32_t kByteMask = 0xFF;
// From where a frame of any length can be judged without the bytes that follow.
constexpr size_t kLookahead = framed_log::kHeaderBytes + framed_log::kMaxRecordBytes;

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
  if (bytes.size() - at < framed_log::kHeaderBytes) return Frame::kShort;
  const char* header = bytes.data() + at;
  *length = GetUint32(header + framed_log::kLengthOffset);
  if (*length > framed_log::kMaxRecordBytes) return Frame::kDamaged;
  if (bytes.size() - at - framed_log::kHeaderBytes < *length) return Frame::kShort;
  const uint32_t sum = ChecksumOf(header + framed_log::kLengthOffset, header + framed_log::kHeaderBytes, *length);
  return sum == GetUint32(header + framed_log::kChecksumOffset) ? Frame::kWhole : Frame::kDamaged;
}

// The first whole record after `at`; npos when none follows.
size_t NextWholeFrame(const std::string& bytes, size_t at) {
  uint32_t length = 0;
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
  FramedReader reader;
  reader.feed(bytes.data(), bytes.size());
  return reader.finish();
}

void FramedReader::feed(const char* data, size_t size) {
  pending_.append(data, size);
  settle(false);
}

FramedRead FramedReader::finish() {
  settle(true);
  FramedRead read;
  read.records.swap(read_.records);
  read.damaged.swap(read_.damaged);
  read.torn = read_.torn;
  return read;
}

void FramedReader::settle(bool at_end) {
  size_t at = 0;
  while (at < pending_.size() && (at_end || pending_.size() - at >= kLookahead)) {
    uint32_t length = 0;
    const Frame frame = FrameAt(pending_, at, &length);
    if (frame == Frame::kWhole) {
      read_.records.emplace_back(pending_, at + framed_log::kHeaderBytes, length);
      at += framed_log::kHeaderBytes + length;
      skipping_ = false;
      continue;
    }
    // Only a frame that nothing whole follows can be the end of the log.
    if (frame == Frame::kShort && !skipping_ && NextWholeFrame(pending_, at) == std::string::npos) {
      endOfLog(at);
      at = pending_.size();
      break;
    }
    if (!skipping_) read_.damaged.push_back(base_ + at);
    skipping_ = true;
    ++at;
  }
  pending_.erase(0, at);
  base_ += at;
}

void FramedReader::endOfLog(size_t at) {
  const size_t left = pending_.size() - at;
  // Fewer bytes than a header: only a write cut short leaves them, and it never counted.
  if (left < framed_log::kHeaderBytes) {
    read_.torn = base_ + at;
    return;
  }
  // A length that runs past the end is a write cut short or a damaged length: which one, the
  // bytes cannot always tell, so it is named as damage and never cut off unseen. Where the
  // checksum holds for the bytes up to the end, only the length was damaged: the record is whole.
  read_.damaged.push_back(base_ + at);
  char length[sizeof(uint32_t)];
  const size_t payload = left - framed_log::kHeaderBytes;
  PutUint32(static_cast<uint32_t>(payload), length);
  const char* header = pending_.data() + at;
  if (payload <= framed_log::kMaxRecordBytes &&
      ChecksumOf(length, header + framed_log::kHeaderBytes, payload) == GetUint32(header + framed_log::kChecksumOffset)) {
    read_.records.emplace_back(pending_, at + framed_log::kHeaderBytes, payload);
  }
}

}  // namespace platform
