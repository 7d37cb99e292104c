#pragma once

#include <chrono>
#include <cstdint>

#include "common/stream/wire_port.h"

// The port of an answer that carries file data: the whole exchange keeps one deadline on the
// channel, the floor from the port's making, moved out by each file region's length at the
// slowest pace a download may keep, so a peer that drips the file cannot hold the caller.
class DownloadDeadlinePort : public ChannelPort {
 public:
  // The slowest pace, in bytes a second, at which a file region is still waited for.
  static constexpr uint64_t kSlowestBytesPerSecond = 64 * 1024;

  DownloadDeadlinePort(Channel& channel, uint32_t floor_seconds);

  int Recvfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter, uint64_t& got) override;
  int RecvfileFallback(int fd, uint64_t offset, uint64_t length, Reporter* reporter) override;

 private:
  // Moves the channel's deadline out by the time `length` bytes take at the slowest pace.
  void allowFor(uint64_t length);

  Channel& channel_;
  std::chrono::steady_clock::time_point end_;
};
