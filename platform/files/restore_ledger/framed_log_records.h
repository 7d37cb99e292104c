#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Framing and reading of the records of a framed log (framed_log_format.h), apart from any file.
namespace platform {

// What the bytes of a framed log hold.
struct FramedRead {
  std::vector<std::string> records;  // the records whose framing and checksum hold, in order
  // Where a record starts that fails its checksum or its length bound, or whose length runs past
  // the end: its bytes up to the next well-framed record with a good checksum (or to the end)
  // are skipped, not misread. A last record whose length alone was damaged (its checksum holds
  // for the bytes up to the end) is still read, and named here.
  std::vector<size_t> damaged;
  // Where a last header cut short (a torn write: fewer bytes than a header) starts; npos when
  // the bytes end whole.
  size_t torn = std::string::npos;
};

// The framed form of one payload.
std::string FrameRecord(const std::string& payload);

// Reads every record of `bytes`: past a damaged one, from the next that is well framed.
FramedRead ReadFramedRecords(const std::string& bytes);

// Reads a framed log handed in pieces of any size, as ReadFramedRecords reads it whole, holding
// no more than the last piece and one record's frame. Offsets are from the first byte fed.
class FramedReader {
 public:
  void feed(const char* data, size_t size);
  // No more bytes: what is left is read as the end of the log.
  FramedRead finish();

 private:
  // Reads the frames that the bytes held settle (all of them at the end).
  void settle(bool at_end);
  void endOfLog(size_t at);

  std::string pending_;  // the bytes not read yet
  size_t base_ = 0;      // the offset of pending_'s first byte
  bool skipping_ = false;  // within damage: no whole frame since the last one named
  FramedRead read_;
};

}  // namespace platform
