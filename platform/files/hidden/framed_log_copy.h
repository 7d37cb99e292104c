#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Reading a copy of a framed log that was kept aside (framed_log.h): refused, or damaged. It is
// looked at before it is opened and opened without following a link or waiting, so a link, a
// FIFO or a device in its place is never read (it holds nothing to read); a regular file is read
// a piece at a time, whatever its size, up to kMaxCopyReadBytes, with no more than a piece and
// one record held.
namespace platform {

// Past this, what a copy holds is not read (and counts as lost).
constexpr size_t kMaxCopyReadBytes = size_t{64} << 20;

struct LogCopy {
  std::vector<std::string> records;  // the whole records read, oldest first
  std::vector<size_t> damaged;       // where damaged records start
  // Records may be lost: a damaged record, a torn end, an unread rest, or nothing read at all
  // (a link, anything but a regular file).
  bool lost = false;
  bool regular = false;  // a regular file (read)
  size_t size = 0;       // its size
};

// Reads the copy at `path`: 0, or an errno value (ENOENT: no copy there).
int ReadLogCopy(const std::string& path, LogCopy* copy);

}  // namespace platform
