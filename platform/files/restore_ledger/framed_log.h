#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/restore_ledger/framed_log_records.h"
#include "platform/files/unique_fd.h"

// A small log file of the agent's own that survives a crash, a torn write and a file put in
// its place (framed_log_format.h). It is opened without following a link and without waiting
// (a FIFO never blocks it); anything but a regular file of at most `max_bytes` is never read
// but set aside under another name (kSetAsideSuffix), and a new log begins. A torn header at the
// end is cut off, the log as it was kept first (kDamagedSuffix); a log with damaged records (a length that runs past the end among them) is kept
// as it was under another name (kDamagedSuffix) and written anew with every record read: the
// records of such a copy go on in the log, those of one set aside do not. A write or sync that fails leaves the log unsure and closed: nothing is appended
// until open() has read it whole again and written it anew, synced. Where several objects write
// one log, each call is made within the caller's turn (writer_lock.h): the rewrite file
// (kRewriteSuffix) that open() or rewrite() finds then was left by a writer that died in its
// turn, and is no one's. Results are 0 or an errno value. One thread at a time; not copyable.
namespace platform {

class FramedLog {
 public:
  struct Opened {
    std::vector<std::string> records;  // the whole records, oldest first
    bool cut = false;                  // a torn last record was cut off
    std::vector<size_t> damaged;       // where damaged records started (framed_log_records.h)
    // Where a file refused, or the damaged log as it was, is kept ("" when none).
    std::string set_aside;
  };

  // The suffix of the names a log refused is kept under ("", then "-1", "-2"..., each past the
  // highest that stands).
  static constexpr const char* kSetAsideSuffix = ".refused";
  // The suffix of the names a damaged log is kept under, as it was, likewise.
  static constexpr const char* kDamagedSuffix = ".damaged";
  // How many of each are kept: the newest, the oldest deleted once a newer one is kept, so that
  // a log damaged again and again still opens.
  static constexpr size_t kKeptAside = 4;
  // The file a rewrite is made in before it takes the log's name.
  static constexpr const char* kRewriteSuffix = ".new";

  FramedLog(std::string path, size_t max_bytes) : path_(std::move(path)), max_bytes_(max_bytes) {}
  FramedLog(const FramedLog&) = delete;
  FramedLog& operator=(const FramedLog&) = delete;

  // Opens the log and reads what it holds; a missing log is made (mode 0600) when `make`, else
  // ENOENT. A rewrite that never took the log's name (a crash) is deleted first.
  int open(Opened* opened, bool make = true);
  bool isOpen() const { return fd_.valid(); }
  // The open file (-1 when closed), to tell whether it is still the one at the log's name.
  int descriptor() const { return fd_.get(); }
  const std::string& path() const { return path_; }
  // The names a refused or damaged log is kept under that stand now, whatever they are (refused
  // first, each kind oldest first).
  std::vector<std::string> keptAside() const;
  size_t size() const { return size_; }

  // Adds one record (EFBIG when the log would outgrow its bound, EINVAL for a payload too
  // large). With `sync`, on disk when it returns 0. A record that fails is taken back, never
  // counted, and leaves the log closed.
  int append(const std::string& payload, bool sync);
  // Replaces the whole log by these records in one step, synced. The log goes on in the new
  // file as soon as it has the name; when only the folder's sync fails, it is left closed.
  int rewrite(const std::vector<std::string>& payloads);
  // Empties the log, synced where `sync` (else the records it held must be harmless when they
  // come back after a crash).
  int clear(bool sync);
  // Deletes the file (not synced either); the next open() makes a new one.
  int remove();

 private:
  int openExisting(const struct ::stat& named, Opened* opened);
  // Takes what was read: cuts a torn end, keeps a damaged log aside and writes it anew.
  int settle(const std::string& bytes, const FramedRead& read, Opened* opened);
  int create();
  int setAside(Opened* opened);
  int keepCopy(const std::string& bytes, Opened* opened);
  int readAll(std::string* bytes);
  std::string asideName(const char* suffix, long long number) const;
  // The numbers of the names kept under `suffix` that stand now, lowest first.
  std::vector<long long> asideNumbers(const char* suffix) const;
  int nextAsideNumber(const char* suffix) const;
  // Deletes all but the kKeptAside newest names kept under `suffix`.
  void dropOldAside(const char* suffix) const;
  // A write or sync failed: what the file holds on disk is not known until it is read again.
  void becomeUnsure();

  const std::string path_;
  const size_t max_bytes_;
  UniqueFd fd_;
  size_t size_ = 0;
  bool unsure_ = false;
};

}  // namespace platform
