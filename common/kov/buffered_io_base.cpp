/*
 * Holds the stream logic shared by every buffered stream. It hands an endpoint on to another
 * stream and moves file regions by copying heap-allocated pieces through read() and write(). It
 * also turns errno into the stream's error codes, supplies the whole-second clock behind time-outs
 * and reads lines. File writes treat a zero count as ENOSPC, so a full disk cannot loop for ever.
 */
#include "common/kov/buffered_io_base.h"

#include <errno.h>

#include <algorithm>
#include <new>

#include "common/kov/elapsed_timer.h"

namespace kov {

namespace {

// Reads exactly n bytes unless the file ends or fails first; the bytes read.
uint64_t readFromFile(File& file, char* buffer, uint64_t n) {
  uint64_t done = 0;
  while (done < n) {
    const int64_t got = file.read(buffer + done, n - done);
    if (got <= 0) break;
    done += static_cast<uint64_t>(got);
  }
  return done;
}

}  // namespace

BufferedIOBase::~BufferedIOBase() = default;

int BufferedIOBase::handoverTo(BufferedIOBase& other) {
  // Without an endpoint nothing moves; this stream unloads itself only after `other` has loaded
  // successfully.
  if (m_io == nullptr) return -1;
  other.setTimeout(m_timeout);
  other.setController(m_controller);
  if (other.load(*m_io) != 0) return -1;
  unload();
  return 0;
}

int64_t BufferedIOBase::sendfile(File& file, uint64_t offset, uint64_t length) {
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[kCopyPieceBytes]);
  if (buffer == nullptr || file.seek(offset) != 0) {
    setErrorIfNone(error_syscall);
    return -1;
  }
  for (uint64_t sent = 0; sent < length;) {
    const uint64_t step = std::min(length - sent, kCopyPieceBytes);
    // A file shorter than offset plus length fails here rather than sending fewer bytes.
    if (readFromFile(file, buffer.get(), step) != step) {
      setErrorIfNone(error_syscall);
      return -1;
    }
    // A short write means the stream stopped; going on would leave a gap in the stream.
    if (write(buffer.get(), step) != static_cast<int64_t>(step)) {
      setErrorIfNone(error_syscall);
      return -1;
    }
    sent += step;
  }
  return static_cast<int64_t>(length);
}

int64_t BufferedIOBase::recvfile(File& file, uint64_t offset, uint64_t length) {
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[kCopyPieceBytes]);
  if (buffer == nullptr || file.seek(offset) != 0) {
    setErrorIfNone(error_syscall);
    return -1;
  }
  uint64_t written = 0;
  while (written < length) {
    const uint64_t step = std::min(length - written, kCopyPieceBytes);
    const int64_t got = read(buffer.get(), step);
    if (got <= 0) break;
    if (writeAllToFile(file, buffer.get(), static_cast<uint64_t>(got)) < 0) {
      const int error = fileWriteError();
      // A full disk or a file that is too large ends the receive at once with -1. Any other write
      // failure keeps the bytes already written and still syncs.
      if (error != error_syscall) {
        setError(error);
        return -1;
      }
      setErrorIfNone(error_syscall);
      break;
    }
    written += static_cast<uint64_t>(got);
    // A short read means the stream stopped.
    if (static_cast<uint64_t>(got) < step) break;
  }
  // A failed sync returns -1 even when every byte arrived.
  if (file.sync() != 0) {
    const int error = fileWriteError();
    if (error != error_syscall) {
      setError(error);
    } else {
      setErrorIfNone(error_syscall);
    }
    return -1;
  }
  return static_cast<int64_t>(written);
}

bool BufferedIOBase::isTransientError(int error) { return error == EINTR || error == EAGAIN || error == EWOULDBLOCK; }

bool BufferedIOBase::isErrorDiskFull() { return errno == ENOSPC || errno == EDQUOT; }

bool BufferedIOBase::isErrorFileTooBig() { return errno == EFBIG; }

int BufferedIOBase::fileWriteError() {
  if (isErrorDiskFull()) return error_nospace;
  if (isErrorFileTooBig()) return error_fbig;
  return error_syscall;
}

// Time is kept in whole seconds, so time-outs are accurate only to about a second.
int64_t BufferedIOBase::now() { return monotonicMicroseconds() / ElapsedTimer::USEC_PER_SEC; }

bool BufferedIOBase::functionTimeout(int64_t start) const {
  // The comparison is strictly greater: with a 60-second time-out and a start at 100, the check
  // first fires at 161. A time-out of 0 disables it.
  return m_timeout != 0 && now() - start > static_cast<int64_t>(m_timeout);
}

int64_t BufferedIOBase::writeAllToFile(File& file, const void* data, uint64_t n) {
  const char* p = static_cast<const char*>(data);
  uint64_t done = 0;
  while (done < n) {
    const int64_t put = file.write(p + done, n - done);
    if (put < 0) return -1;
    if (put == 0) {
      // write(2) reports a full disk as a short count first and as ENOSPC on the next call;
      // a 0 without an error would otherwise loop for ever.
      errno = ENOSPC;
      return -1;
    }
    done += static_cast<uint64_t>(put);
  }
  return static_cast<int64_t>(n);
}

bool getline(BufferedIOBase& stream, std::string& line) {
  line.clear();
  // Both end of stream and a line reaching kMaxLineBytes without a newline return false. Either
  // way, line keeps the bytes read so far, and the newline is never stored.
  while (line.size() < kMaxLineBytes) {
    char c;
    if (stream.read(&c, 1) != 1) return false;
    if (c == '\n') return true;
    line.push_back(c);
  }
  return false;
}

}  // namespace kov
