#include "warden/connection/download_deadline_port.h"

#include <algorithm>

DownloadDeadlinePort::DownloadDeadlinePort(Channel& channel, uint32_t floor_seconds)
    : ChannelPort(channel), channel_(channel),
      end_(std::chrono::steady_clock::now() + std::chrono::seconds(floor_seconds)) {
  channel_.SetDeadline(floor_seconds);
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
  const uint64_t seconds = (length + kSlowestBytesPerSecond - 1) / kSlowestBytesPerSecond;
  end_ += std::chrono::seconds(seconds);
  const auto left = std::chrono::ceil<std::chrono::seconds>(end_ - std::chrono::steady_clock::now());
  // A deadline of 0 would clear it: one that has passed stays at its least.
  channel_.SetDeadline(static_cast<uint32_t>(std::clamp<int64_t>(left.count(), 1, UINT32_MAX)));
}
