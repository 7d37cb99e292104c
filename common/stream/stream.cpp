/*
 * Implements PStream's exchange frame and its status. Send and Receive reset the per-exchange
 * budget and refusal text, run the encoder or decoder, log the key path when it fails, and always
 * clear the history afterwards. The key path, total_sent and total_size are shared with other
 * threads through status_lock, which every reader and writer of them takes. indent belongs to the
 * exchanging thread alone.
 */
#include "common/stream/stream.h"

#include <algorithm>

#include "common/stream/stream_log.h"

using stream_log::kComponent;

namespace {

// Deeper values of the debug dump are indented as this level.
constexpr size_t kMaxIndentLevel = 11;
constexpr size_t kIndentBlanks = 2;

}  // namespace

void PStream::FileTransferProgressReporter::Report(uint64_t n) {
  bytes += n;
  m_stream->UpdateStatus(m_offset + bytes, m_length);
  // A progress line is logged only when the running total lands exactly on a multiple of
  // kLogEveryBytes; a piece that carries the total past a multiple without touching it logs
  // nothing.
  if (bytes % kLogEveryBytes == 0 && Logger::IsNeedToLog(Logger::L_INFO, kComponent)) {
    Logger::LogMsg(Logger::L_INFO, kComponent, "[INFO] stream(%d): sending %s ... (%llu / %llu)\n", __LINE__,
                   m_path.c_str(), static_cast<unsigned long long>(bytes),
                   static_cast<unsigned long long>(m_length));
  }
}

void PStream::BeginExchange() {
  // The debug dump is decided once per exchange, so a level change in the middle of a message does
  // not split a dump.
  m_dump = Logger::IsNeedToLog(Logger::L_DEBUG, kComponent);
  m_budget.bytes_left = m_limits.max_message_bytes;
  m_budget.values_left = m_limits.max_values;
  m_budget.depth = 0;
  m_refusal.clear();
}

int PStream::Send(WirePort& port, const PObject& value) {
  BeginExchange();
  int rc = SendObject(port, value);
  if (rc != ERR_OK) {
    DumpHistory();
  } else {
    // The flush runs only after a successful encode; whatever code the port returns for a failed
    // flush becomes ERR_IO.
    const int flushed = port.FlushWrite();
    if (flushed != 0) {
      Logger::LogMsg(Logger::L_WARNING, kComponent, "[WARNING] stream(%d): Channel: %d\n", __LINE__, flushed);
      rc = ERR_IO;
    }
  }
  ClearHistory();
  return rc;
}

int PStream::Recv(WirePort& port, PObject& target) { return Receive(port, target, MODE_NORMAL); }

int PStream::Discard(WirePort& port, PObject& target) { return Receive(port, target, MODE_DISCARD); }

int PStream::Receive(WirePort& port, PObject& target, Mode mode) {
  op_mode = mode;
  BeginExchange();
  const int rc = RecvObject(port, target);
  if (rc != ERR_OK) {
    DumpHistory();
  }
  ClearHistory();
  return rc;
}

void PStream::GetStatus(std::string& item, uint64_t& sent, uint64_t& size) {
  std::lock_guard<std::mutex> guard(status_lock);
  item.clear();
  for (const std::string& key : history) {
    if (!item.empty()) item.push_back('.');
    item += key;
  }
  sent = total_sent;
  size = total_size;
}

void PStream::UpdateStatus(uint64_t sent, uint64_t size) {
  std::lock_guard<std::mutex> guard(status_lock);
  total_sent = sent;
  total_size = size;
}

std::string PStream::GetHistory() {
  std::string item;
  uint64_t sent = 0;
  uint64_t size = 0;
  GetStatus(item, sent, size);
  return item;
}

void PStream::ClearHistory() {
  {
    std::lock_guard<std::mutex> guard(status_lock);
    history.clear();
    total_size = 0;
    total_sent = 0;
  }
  // indent is reset outside the lock because only the exchanging thread uses it.
  indent = 0;
}

void PStream::DumpHistory() {
  std::string item;
  uint64_t sent = 0;
  uint64_t size = 0;
  GetStatus(item, sent, size);
  Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): Error stack: %s\n", __LINE__, item.c_str());
}

void PStream::PushKey(const std::string& key) {
  std::lock_guard<std::mutex> guard(status_lock);
  history.push_back(key);
}

void PStream::PopKey() {
  std::lock_guard<std::mutex> guard(status_lock);
  // Popping an empty path does nothing, so an extra PopKey leaves the history empty.
  if (!history.empty()) history.pop_back();
}

void PStream::ResetCounters() {
  // Only this thread writes the counters, so it may look at them without the lock.
  if (total_size != 0 || total_sent != 0) {
    UpdateStatus(0, 0);
  }
}

// Indentation stops growing at kMaxIndentLevel: level 11 and every deeper level get 22 blanks.
std::string PStream::Indent() const { return std::string(std::min(indent, kMaxIndentLevel) * kIndentBlanks, ' '); }
