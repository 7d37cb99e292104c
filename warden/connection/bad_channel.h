#pragma once

#include <cstdint>

#include "common/channel/channel.h"

// The stand-by channel of a pool entry that holds none, so that callers never hold a null
// channel. Every reading, writing and opening operation fails (logged once per call at CRIT
// under "connection_debug"); Close, SetTimeout, SetFlag, ClearRead and ClearWrite do nothing;
// IsClosed answers true. It keeps no state, so the one process-wide instance may be used by
// any number of threads.
class BadChannel : public Channel {
 public:
  // The process-wide instance, made on first use (thread-safe) and destroyed at exit.
  static BadChannel& getInstance();

  int Open(kov::socket_type s, bool nonblock) override;
  int Open(const char* path) override;
  int Open(const char* ip, int port) override;
  void Close() override {}
  void SetTimeout(uint32_t) override {}
  void SetFlag(const int*) override {}
  int ConvertToSSLChannel(bool server) override;
  int ReadByte(uint8_t* value) override;
  int ReadInt16(uint16_t* value) override;
  int ReadInt32(uint32_t* value) override;
  int ReadInt64(uint64_t* value) override;
  int WriteByte(uint8_t value) override;
  int WriteInt16(uint16_t value) override;
  int WriteInt32(uint32_t value) override;
  int WriteInt64(uint64_t value) override;
  int Read(char* buffer, uint64_t n) override;
  int Read(char* buffer, uint64_t n, uint64_t& got) override;
  int Write(const char* data, uint64_t n) override;
  void ClearRead() override {}
  void ClearWrite() override {}
  int FlushWrite(int how) override;
  bool IsClosed() const override;

 private:
  BadChannel() = default;
};
