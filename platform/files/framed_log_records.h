#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Framing and reading of the records of a framed log (framed_log_format.h), apart from any file.
namespace platform {

// What the bytes of a framed log hold.
struct FramedRead {
  std::vector<std::string> records;  // the records whose framing and checksum hold, in order
  // Where a record starts that fails its checksum or its length bound: its bytes up to the
  // next well-framed record with a good checksum (or to the end) are skipped, not misread.
  std::vector<size_t> damaged;
  // Where a last record cut short (a torn write) starts; npos when the bytes end whole.
  size_t torn = std::string::npos;
};

// The framed form of one payload.
std::string FrameRecord(const std::string& payload);

// Reads every record of `bytes`: past a damaged one, from the next that is well framed.
FramedRead ReadFramedRecords(const std::string& bytes);

}  // namespace platform
