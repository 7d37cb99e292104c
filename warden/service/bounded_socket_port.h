#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "common/stream/wire_port.h"

// The stream encoding's view of one accepted loopback connection, with what a peer may cost
// the service bounded: reads stop at a byte budget, and every read and flush fails once the
// current deadline has passed, however slowly the bytes trickle in. Writes are kept in memory
// until FlushWrite. The loopback exchange carries no file regions and no digests: those
// operations fail (received regions are drained through Read by PStream::Discard).
//
// The descriptor must be non-blocking; it stays the caller's. One thread at a time.
class BoundedSocketPort : public WirePort {
 public:
  BoundedSocketPort(int fd, uint64_t max_read_bytes);

  // Reads and flushes fail from `timeout` after now on.
  void setTimeout(std::chrono::milliseconds timeout);
  // Why the last failure happened.
  bool overBudget() const { return over_budget_; }
  bool timedOut() const { return timed_out_; }

  int Read(char* buffer, uint64_t n) override;
  int Write(const char* data, uint64_t n) override;
  int FlushWrite() override;
  int Sendfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter) override;
  int Recvfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter,
               uint64_t& got) override;
  int RecvfileFallback(int fd, uint64_t offset, uint64_t length, Reporter* reporter) override;
  bool EnableHash(bool on, const std::string& algorithm) override;
  std::string GetHash() override { return std::string(); }

 private:
  static constexpr size_t kReadChunkBytes = 4096;

  // 0 when the socket is ready for `events` before the deadline, else ERR_IO.
  int waitReady(short events);
  // Refills the read buffer with one recv; 0 or ERR_IO.
  int fill();

  int fd_;
  uint64_t max_read_bytes_;
  uint64_t received_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  char in_[kReadChunkBytes];
  size_t in_pos_ = 0;
  size_t in_end_ = 0;
  std::string out_;
  bool over_budget_ = false;
  bool timed_out_ = false;
};
