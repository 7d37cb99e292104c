#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "common/stream/wire_port.h"

// A WirePort over bytes in memory: reads consume the input given at construction (a read
// past its end fails and drains it, like a peer that closed), writes append to output().
// Input given as a pointer is borrowed and must outlive the port; a string is kept.
// File regions move between the descriptor and these bytes with pread/pwrite.
// Digests use OpenSSL's default provider. One thread at a time.
class MemoryPort : public WirePort {
 public:
  MemoryPort();
  explicit MemoryPort(std::string input);
  MemoryPort(const uint8_t* data, size_t size);
  ~MemoryPort() override;

  const std::string& output() const { return m_output; }
  std::string takeOutput();
  // Input bytes not read yet.
  size_t remaining() const { return m_input_size - m_pos; }

  int Read(char* buffer, uint64_t n) override;
  int Write(const char* data, uint64_t n) override;
  int FlushWrite() override { return 0; }
  int Sendfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter) override;
  int Recvfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter, uint64_t& got) override;
  int RecvfileFallback(int fd, uint64_t offset, uint64_t length, Reporter* reporter) override;
  bool EnableHash(bool on, const std::string& algorithm) override;
  std::string GetHash() override;

 private:
  struct Digest;

  int ReceiveInto(int fd, uint64_t offset, uint64_t length, Reporter* reporter, uint64_t& got);
  void Hash(const char* data, uint64_t n);

  std::string m_owned_input;
  const char* m_input = nullptr;
  size_t m_input_size = 0;
  size_t m_pos = 0;
  std::string m_output;
  std::unique_ptr<Digest> m_digest;
};
