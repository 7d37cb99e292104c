// File-region transfers of BufferedIO: sendfile(2) out, mapped views in.
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "common/kov/buffered_io.h"
#include "common/kov/mmap_handler.h"
#include "common/kov/sendfile.h"
#include "common/kov/socket.h"

namespace kov {

namespace {

bool fileSize(const File& file, uint64_t* size) {
  struct stat st {};
  if (::fstat(file.fd(), &st) != 0) return false;
  *size = static_cast<uint64_t>(st.st_size);
  return true;
}

// After a receive that stopped short, gives the file back the size it would have had if
// only the bytes that arrived had been written: a reservation (or a mapping) extended it to
// the whole region, and the zeros past what arrived must not pass for received data.
void cutBackAfterShortReceive(const File& file, uint64_t size_before, uint64_t end_of_data) {
  const int saved = errno;
  uint64_t size_now = 0;
  const uint64_t keep = std::max(size_before, end_of_data);
  if (fileSize(file, &size_now) && size_now > keep) {
    // Best effort: the receive has failed already and its error is what the caller sees.
    (void)::ftruncate(file.fd(), static_cast<off_t>(keep));
  }
  errno = saved;
}

}  // namespace

int64_t BufferedIO::sendfile(File& file, uint64_t offset, uint64_t length) {
  if (dynamic_cast<File*>(m_io.get()) != nullptr) return BufferedIOBase::sendfile(file, offset, length);
  auto* socket = dynamic_cast<Socket*>(m_io.get());
  if (socket == nullptr) {
    setError(error_invalid);
    return -1;
  }
  if (flush() != 0) return -1;

  uint64_t sent = 0;
  int64_t last_progress = now();
  while (sent < length && isGoodToWrite()) {
    const int ready = waitReady(IOBase::MODE_WRITE, last_progress);
    if (ready < 0) break;
    if (ready == 0) continue;
    const uint64_t step = writeStep(std::min(length - sent, kFileStepBytes));
    const int64_t put = sys_sendfile(socket->fd(), file.fd(), offset + sent, step);
    if (put < 0) {
      if (isTransientError(errno)) continue;
      setError(error_syscall);
      break;
    }
    if (put == 0) {
      setNoWrite();
      break;
    }
    last_progress = now();
    if (m_controller != nullptr) m_controller->handleAfterWrite(static_cast<uint64_t>(put));
    sent += static_cast<uint64_t>(put);
  }
  return static_cast<int64_t>(sent);
}

int64_t BufferedIO::recvfile(File& file, uint64_t offset, uint64_t length) {
  if (dynamic_cast<File*>(m_io.get()) != nullptr) return BufferedIOBase::recvfile(file, offset, length);
  if (dynamic_cast<Socket*>(m_io.get()) == nullptr) {
    setError(error_invalid);
    return -1;
  }
  if (length == 0) return 0;

  const int64_t buffered = drainReadBuffer(file, offset, length);
  if (buffered < 0) return -1;
  uint64_t received = static_cast<uint64_t>(buffered);
  if (received < length) {
    const int64_t got = mmap_recvfile(file, offset + received, length - received);
    if (got > 0) received += static_cast<uint64_t>(got);
  }
  if (received == length) return syncReceived(file) == 0 ? static_cast<int64_t>(length) : -1;

  // A full disk or a size limit must reach the caller as such, not as a short count.
  if (m_error == error_nospace || m_error == error_fbig) return -1;
  if (!isGoodToRead()) return static_cast<int64_t>(received);
  const int64_t rest = BufferedIOBase::recvfile(file, offset + received, length - received);
  if (rest <= 0) return -1;
  return static_cast<int64_t>(received) + rest;
}

int64_t BufferedIO::mmap_recvfile(File& file, uint64_t offset, uint64_t length) {
  auto* socket = dynamic_cast<Socket*>(m_io.get());
  if (socket == nullptr) {
    setError(error_invalid);
    return -1;
  }
  if (length == 0) return 0;
  uint64_t size_before = 0;
  if (!fileSize(file, &size_before)) {
    setError(error_syscall);
    return -1;
  }

  MmapHandler views;
  if (views.init(file.fd(), offset + length, offset, MmapHandler::MODE_WRITE) != 0) {
    setError(fileWriteError());
    cutBackAfterShortReceive(file, size_before, 0);
    return -1;
  }
  uint64_t received = 0;
  int64_t last_progress = now();
  while (received < length && isGoodToRead()) {
    const int ready = waitReady(IOBase::MODE_READ, last_progress);
    if (ready < 0) break;
    if (ready == 0) continue;
    const int64_t got = views.mmap_recv(socket->fd(), readStep(std::min(length - received, kFileStepBytes)));
    if (got > 0) {
      last_progress = now();
      if (m_controller != nullptr) m_controller->handleAfterRead(static_cast<uint64_t>(got));
      received += static_cast<uint64_t>(got);
      continue;
    }
    if (got == 0) {
      setNoRead();
      break;
    }
    if (isTransientError(errno)) continue;
    setError(fileWriteError());
  }
  views.uninit();
  // Nothing received writes nothing, not even a hole up to offset.
  if (received < length) cutBackAfterShortReceive(file, size_before, received > 0 ? offset + received : 0);
  return static_cast<int64_t>(received);
}

int64_t BufferedIO::drainReadBuffer(File& file, uint64_t offset, uint64_t length) {
  const uint64_t count = std::min<uint64_t>(m_rbuf == nullptr ? 0 : m_rbuf->size(), length);
  if (count == 0) return 0;
  if (file.seek(offset) != 0) {
    setError(error_syscall);
    return -1;
  }
  for (uint64_t done = 0; done < count;) {
    size_t run = 0;
    const char* bytes = m_rbuf->front(&run);
    const uint64_t step = std::min<uint64_t>(run, count - done);
    if (writeAllToFile(file, bytes, step) < 0) {
      // Classified like every other file write, so that a full disk reads as one.
      setError(fileWriteError());
      return -1;
    }
    m_rbuf->consume(step);
    done += step;
  }
  if (m_controller != nullptr) m_controller->handleAfterRead(count);
  return static_cast<int64_t>(count);
}

int BufferedIO::syncReceived(File& file) {
  if (file.sync() == 0) return 0;
  setError(fileWriteError());
  return -1;
}

}  // namespace kov
