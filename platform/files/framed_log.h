#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/unique_fd.h"

// A small log file of the agent's own that survives a crash, a torn write and a file put in
// its place (framed_log_format.h). It is opened without following a link and without waiting
// (a FIFO never blocks it); anything but a regular file of at most `max_bytes` is never read
// but set aside under another name, and a new log begins. A torn record at the end is cut off.
// Results are 0 or an errno value. One thread at a time; not copyable.
namespace platform {

class FramedLog {
 public:
  struct Opened {
    std::vector<std::string> records;  // the whole records, oldest first
    bool cut = false;                  // a torn or damaged tail was cut off
    std::string set_aside;             // where a file refused was put ("" when none)
  };

  FramedLog(std::string path, size_t max_bytes) : path_(std::move(path)), max_bytes_(max_bytes) {}
  FramedLog(const FramedLog&) = delete;
  FramedLog& operator=(const FramedLog&) = delete;

  // Opens the log and reads what it holds; a missing log is made (mode 0600) when `make`, else
  // ENOENT.
  int open(Opened* opened, bool make = true);
  bool isOpen() const { return fd_.valid(); }
  const std::string& path() const { return path_; }
  size_t size() const { return size_; }

  // Adds one record (EFBIG when the log would outgrow its bound, EINVAL for a payload too
  // large). A write that fails is taken back whole. With `sync`, on disk when it returns 0.
  int append(const std::string& payload, bool sync);
  // Replaces the whole log by these records in one step, synced.
  int rewrite(const std::vector<std::string>& payloads);
  // Empties the log (not synced: the records it held must be harmless when they come back).
  int clear();
  // Deletes the file (not synced either); the next open() makes a new one.
  int remove();

 private:
  int openExisting(const struct ::stat& named, Opened* opened);
  int create();
  int setAside(Opened* opened);
  int readAll(std::string* bytes);

  const std::string path_;
  const size_t max_bytes_;
  UniqueFd fd_;
  size_t size_ = 0;
};

// The framed form of one payload.
std::string FrameRecord(const std::string& payload);

// The whole records at the start of `bytes`, and the length they fill.
std::vector<std::string> ReadFramedRecords(const std::string& bytes, size_t* whole);

}  // namespace platform
