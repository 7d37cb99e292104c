/*
 * Keeps every request the server gets. add copies the request without its buffers and stamps the
 * time, then under one mutex numbers it, writes it as a masked JSON line to the open file and
 * stores it in a deque capped at kMaxRecords. That mutex guards the file descriptor, the deque and
 * the running total, and the condition variable wakes waitForTotal after each add. openFile may be
 * called again to switch files, and closeFile stops the file output while in-memory records go on.
 */
#include "testserver/core/request_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "common/log/logger.h"
#include "testserver/core/pobject_json.h"
#include "testserver/core/server_log.h"

namespace testserver {
namespace {

constexpr mode_t kLogFileMode = 0600;

// Wall-clock milliseconds since the Unix epoch: lets a reader time a run and show local times.
uint64_t nowMilliseconds() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
}

// Large file regions and raw bytes stay out of memory: tests only need to see that they came.
PObject withoutBulk(const PObject& value) {
  // A buffer becomes {"bytes": its data length} at any depth of maps and arrays; every other value
  // is copied as it is.
  if (value.isBuffer()) {
    PObject summary;
    summary["bytes"] = value.asBuffer().data_length;
    return summary;
  }
  if (value.isMap()) {
    PObject copy;
    // Called once so that a map with no members still comes out as a map.
    copy.asMap();
    for (const auto& [key, member] : value.asMap()) copy[key] = withoutBulk(member);
    return copy;
  }
  if (value.isArray()) {
    PObject copy;
    PObject::array_type& items = copy.asArray();
    for (const PObject& item : value.asArray()) items.push_back(withoutBulk(item));
    return copy;
  }
  return value;
}

// Loops over partial writes and retries on EINTR. A write of 0 bytes or any other error gives
// false.
bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

RequestLog::~RequestLog() { closeFile(); }

bool RequestLog::openFile(const std::string& path, std::string& error) {
  // Opened before taking the lock. O_APPEND keeps each write at the file's end, and O_NOFOLLOW
  // refuses a symbolic link as the last path part. Mode 0600 applies only when the file is
  // created.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, kLogFileMode);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  std::lock_guard<std::mutex> guard(m_lock);
  // A descriptor that is already open is closed and replaced.
  if (m_fd >= 0) ::close(m_fd);
  m_fd = fd;
  return true;
}

void RequestLog::closeFile() {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

uint64_t RequestLog::add(uint64_t connection_id, bool tls, const PObject& request) {
  const PObject& const_request = request;
  // The copy and the clock reading are taken before the lock, which keeps the locked part short.
  RequestRecord record;
  record.connection_id = connection_id;
  record.tls = tls;
  record.action = const_request["action"].asString();
  record.request = withoutBulk(request);
  record.time_ms = nowMilliseconds();

  std::lock_guard<std::mutex> guard(m_lock);
  // The record is numbered and written under the same lock, so file lines appear in seq order and
  // never interleave.
  record.seq = ++m_total;
  if (m_fd >= 0) {
    Json::Value line(Json::objectValue);
    line["seq"] = static_cast<Json::UInt64>(record.seq);
    line["connection"] = static_cast<Json::UInt64>(connection_id);
    line["tls"] = tls;
    line["time_ms"] = static_cast<Json::UInt64>(record.time_ms);
    line["action"] = record.action;
    line["request"] = pobjectToLogJson(request);
    if (!writeAll(m_fd, jsonLine(line) + "\n")) {
      Logger::LogMsg(Logger::L_ERR, kLogComponent, "[ERROR] %s (%d): Cannot write the request log: %s\n",
                     TESTSERVER_SRC, std::strerror(errno));
    }
  }
  // The oldest record is dropped once 10000 are kept; m_total still counts it.
  if (m_records.size() >= kMaxRecords) m_records.pop_front();
  const uint64_t seq = record.seq;
  m_records.push_back(std::move(record));
  m_added.notify_all();
  return seq;
}

std::vector<RequestRecord> RequestLog::records() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return std::vector<RequestRecord>(m_records.begin(), m_records.end());
}

void RequestLog::clear() {
  std::lock_guard<std::mutex> guard(m_lock);
  m_records.clear();
}

uint64_t RequestLog::total() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_total;
}

bool RequestLog::waitForTotal(uint64_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> guard(m_lock);
  // The predicate form rechecks after spurious wakeups. At timeout it returns whether the total
  // was reached.
  return m_added.wait_for(guard, timeout, [&] { return m_total >= count; });
}

}  // namespace testserver
