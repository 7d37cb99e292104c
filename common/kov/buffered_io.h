#pragma once

#include <cstdint>
#include <memory>

#include "common/kov/buffered_io_base.h"
#include "common/kov/line_buffer.h"
#include "common/kov/ring_buffer.h"

namespace kov {

// The plain buffered stream: blocking-style reads and writes over a non-blocking socket (or
// a file), an 8192-byte read ring and an 8192-byte write buffer. Reads and writes of at least
// a buffer's size bypass the buffers. File regions go to a socket with sendfile(2) and come
// from a socket straight into mapped views of the target file; the 81920-byte copy loops
// are used only when the endpoint is a file. Waits are cut into kWaitSliceSeconds slices;
// the time-out (60 s unless set) counts from the last progress.
class BufferedIO : public BufferedIOBase {
 public:
  static constexpr size_t kBufferBytes = 8192;
  // Largest step of a file transfer over a socket.
  static constexpr uint64_t kFileStepBytes = 524288;
  static constexpr unsigned kDefaultTimeout = 60;

  BufferedIO() { m_timeout = kDefaultTimeout; }
  ~BufferedIO() override;

  // Takes a clone of io as the endpoint, with empty buffers and a clear state; 0.
  int load(IOBase& io) override;
  // Drops the endpoint and the buffers (unflushed bytes are lost) and clears the state.
  void unload() override;
  // Blocks until all n bytes arrived; fewer only when the stream stopped.
  int64_t read(void* buffer, uint64_t n) override;
  // n when taken (buffered or written); fewer when the stream stopped; 0 when a flush that
  // was needed to make room failed or the stream had already failed.
  int64_t write(const void* data, uint64_t n) override;
  int flush() override;
  // Over a socket: flushes, then sendfile(2) in kFileStepBytes steps. The bytes sent (fewer
  // than length when the stream stopped), or -1.
  int64_t sendfile(File& file, uint64_t offset, uint64_t length) override;
  // Over a socket: the buffered bytes first, then mapped views, the file synced at the end.
  // length when all arrived; fewer when the stream stopped (the file is cut back to what
  // arrived if the receive had extended it); -1 on disk full (error_nospace), file too large
  // (error_fbig) or a failed sync. `file` must be open for reading and writing.
  int64_t recvfile(File& file, uint64_t offset, uint64_t length) override;
  // The mapped-view receive of recvfile() without the buffered bytes and the final sync:
  // the bytes received, or -1 when the views could not be set up.
  virtual int64_t mmap_recvfile(File& file, uint64_t offset, uint64_t length);

 private:
  // Blocking transfers on the endpoint: they return the bytes moved, which is less than n
  // only when the stream stopped. A read returns once `enough` bytes (when not 0) arrived.
  int64_t wait_and_read(char* buffer, uint64_t n, uint64_t enough);
  int64_t wait_and_write(const char* data, uint64_t n);
  // Waits one slice for the endpoint. 1 ready; 0 not yet (go on); -1 the stream stopped
  // (abort, error or time-out recorded). `last_progress` is in now() seconds.
  int waitReady(IOBase::Mode mode, int64_t last_progress);
  uint64_t readStep(uint64_t n) const;
  uint64_t writeStep(uint64_t n) const;
  // Writes the bytes waiting in the read ring (at most length) to the file at offset:
  // how many, or -1 with the error recorded.
  int64_t drainReadBuffer(File& file, uint64_t offset, uint64_t length);
  // Syncs a received file: 0, or -1 with the error recorded.
  int syncReceived(File& file);

  std::unique_ptr<RingBuffer<char>> m_rbuf;
  std::unique_ptr<LineBuffer<char>> m_wbuf;
};

}  // namespace kov
