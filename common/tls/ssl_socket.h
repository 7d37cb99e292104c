#pragma once

#include <openssl/ssl.h>

#include <cstdint>
#include <vector>

#include "common/kov/buffered_io_base.h"
#include "common/kov/io_base.h"
#include "common/kov/socket.h"

namespace kov {

// TLS over an already connected socket, as a stream: a Channel swaps one in for its plain
// buffered stream without its callers noticing. There is no zero-copy file path under TLS;
// file regions use the generic copy loops of BufferedIOBase.
//
// Waits are cut into kWaitSliceSeconds slices with the controller's abort() asked before each
// step and each slice; a wait fails with error_timeout after timeout() seconds without
// readiness. Nothing is logged here: failures are stored in error(). One thread at a time.
class SslSocket : public BufferedIOBase {
 public:
  enum ssl_error {
    error_invalid_fd = -100,  // load() was given an endpoint that is not a socket
    error_verify = -101,      // the chain or the host name could not be verified
    error_change = -102,      // the peer's signature is not the pinned one
  };

  ~SslSocket() override;

  void unload() override;
  int64_t read(void* buffer, uint64_t n) override;
  // Small writes are gathered until flush() (or the next read, or a full buffer), so that one
  // message leaves as a few TLS records instead of one record and one TCP segment per piece,
  // which on a reused connection would meet Nagle's delay and the peer's delayed ACK.
  int64_t write(const void* data, uint64_t n) override;
  // Writes out the gathered bytes and what the connection's write side holds: 0 or -1.
  int flush() override;

  static constexpr uint64_t kWriteBufferSize = 16384;

  SSL* getSsl() const { return m_ssl; }
  // The context was made by the constructor; false when that failed (load() then fails).
  bool hasContext() const { return m_ssl_ctx != nullptr; }

 protected:
  // Takes ownership of the context (may be null when making it failed).
  explicit SslSocket(SSL_CTX* context);

  // A new connection on the context over `socket` (made non-blocking, since every TLS step
  // relies on the waits), which becomes the endpoint; the state is cleared. 0 or -1.
  int createSsl(Socket& socket);
  // Frees the connection and the endpoint.
  void destroySsl();
  // Runs handshake steps until done: 0, or -1 with the error stored.
  int handshake();
  // createSsl over `io` (which must be a Socket) and the handshake in the given role:
  // 0, or -1 with the error stored and the connection freed.
  int startTls(IOBase& io, bool as_client);
  // One handshake step: 0 done, 1 go on, -1 failed.
  int wait_and_handshake();
  // One SSL_read / SSL_write step of at most n bytes: the bytes moved (0 when it had to
  // wait), or -1 when the stream stopped.
  int64_t wait_and_read(void* buffer, uint64_t n);
  int64_t wait_and_write(const void* data, uint64_t n);
  // Waits for the socket in that direction: 0 ready, -1 failed (error stored).
  int waitForIO(IOBase::Mode mode);
  // Decides after a step that returned `ret`: 0 nothing to do, 1 wait in `wait` and go on,
  // -1 the stream stopped (error and flags stored).
  int handleError(int ret, IOBase::Mode& wait);
  // Empties OpenSSL's error queue of this thread: how many entries it held.
  static int logError();

  SSL_CTX* m_ssl_ctx = nullptr;
  SSL* m_ssl = nullptr;

 private:
  // SSL_write steps until all n bytes went out or the stream stopped: the bytes written.
  int64_t writeThrough(const char* data, uint64_t n);
  // Writes out the gathered bytes: 0, or -1 (the unwritten rest stays gathered).
  int writePending();
  // One SSL_read or SSL_write step (`step` returns its result) with the abort check before it
  // and the wait its outcome asks for.
  template <typename Step>
  int64_t waitAndStep(Step step);

  std::vector<char> m_pending;
};

}  // namespace kov
