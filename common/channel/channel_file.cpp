// Channel file-region transfers. The system paths let the stream move the bytes (sendfile(2)
// out, mapped views in on plain TCP); the copy paths pass every byte through the channel's
// reads and writes so that a running digest sees it.
#include <errno.h>

#include <algorithm>
#include <memory>
#include <new>

#include "common/base/error_code.h"
#include "common/channel/channel.h"
#include "common/channel/channel_controller.h"
#include "common/channel/channel_log.h"
#include "common/kov/abort_flag.h"
#include "common/kov/buffered_io_base.h"
#include "common/kov/file.h"

namespace {

// Sets the controller's reporter for the life of one transfer.
class ReporterScope {
 public:
  ReporterScope(ChannelController* controller, Channel::ProgressReporter* reporter) : m_controller(controller) {
    m_controller->setProgressReporter(reporter);
  }
  ~ReporterScope() { m_controller->setProgressReporter(nullptr); }
  ReporterScope(const ReporterScope&) = delete;
  ReporterScope& operator=(const ReporterScope&) = delete;

 private:
  ChannelController* m_controller;
};

// Reads exactly n bytes from the file's position unless it ends or fails first.
uint64_t readFromFile(kov::File& file, char* buffer, uint64_t n) {
  uint64_t done = 0;
  while (done < n) {
    const int64_t got = file.read(buffer + done, n - done);
    if (got <= 0) break;
    done += static_cast<uint64_t>(got);
  }
  return done;
}

// Writes n bytes at the file's position; `written` counts what reached the file.
// 0, or the channel code of the file error.
int writeToFile(kov::File& file, const char* data, uint64_t n, uint64_t& written) {
  uint64_t done = 0;
  while (done < n) {
    const int64_t put = file.write(data + done, n - done);
    if (put <= 0) {
      // A full disk shows first as a short write, then as ENOSPC on the next call.
      if (put == 0) errno = ENOSPC;
      if (kov::BufferedIOBase::isErrorDiskFull()) return ERR_DISKFULL;
      if (kov::BufferedIOBase::isErrorFileTooBig()) return ERR_FILE_TOO_BIG;
      return ERR_IO;
    }
    done += static_cast<uint64_t>(put);
    written += static_cast<uint64_t>(put);
  }
  return ERR_OK;
}

std::unique_ptr<char[]> copyBuffer() { return std::unique_ptr<char[]>(new (std::nothrow) char[Channel::kCopyPieceBytes]); }

}  // namespace

int Channel::Sendfile(CH_FILE_T file, uint64_t offset, uint64_t length, ProgressReporter* reporter) {
  if (m_hash_handler != nullptr) return SendfileFallback(file, offset, length, reporter);
  return SendfileSystem(file, offset, length, reporter);
}

int Channel::SendfileSystem(CH_FILE_T file, uint64_t offset, uint64_t length, ProgressReporter* reporter) {
  if (m_bio == nullptr) {
    Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(),
                   "[DEBUG] %s (%d): Write failed: channel has been closed.\n", CHANNEL_SRC);
    return ERR_IO;
  }
  kov::File source(file);
  int64_t sent;
  {
    ReporterScope scope(channel_controller, reporter);
    sent = m_bio->sendfile(source, offset, length);
  }
  Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(), "[DEBUG] %s (%d): Write %lld bytes.\n", CHANNEL_SRC,
                 static_cast<long long>(sent));
  return sent >= 0 && static_cast<uint64_t>(sent) == length ? ERR_OK : ERR_IO;
}

int Channel::SendfileFallback(CH_FILE_T file, uint64_t offset, uint64_t length, ProgressReporter* reporter) {
  kov::File source(file);
  std::unique_ptr<char[]> buffer = copyBuffer();
  if (buffer == nullptr || source.seek(offset) != 0) return ERR_IO;
  uint64_t sent = 0;
  while (sent < length) {
    if (kov::abortRequested(channel_controller->getFlag())) return ERR_IO;
    const uint64_t step = std::min(length - sent, kCopyPieceBytes);
    if (readFromFile(source, buffer.get(), step) != step) return ERR_IO;
    const int rc = Write(buffer.get(), step);
    if (rc != ERR_OK) return rc;
    sent += step;
    if (reporter != nullptr) reporter->Report(step);
  }
  Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(), "[DEBUG] %s (%d): Write %lld bytes.\n", CHANNEL_SRC,
                 static_cast<long long>(sent));
  return ERR_OK;
}

int Channel::Recvfile(CH_FILE_T file, uint64_t offset, uint64_t length, ProgressReporter* reporter,
                      uint64_t& got) {
  // The copy path counts the bytes itself, so it needs no reporter to tell them.
  if (m_hash_handler != nullptr) return RecvfileCopy(file, offset, length, reporter, got);
  return RecvfileSystem(file, offset, length, reporter, got);
}

int Channel::RecvfileSystem(CH_FILE_T file, uint64_t offset, uint64_t length, ProgressReporter* reporter,
                            uint64_t& got) {
  if (m_bio == nullptr) {
    Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(), "[DEBUG] %s (%d): Read failed: channel has been closed.\n",
                   CHANNEL_SRC);
    return ERR_IO;
  }
  kov::File target(file);
  int64_t received;
  {
    ReporterScope scope(channel_controller, reporter);
    received = m_bio->recvfile(target, offset, length);
  }
  Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(), "[DEBUG] %s (%d): Read %lld bytes.\n", CHANNEL_SRC,
                 static_cast<long long>(received));
  if (received < 0) {
    got = 0;
    if (m_bio->error() == kov::BufferedIOBase::error_fbig) return ERR_FILE_TOO_BIG;
    if (m_bio->error() == kov::BufferedIOBase::error_nospace) return ERR_DISKFULL;
    return ERR_IO;
  }
  got = static_cast<uint64_t>(received);
  return got == length ? ERR_OK : ERR_IO;
}

int Channel::RecvfileFallback(CH_FILE_T file, uint64_t offset, uint64_t length, ProgressReporter* reporter) {
  uint64_t got = 0;
  return RecvfileCopy(file, offset, length, reporter, got);
}

int Channel::RecvfileCopy(CH_FILE_T file, uint64_t offset, uint64_t length, ProgressReporter* reporter,
                          uint64_t& got) {
  got = 0;
  if (m_bio == nullptr) {
    Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(), "[DEBUG] %s (%d): Read failed: channel has been closed.\n",
                   CHANNEL_SRC);
    return ERR_IO;
  }
  kov::File target(file);
  if (target.seek(offset) != 0) {
    Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(), "[DEBUG] %s (%d): Can't seek file to offset %llu.\n",
                   CHANNEL_SRC, static_cast<unsigned long long>(offset));
    return ERR_IO;
  }
  std::unique_ptr<char[]> buffer = copyBuffer();
  if (buffer == nullptr) return ERR_IO;
  while (got < length) {
    if (!m_bio->isGoodToRead()) return ERR_IO;
    const uint64_t step = std::min(length - got, kCopyPieceBytes);
    // The stream is read directly so that the bytes of a piece cut short still reach the
    // file: after a failure the file holds exactly what arrived.
    const int64_t arrived = m_bio->read(buffer.get(), step);
    if (arrived <= 0) return ERR_IO;
    const uint64_t count = static_cast<uint64_t>(arrived);
    HashBytes(buffer.get(), count);
    const uint64_t before = got;
    const int rc = writeToFile(target, buffer.get(), count, got);
    if (reporter != nullptr && got > before) reporter->Report(got - before);
    if (rc != ERR_OK) return rc;
    if (count < step) return ERR_IO;
  }
  return ERR_OK;
}
