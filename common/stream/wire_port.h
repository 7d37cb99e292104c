#pragma once

#include <cstdint>
#include <string>

#include "common/channel/channel.h"

// What the stream encoding needs of a byte stream: exact reads, buffered writes, file
// regions to and from an open descriptor, and a running digest. ChannelPort puts it on a
// Channel, MemoryPort on bytes in memory (golden vectors, fuzzing, benchmarks).
//
// Results follow Channel: 0, or a negative ErrorCode (common/base/error_code.h); file
// receives tell a full disk by ERR_DISKFULL and a file past the size limit by
// ERR_FILE_TOO_BIG. Reporters may be null.
class WirePort {
 public:
  using Reporter = Channel::ProgressReporter;

  WirePort() = default;
  WirePort(const WirePort&) = delete;
  WirePort& operator=(const WirePort&) = delete;
  virtual ~WirePort() = default;

  // All n bytes, or a failure.
  virtual int Read(char* buffer, uint64_t n) = 0;
  virtual int Write(const char* data, uint64_t n) = 0;
  virtual int FlushWrite() = 0;
  // Exactly `length` bytes of `fd` from `offset`; the descriptor's position is not used.
  virtual int Sendfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter) = 0;
  // `length` received bytes into `fd` at `offset`; `got` tells how many were written.
  virtual int Recvfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter,
                       uint64_t& got) = 0;
  // The same through the ordinary read path, so a running digest sees the bytes; the
  // reporter's GetProgress() tells how many were written.
  virtual int RecvfileFallback(int fd, uint64_t offset, uint64_t length, Reporter* reporter) = 0;
  // Starts (on) or stops a digest over every byte read or written, by OpenSSL name.
  virtual bool EnableHash(bool on, const std::string& algorithm) = 0;
  // Lower-case hex digest so far; "" without one.
  virtual std::string GetHash() = 0;
};

// A WirePort over a Channel that the caller keeps open and owns.
class ChannelPort : public WirePort {
 public:
  explicit ChannelPort(Channel& channel) : m_channel(channel) {}

  int Read(char* buffer, uint64_t n) override { return m_channel.Read(buffer, n); }
  int Write(const char* data, uint64_t n) override { return m_channel.Write(data, n); }
  int FlushWrite() override { return m_channel.FlushWrite(0); }
  int Sendfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter) override {
    return m_channel.Sendfile(fd, offset, length, reporter);
  }
  int Recvfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter, uint64_t& got) override {
    return m_channel.Recvfile(fd, offset, length, reporter, got);
  }
  int RecvfileFallback(int fd, uint64_t offset, uint64_t length, Reporter* reporter) override {
    return m_channel.RecvfileFallback(fd, offset, length, reporter);
  }
  bool EnableHash(bool on, const std::string& algorithm) override {
    return m_channel.EnableHash(on, algorithm);
  }
  std::string GetHash() override { return m_channel.GetHash(); }

 private:
  Channel& m_channel;
};
