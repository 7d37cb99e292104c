/*
 * Runs TLS on a non-blocking connection over a clone of the caller's socket. startTls makes the
 * connection with createSsl and loops handshake steps. Each read or write step goes through
 * waitAndStep: one SSL call, then handleError maps SSL_get_error to done, wait in a direction, or
 * stop, and waitForIO waits in slices for that direction. Writes below kWriteBufferSize are
 * gathered in m_pending and sent by flush(), by the next read, or when the buffer would overflow.
 * m_ssl and m_io are made by createSsl and freed together by destroySsl.
 */
#include "common/tls/ssl_socket.h"

#include <openssl/err.h>

#include <algorithm>
#include <limits>

#include "common/tls/socket_bio.h"

namespace kov {

namespace {

// SSL_read and SSL_write take an int length.
constexpr uint64_t kMaxStepBytes = static_cast<uint64_t>(std::numeric_limits<int>::max());

// For example, a 5 GiB request becomes 2147483647 bytes, so the int cast never turns negative; the
// callers' loops carry on with the rest.
uint64_t capStep(uint64_t n) { return std::min(n, kMaxStepBytes); }

}  // namespace

SslSocket::SslSocket(SSL_CTX* context) : m_ssl_ctx(context) {}

// The connection is freed before the context it was made on.
SslSocket::~SslSocket() {
  destroySsl();
  SSL_CTX_free(m_ssl_ctx);
}

void SslSocket::unload() { destroySsl(); }

int SslSocket::createSsl(Socket& socket) {
  // Any earlier connection and endpoint are dropped first, so load() can be called again.
  destroySsl();
  if (m_ssl_ctx == nullptr) return -1;
  m_ssl = SSL_new(m_ssl_ctx);
  if (m_ssl == nullptr) return -1;
  // The BIO is made only once the socket is non-blocking, because every step relies on WANT_READ
  // and WANT_WRITE and the waits.
  BIO* bio = socket.setBlocking(false) == 0 ? newSocketBio(socket.fd()) : nullptr;
  if (bio == nullptr) {
    destroySsl();
    return -1;
  }
  SSL_set_bio(m_ssl, bio, bio);  // one reference, owned by the connection from here on
  // A step cut short by the controller or a full socket is retried with what is left, so a
  // write may move in pieces and resume from another place in the caller's buffer.
  SSL_set_mode(m_ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  // The clone becomes the endpoint that waitForIO selects on.
  m_io.reset(socket.clone());
  clear();
  return 0;
}

void SslSocket::destroySsl() {
  m_pending.clear();
  if (m_ssl != nullptr) {
    SSL_free(m_ssl);
    m_ssl = nullptr;
  }
  m_io.reset();
}

int SslSocket::handshake() {
  // A step result of 1 means waiting is done and another step is needed.
  for (;;) {
    const int step = wait_and_handshake();
    if (step == 0) return 0;
    if (step < 0) {
      // A peer that closed during the handshake leaves only the flags; it is still a failure.
      setErrorIfNone(error_syscall);
      return -1;
    }
  }
}

int SslSocket::wait_and_handshake() {
  if (functionAbort()) {
    setError(error_abort);
    return -1;
  }
  // The queue is emptied so that SSL_get_error and logError see only this step's errors.
  ERR_clear_error();
  const int ret = SSL_do_handshake(m_ssl);
  if (ret == 1) return 0;
  // The initial READ_WRITE stays in place for the WANT cases that name no direction.
  IOBase::Mode wait = IOBase::MODE_READ_WRITE;
  const int decision = handleError(ret, wait);
  if (decision <= 0) return decision;
  return waitForIO(wait) == 0 ? 1 : -1;
}

template <typename Step>
int64_t SslSocket::waitAndStep(Step step) {
  if (functionAbort()) {
    setError(error_abort);
    return -1;
  }
  ERR_clear_error();
  const int ret = step();
  if (ret > 0) return ret;
  IOBase::Mode wait = IOBase::MODE_READ_WRITE;
  const int decision = handleError(ret, wait);
  if (decision < 0) return -1;
  if (decision > 0 && waitForIO(wait) != 0) return -1;
  return 0;
}

int64_t SslSocket::wait_and_read(void* buffer, uint64_t n) {
  return waitAndStep([&] { return SSL_read(m_ssl, buffer, static_cast<int>(capStep(n))); });
}

int64_t SslSocket::wait_and_write(const void* data, uint64_t n) {
  return waitAndStep([&] { return SSL_write(m_ssl, data, static_cast<int>(capStep(n))); });
}

int SslSocket::startTls(IOBase& io, bool as_client) {
  // Only a Socket can carry the BIO; any other endpoint fails with error_invalid_fd.
  auto* socket = dynamic_cast<Socket*>(&io);
  if (socket == nullptr) {
    setError(error_invalid_fd);
    return -1;
  }
  if (createSsl(*socket) != 0) {
    destroySsl();
    setError(error_syscall);
    return -1;
  }
  // The role must be set before the first SSL_do_handshake.
  if (as_client) {
    SSL_set_connect_state(m_ssl);
  } else {
    SSL_set_accept_state(m_ssl);
  }
  if (handshake() != 0) {
    destroySsl();
    return -1;
  }
  return 0;
}

int SslSocket::waitForIO(IOBase::Mode mode) {
  const int64_t start = now();
  for (;;) {
    if (functionAbort()) {
      setError(error_abort);
      return -1;
    }
    // The last slice of a time-out is cut so that it ends soon after the limit.
    int slice = kWaitSliceSeconds;
    if (m_timeout != 0) {
      const int64_t left = static_cast<int64_t>(m_timeout) + 1 - (now() - start);
      slice = static_cast<int>(std::clamp<int64_t>(left, 1, kWaitSliceSeconds));
    }
    // Less than 0 is a failure, more than 0 means ready, and 0 means the slice passed without
    // readiness.
    const int ready = m_io->select(mode, slice);
    if (ready < 0) {
      setError(error_syscall);
      return -1;
    }
    if (ready > 0) return 0;
    if (functionTimeout(start)) {
      setError(error_timeout);
      return -1;
    }
  }
}

// Returns 0 for nothing to do, 1 to wait and go on, or -1 with the flags set. Only WANT_READ and
// WANT_WRITE change `wait`.
int SslSocket::handleError(int ret, IOBase::Mode& wait) {
  switch (SSL_get_error(m_ssl, ret)) {
    case SSL_ERROR_NONE:
      return 0;
    case SSL_ERROR_WANT_READ:
      wait = IOBase::MODE_READ;
      return 1;
    case SSL_ERROR_WANT_WRITE:
      wait = IOBase::MODE_WRITE;
      return 1;
    case SSL_ERROR_WANT_X509_LOOKUP:
    case SSL_ERROR_WANT_CONNECT:
    case SSL_ERROR_WANT_ACCEPT:
      return 1;
    case SSL_ERROR_SYSCALL: {
      // A zero return with an empty queue is a TCP close without a TLS close. Both directions are
      // shut, but the result is still error_syscall.
      const bool queue_empty = logError() == 0;
      if (ret == 0 && queue_empty) {
        setNoRead();
        setNoWrite();
      }
      setError(error_syscall);
      return -1;
    }
    case SSL_ERROR_ZERO_RETURN:
      // The peer closed with a TLS close: the end of the stream, not an error.
      setNoRead();
      setNoWrite();
      return -1;
    case SSL_ERROR_SSL:
      // OpenSSL 3 reports a connection dropped without a TLS close this way.
      if (ERR_GET_REASON(ERR_peek_error()) == SSL_R_UNEXPECTED_EOF_WHILE_READING) {
        setNoRead();
        setNoWrite();
      }
      logError();
      setError(error_syscall);
      return -1;
    default:
      logError();
      setError(error_syscall);
      return -1;
  }
}

int SslSocket::logError() {
  // ERR_get_error pops one entry per call, so this counts and discards them all.
  int count = 0;
  while (ERR_get_error() != 0) ++count;
  return count;
}

int64_t SslSocket::read(void* buffer, uint64_t n) {
  // A request still gathered would never reach the peer whose answer we are about to wait for.
  if (!m_pending.empty() && writePending() != 0) return 0;
  char* out = static_cast<char*>(buffer);
  uint64_t total = 0;
  // A result of 0 means the step waited and is retried. A result of -1 ends the loop, returning
  // what was read so far, which can be fewer than n bytes.
  while (total < n && isGoodToRead()) {
    uint64_t step = n - total;
    // For example, if the controller allows 0 of 1000 bytes, the step is raised to 1 so the loop
    // always makes progress.
    if (m_controller != nullptr) step = std::max<uint64_t>(1, std::min(step, m_controller->controlReadSize(step)));
    const int64_t got = wait_and_read(out + total, step);
    if (got < 0) break;
    if (got == 0) continue;
    total += static_cast<uint64_t>(got);
    if (m_controller != nullptr) m_controller->handleAfterRead(static_cast<uint64_t>(got));
  }
  return static_cast<int64_t>(total);
}

int64_t SslSocket::write(const void* data, uint64_t n) {
  const char* in = static_cast<const char*>(data);
  if (n == 0 || !isGoodToWrite()) return 0;
  // For example, with 10000 bytes gathered and n = 8000 the total passes 16384, so the gathered
  // bytes are sent first. If they cannot all go out, 0 is returned and nothing new is taken.
  if (m_pending.size() + n > kWriteBufferSize && writePending() != 0) return 0;
  // Blocks of at least kWriteBufferSize bypass the buffer; smaller ones count as written once
  // gathered.
  if (n >= kWriteBufferSize) return writeThrough(in, n);
  m_pending.insert(m_pending.end(), in, in + n);
  return static_cast<int64_t>(n);
}

int SslSocket::writePending() {
  if (m_pending.empty()) return 0;
  const int64_t put = writeThrough(m_pending.data(), m_pending.size());
  // Only what went out is erased; the rest stays for the next attempt.
  if (put > 0) m_pending.erase(m_pending.begin(), m_pending.begin() + put);
  return m_pending.empty() ? 0 : -1;
}

int64_t SslSocket::writeThrough(const char* in, uint64_t n) {
  uint64_t total = 0;
  while (total < n && isGoodToWrite()) {
    uint64_t step = n - total;
    if (m_controller != nullptr) step = std::max<uint64_t>(1, std::min(step, m_controller->controlWriteSize(step)));
    const int64_t put = wait_and_write(in + total, step);
    if (put < 0) break;
    if (put == 0) continue;
    total += static_cast<uint64_t>(put);
    if (m_controller != nullptr) m_controller->handleAfterWrite(static_cast<uint64_t>(put));
  }
  return static_cast<int64_t>(total);
}

int SslSocket::flush() {
  if (m_ssl == nullptr) return 0;
  if (writePending() != 0) return -1;
  BIO* out = SSL_get_wbio(m_ssl);
  if (out == nullptr) return 0;
  // With the socket BIO this is always 1, since flushing holds nothing back.
  return BIO_flush(out) > 0 ? 0 : -1;
}

}  // namespace kov
