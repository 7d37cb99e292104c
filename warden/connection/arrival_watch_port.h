#pragma once

#include <cstdint>
#include <string>

#include "common/stream/wire_port.h"

// Receives through another port and notes whether any byte arrived: a request that failed
// before the first byte of its answer may be sent again, one whose answer had begun may not
// (the server had it). The inner port must outlive this one.
class ArrivalWatchPort : public WirePort {
 public:
  explicit ArrivalWatchPort(WirePort& inner) : inner_(inner) {}

  // Whether a read or file receive has brought at least one byte.
  bool anyArrived() const { return arrived_; }

  int Read(char* buffer, uint64_t n) override { return noted(inner_.Read(buffer, n), n); }
  int Write(const char* data, uint64_t n) override { return inner_.Write(data, n); }
  int FlushWrite() override { return inner_.FlushWrite(); }
  int Sendfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter) override {
    return inner_.Sendfile(fd, offset, length, reporter);
  }
  int Recvfile(int fd, uint64_t offset, uint64_t length, Reporter* reporter, uint64_t& got) override {
    const int rc = inner_.Recvfile(fd, offset, length, reporter, got);
    if (got > 0) arrived_ = true;
    return noted(rc, length);
  }
  int RecvfileFallback(int fd, uint64_t offset, uint64_t length, Reporter* reporter) override {
    const int rc = inner_.RecvfileFallback(fd, offset, length, reporter);
    if (reporter != nullptr && reporter->GetProgress() > 0) arrived_ = true;
    return noted(rc, length);
  }
  bool EnableHash(bool on, const std::string& algorithm) override { return inner_.EnableHash(on, algorithm); }
  std::string GetHash() override { return inner_.GetHash(); }

 private:
  // A whole read of n > 0 bytes brought bytes. Only a failed first read of one byte (the
  // answer's first tag) surely brought none: any other failed read may have brought some.
  int noted(int rc, uint64_t n) {
    if (n > 0 && (rc >= 0 || n > 1 || reads_ > 0)) arrived_ = true;
    ++reads_;
    return rc;
  }

  WirePort& inner_;
  bool arrived_ = false;
  uint64_t reads_ = 0;
};
