#pragma once

#include <chrono>
#include <cstdint>

#include "common/stream/wire_port.h"

// The port of an answer that carries file data: the whole exchange keeps one deadline on the
// channel, the floor from the port's making, moved out by the time the file regions' bytes so far
// take at the slowest pace a download may keep, at most kLongestFileSeconds. Counted on the
// bytes together, so many small regions add no more than one region of their summed length.
// A peer that drips the files cannot hold the caller.
class DownloadDeadlinePort : public ChannelPort {
 public:
  // The slowest pace, in bytes a second, at which a file region is still waited for.
  static constexpr uint64_t kSlowestBytesPerSecond = 64 * 1024;
  // The most the files may move the deadline out: an hour, a package of 225 MiB at that pace.
  static constexpr uint64_t kLongestFileSeconds = 3600;

  DownloadDeadlinePort(Channel& channel, uint32_t floor_seconds);

  // The seconds the files of `bytes` in all add to the floor: at the slowest pace, rounded up,
  // at most kLongestFileSeconds.
  static uint64_t fileSeconds(uint64_t bytes);

  int Recvfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter, uint64_t& got) override;
  int RecvfileFallback(int fd, uint64_t offset, uint64_t length, Reporter* reporter) override;

 private:
  // Counts `length` more file bytes and moves the channel's deadline to match.
  void allowFor(uint64_t length);

  Channel& channel_;
  const std::chrono::steady_clock::time_point floor_end_;
  uint64_t file_bytes_ = 0;  // of every region so far, saturating
};
