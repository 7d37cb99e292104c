#pragma once

#include <condition_variable>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "common/value/pobject.h"

namespace testserver {

// One request as the server received it.
struct RequestRecord {
  uint64_t seq = 0;            // 1, 2, ... in arrival order over the server's life
  uint64_t connection_id = 0;  // 1, 2, ... in accept order
  bool tls = false;            // it came through TLS
  uint64_t time_ms = 0;        // when it was received (Unix epoch, milliseconds)
  std::string action;          // the request's "action" text
  PObject request;             // the whole request, secrets included (memory only)
};

// Every request the server received: kept in memory for embedding tests (the newest
// kMaxRecords) and, when a file is given, appended to it as one JSON line each with secrets
// masked: {"seq", "connection", "tls", "time_ms" (when it was received, Unix epoch), "action",
// "request"}. Thread-safe.
class RequestLog {
 public:
  static constexpr size_t kMaxRecords = 10000;

  RequestLog() = default;
  ~RequestLog();
  RequestLog(const RequestLog&) = delete;
  RequestLog& operator=(const RequestLog&) = delete;

  // Appends to `path` (created with mode 0600). False with `error` set when it cannot be
  // opened.
  bool openFile(const std::string& path, std::string& error);
  void closeFile();

  // Stores the request and writes its line: the record's sequence number.
  uint64_t add(uint64_t connection_id, bool tls, const PObject& request);

  std::vector<RequestRecord> records() const;
  void clear();
  // Records received so far, cleared ones included.
  uint64_t total() const;
  // Waits until `total()` reaches `count`: false after `timeout`.
  bool waitForTotal(uint64_t count, std::chrono::milliseconds timeout) const;

 private:
  mutable std::mutex m_lock;
  mutable std::condition_variable m_added;
  std::deque<RequestRecord> m_records;
  uint64_t m_total = 0;
  int m_fd = -1;
};

}  // namespace testserver
