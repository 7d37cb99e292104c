/*
 * Sets a download's channel deadline to a floor when the port is made. Each received file region
 * then moves that deadline out by the time all file bytes so far need at the slowest allowed pace.
 */
#include "warden/connection/download_deadline_port.h"

#include <algorithm>
#include <cstdint>
#include <limits>

DownloadDeadlinePort::DownloadDeadlinePort(Channel& channel, uint32_t floor_seconds)
    : ChannelPort(channel), channel_(channel),
      floor_end_(std::chrono::steady_clock::now() + std::chrono::seconds(floor_seconds)) {
  channel_.SetDeadline(floor_seconds);
}

uint64_t DownloadDeadlinePort::fileSeconds(uint64_t bytes) {
  // Rounds up: 100000 bytes at 65536 a second is 1 with a remainder, so 2 seconds.
  const uint64_t seconds = bytes / kSlowestBytesPerSecond + (bytes % kSlowestBytesPerSecond != 0 ? 1 : 0);
  return std::min(seconds, kLongestFileSeconds);
}

int DownloadDeadlinePort::Recvfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter, uint64_t& got) {
  allowFor(length);
  return ChannelPort::Recvfile(fd, offset, length, reporter, got);
}

int DownloadDeadlinePort::RecvfileFallback(int fd, uint64_t offset, uint64_t length, Reporter* reporter) {
  allowFor(length);
  return ChannelPort::RecvfileFallback(fd, offset, length, reporter);
}

void DownloadDeadlinePort::allowFor(uint64_t length) {
  // Saturates at the largest uint64_t instead of wrapping, so a huge length cannot shrink the
  // total.
  file_bytes_ = length > std::numeric_limits<uint64_t>::max() - file_bytes_ ? std::numeric_limits<uint64_t>::max()
                                                                           : file_bytes_ + length;
  const auto end = floor_end_ + std::chrono::seconds(fileSeconds(file_bytes_));
  // Rounded up to whole seconds, so a deadline 0.2 s away is set to 1 rather than counting as
  // passed.
  const auto left = std::chrono::ceil<std::chrono::seconds>(end - std::chrono::steady_clock::now());
  // One that has passed stays passed: set again from now, it would move out by a second at every
  // region a peer drips.
  if (left.count() <= 0) return;
  // Clamped to fit the uint32_t parameter.
  channel_.SetDeadline(static_cast<uint32_t>(std::min<int64_t>(left.count(), UINT32_MAX)));
}
