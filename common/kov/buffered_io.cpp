/*
 * Implements the byte paths of BufferedIO: reads drain the ring first and refill it from the
 * endpoint, and writes gather in the line buffer until a flush. Both blocking loops wait in slices
 * and retry transient errors. They pass each step through the controller and stop one direction
 * for good on end of stream or an error.
 */
#include "common/kov/buffered_io.h"

#include <errno.h>

#include <algorithm>

namespace kov {

BufferedIO::~BufferedIO() = default;

int BufferedIO::load(IOBase& io) {
  m_io.reset(io.clone());
  // The buffers are created once and kept across loads, so a later load only empties them.
  if (m_rbuf == nullptr) m_rbuf = std::make_unique<RingBuffer<char>>(kBufferBytes);
  if (m_wbuf == nullptr) m_wbuf = std::make_unique<LineBuffer<char>>(kBufferBytes);
  // Bytes of an earlier endpoint must never reach a new one.
  m_rbuf->clear();
  m_wbuf->clear();
  clear();
  return 0;
}

void BufferedIO::unload() {
  m_rbuf.reset();
  m_wbuf.reset();
  m_io.reset();
  clear();
}

int64_t BufferedIO::read(void* buffer, uint64_t n) {
  if (n == 0 || m_rbuf == nullptr) return 0;
  char* out = static_cast<char*>(buffer);
  const uint64_t copied = m_rbuf->read(out, n);
  const uint64_t rest = n - copied;
  if (rest == 0) return static_cast<int64_t>(n);
  // A remainder at least as large as the ring goes straight into the caller's memory, which saves
  // a copy.
  if (rest >= m_rbuf->capacity()) {
    return static_cast<int64_t>(copied) + wait_and_read(out + copied, rest, 0);
  }
  // The ring is empty now, so its free room is one run from the start.
  size_t room = 0;
  char* area = m_rbuf->back(&room);
  // This fills the ring's free room but returns as soon as rest bytes are in. Example: with 100
  // bytes buffered and n = 300, the 100 are copied, then the read waits until at least 200 more
  // arrive. It hands over 200 and keeps any surplus for the next read.
  const int64_t got = wait_and_read(area, room, rest);
  m_rbuf->commit(static_cast<size_t>(got));
  const uint64_t taken = m_rbuf->read(out + copied, std::min<uint64_t>(static_cast<uint64_t>(got), rest));
  return static_cast<int64_t>(copied + taken);
}

int64_t BufferedIO::write(const void* data, uint64_t n) {
  if (n == 0 || m_wbuf == nullptr || !isGoodToWrite()) return 0;
  // Buffered bytes go out before the new ones, which keeps their order. Example: with 8000 held,
  // 500 more first flushes the 8000 and then buffers the 500.
  if (n > m_wbuf->space() && flush() != 0) return 0;
  // After a successful flush the buffer is empty, so only data larger than the whole buffer
  // reaches this line, and it is written straight through.
  if (n > m_wbuf->space()) return wait_and_write(static_cast<const char*>(data), n);
  m_wbuf->append(static_cast<const char*>(data), n);
  return static_cast<int64_t>(n);
}

int BufferedIO::flush() {
  if (m_wbuf == nullptr || m_wbuf->empty()) return 0;
  const uint64_t held = m_wbuf->size();
  const uint64_t written = static_cast<uint64_t>(wait_and_write(m_wbuf->data(), held));
  // Keep what did not go out at the start, so that a later flush sends it in order.
  m_wbuf->erase_front(written);
  return written == held ? 0 : -1;
}

int BufferedIO::waitReady(IOBase::Mode mode, int64_t last_progress) {
  // The abort flag is checked before every slice, so a raised flag is noticed within one slice.
  if (functionAbort()) {
    setError(error_abort);
    return -1;
  }
  const int ready = m_io->select(mode, kWaitSliceSeconds);
  if (ready < 0) {
    setError(error_syscall);
    return -1;
  }
  if (ready == 0) {
    // Idle slices count against the time-out, which is measured from the last progress rather than
    // from the start.
    if (functionTimeout(last_progress)) {
      setError(error_timeout);
      return -1;
    }
    return 0;
  }
  return 1;
}

uint64_t BufferedIO::readStep(uint64_t n) const {
  if (m_controller == nullptr) return n;
  // The controller may shrink a step, but never below one byte or above n.
  return std::max<uint64_t>(1, std::min(n, m_controller->controlReadSize(n)));
}

uint64_t BufferedIO::writeStep(uint64_t n) const {
  if (m_controller == nullptr) return n;
  return std::max<uint64_t>(1, std::min(n, m_controller->controlWriteSize(n)));
}

int64_t BufferedIO::wait_and_read(char* buffer, uint64_t n, uint64_t enough) {
  uint64_t total = 0;
  int64_t last_progress = now();
  while (total < n && isGoodToRead()) {
    const int ready = waitReady(IOBase::MODE_READ, last_progress);
    if (ready < 0) break;
    if (ready == 0) continue;
    const int64_t got = m_io->read(buffer + total, readStep(n - total));
    if (got < 0) {
      // A readiness report can be stale by the time of the read; that is not a failure.
      if (isTransientError(errno)) continue;
      setError(error_syscall);
      setNoRead();
      break;
    }
    // A zero-byte read means end of stream, and reading stops for good.
    if (got == 0) {
      setNoRead();
      break;
    }
    last_progress = now();
    if (m_controller != nullptr) m_controller->handleAfterRead(static_cast<uint64_t>(got));
    total += static_cast<uint64_t>(got);
    // A partial fill ends here once the caller's need is met, instead of waiting for the rest of
    // the room.
    if (enough != 0 && total >= enough) break;
  }
  return static_cast<int64_t>(total);
}

int64_t BufferedIO::wait_and_write(const char* data, uint64_t n) {
  uint64_t total = 0;
  int64_t last_progress = now();
  while (total < n && isGoodToWrite()) {
    const int ready = waitReady(IOBase::MODE_WRITE, last_progress);
    if (ready < 0) break;
    if (ready == 0) continue;
    const int64_t put = m_io->write(data + total, writeStep(n - total));
    if (put < 0) {
      if (isTransientError(errno)) continue;
      setError(fileWriteError());
      setNoWrite();
      break;
    }
    if (put == 0) {
      setNoWrite();
      break;
    }
    last_progress = now();
    if (m_controller != nullptr) m_controller->handleAfterWrite(static_cast<uint64_t>(put));
    total += static_cast<uint64_t>(put);
  }
  return static_cast<int64_t>(total);
}

}  // namespace kov
