#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/kov/file.h"
#include "common/kov/io_base.h"

namespace kov {

// How the owner of a stream watches and steers its transfers: it can abort them, cut each
// step to a size, and sees the size of every step afterwards. Called on the stream's thread.
class BufferedIOController {
 public:
  virtual ~BufferedIOController() = default;
  // Asked before every wait slice; true ends the transfer with error_abort.
  virtual bool abort() const = 0;
  // The number of bytes to move in the next step (at most n; 0 is treated as 1).
  virtual uint64_t controlWriteSize(uint64_t n) = 0;
  virtual uint64_t controlReadSize(uint64_t n) = 0;
  // The bytes the last step moved. BufferedIO calls these only for steps that moved bytes.
  virtual void handleAfterWrite(uint64_t n) = 0;
  virtual void handleAfterRead(uint64_t n) = 0;
};

// A byte stream over a raw endpoint with a time-out, an abort controller and a sticky error
// state: after a failure the stream stays failed until clear(), load() or unload(); later
// reads return only what was already buffered and later writes take nothing.
// Used by one thread at a time (the controller's abort() may be raised from anywhere).
class BufferedIOBase {
 public:
  enum Error {
    error_none = 0,
    error_syscall = -1,
    error_abort = -2,
    error_timeout = -3,
    error_invalid = -4,
    error_nospace = -5,
    error_fbig = -6,
  };

  // Waits for readiness are cut into slices of this many seconds; the controller's abort()
  // is asked before each, so an abort from another thread ends a blocked step within one.
  static constexpr int kWaitSliceSeconds = 3;
  // Piece size of the generic file copy loops.
  static constexpr uint64_t kCopyPieceBytes = 81920;

  BufferedIOBase() = default;
  BufferedIOBase(const BufferedIOBase&) = delete;
  BufferedIOBase& operator=(const BufferedIOBase&) = delete;
  virtual ~BufferedIOBase();

  // Gives `other` this stream's time-out and controller, loads this stream's endpoint into
  // it and unloads this one; what this stream still buffered is dropped. 0, or -1 when
  // there is no endpoint or other.load() failed (this stream is left as it was).
  virtual int handoverTo(BufferedIOBase& other);
  // Takes a clone of `io` as the endpoint (the descriptor is shared, not owned).
  virtual int load(IOBase& io) = 0;
  virtual void unload() = 0;
  // Blocking-style transfers: they return fewer than n bytes only when the stream stopped
  // (peer closed, error, time-out or abort; see error(), isGoodToRead(), isGoodToWrite()).
  virtual int64_t read(void* buffer, uint64_t n) = 0;
  virtual int64_t write(const void* data, uint64_t n) = 0;
  // Moves `length` bytes of `file` from `offset` to the stream: length, or -1.
  // This generic form copies through read()/write() in kCopyPieceBytes pieces.
  virtual int64_t sendfile(File& file, uint64_t offset, uint64_t length);
  // Moves `length` bytes from the stream into `file` at `offset`: the bytes written (fewer
  // when the stream stopped early, after the file was synced), or -1 on disk full
  // (error_nospace), file too large (error_fbig) or a failed sync.
  virtual int64_t recvfile(File& file, uint64_t offset, uint64_t length);
  // Writes out what is buffered: 0, or -1 when some of it could not be written.
  virtual int flush() = 0;

  // Not owned; must outlive the stream or be replaced first. Null: never abort, no limits.
  void setController(BufferedIOController* controller) { m_controller = controller; }
  BufferedIOController* controller() const { return m_controller; }
  // Seconds without progress after which a blocked step fails; 0 = no limit.
  void setTimeout(unsigned seconds) { m_timeout = seconds; }
  unsigned timeout() const { return m_timeout; }
  bool isGoodToRead() const { return m_io != nullptr && !(m_flag & kNoRead) && m_error == error_none; }
  bool isGoodToWrite() const { return m_io != nullptr && !(m_flag & kNoWrite) && m_error == error_none; }
  int error() const { return m_error; }
  void setError(int error) { m_error = error; }
  void setNoRead() { m_flag |= kNoRead; }
  void setNoWrite() { m_flag |= kNoWrite; }
  void clear() {
    m_flag = 0;
    m_error = error_none;
  }
  // Whether the calling thread's last system error is disk full (including a quota) / file
  // too large. Ask right after the failed call.
  static bool isErrorDiskFull();
  static bool isErrorFileTooBig();
  // The error for a failed file write by the last system error: error_nospace, error_fbig
  // or error_syscall.
  static int fileWriteError();
  // Seconds of the monotonic clock, the time base of functionTimeout().
  static int64_t now();
  // True when a time-out is set and more than that many whole seconds passed since start.
  bool functionTimeout(int64_t start) const;
  bool functionAbort() const { return m_controller != nullptr && m_controller->abort(); }

 protected:
  static constexpr unsigned kNoRead = 1;
  static constexpr unsigned kNoWrite = 2;

  // Writes all n bytes to the file at its position, retrying short writes so that a full
  // disk shows as ENOSPC rather than as a silent short count. n or -1 (errno set).
  static int64_t writeAllToFile(File& file, const void* data, uint64_t n);
  // A failure that only says "not now": a signal, or a readiness report that went stale.
  static bool isTransientError(int error);
  // Records an error unless one is already recorded: the first cause is the one reported.
  void setErrorIfNone(int error) {
    if (m_error == error_none) m_error = error;
  }

  std::unique_ptr<IOBase> m_io;
  BufferedIOController* m_controller = nullptr;
  unsigned m_timeout = 0;
  unsigned m_flag = 0;
  int m_error = error_none;
};

// Longest line getline() collects before it gives up: the peer decides where lines end.
inline constexpr size_t kMaxLineBytes = 65536;

// Reads byte by byte up to a line feed (not stored) into `line`. True when a line feed ended
// it; false when reading stopped first or the line reached kMaxLineBytes (line holds what
// was read).
bool getline(BufferedIOBase& stream, std::string& line);

}  // namespace kov
