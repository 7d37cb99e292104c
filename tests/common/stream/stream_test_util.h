/*
 * Test helpers that turn hex text into bytes and back, compare two PObject values at every depth,
 * wrap bytes as a buffer value, count folder entries and send the global Logger to a temporary
 * file. Same walks arrays by index and maps with two iterators in step, so two equal maps only
 * compare as the same when their members come out in the same order. LogCapture calls
 * Logger::Initialize in its constructor and Logger::Destroy in its destructor, so logging to the
 * file lasts exactly as long as the capture object.
 */
#pragma once

// Helpers for the stream encoding tests: hex text, deep comparison of values, folder entries
// and log capture.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/log/logger.h"
#include "common/value/pobject.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace stream_test {

// Bytes from hex text; blanks are ignored ("42 10 00 01 61").
inline std::string Bytes(const std::string& hex) {
  // Blanks are removed first, so "4 2" and "42" give the same byte.
  std::string digits;
  for (char c : hex) {
    if (!std::isspace(static_cast<unsigned char>(c))) digits.push_back(c);
  }
  std::string out;
  // Digits are read in pairs; a trailing odd digit is dropped, so "ABC" gives the single byte
  // 0xAB. A pair that does not start with a hex digit makes std::stoi throw std::invalid_argument.
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    out.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return out;
}

// The inverse of Bytes: upper-case pairs joined by single blanks, so bytes 0x42 0x0A give "42 0A"
// and no bytes give an empty string.
inline std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    if (!out.empty()) out.push_back(' ');
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 0x0F]);
  }
  return out;
}

// Same kind and same content at every depth (buffers byte for byte).
inline bool Same(const PObject& a, const PObject& b) {
  // Kinds are compared before content, so an integer never matches a string with the same text.
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case PObject::TYPE_NULL:
      return true;
    case PObject::TYPE_INTEGER:
      return a.asInteger() == b.asInteger();
    case PObject::TYPE_STRING:
      return a.asString() == b.asString();
    case PObject::TYPE_BUFFER: {
      const auto& x = a.asBuffer();
      const auto& y = b.asBuffer();
      // memcmp is skipped for empty buffers so that their data pointers are never passed to it.
      return x.data_length == y.data_length &&
             (x.data_length == 0 || std::memcmp(x.data, y.data, x.data_length) == 0);
    }
    case PObject::TYPE_ARRAY: {
      if (a.asArray().size() != b.asArray().size()) return false;
      for (size_t i = 0; i < a.asArray().size(); ++i) {
        if (!Same(a.asArray()[i], b.asArray()[i])) return false;
      }
      return true;
    }
    case PObject::TYPE_MAP: {
      if (a.asMap().size() != b.asMap().size()) return false;
      // Both maps have the same size here, so advancing it once per member of a never passes the
      // end of b.
      auto it = b.asMap().begin();
      for (const auto& member : a.asMap()) {
        if (member.first != it->first || !Same(member.second, it->second)) return false;
        ++it;
      }
      return true;
    }
    default:
      // Any other kind is compared through its text form.
      return a.toString() == b.toString();
  }
}

inline PObject Buffer(const std::string& bytes) {
  PObject::buffer_type b;
  b.assign(bytes.data(), static_cast<unsigned>(bytes.size()));
  return PObject(b);
}

// Entries in a folder.
inline size_t CountEntries(const std::string& dir) {
  size_t n = 0;
  // Every entry counts, files and subfolders alike; a missing folder makes the iterator throw
  // std::filesystem::filesystem_error.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    (void)entry;
    ++n;
  }
  return n;
}

// Sends log lines to a file of its own while it lives; Text() reads them back.
class LogCapture {
 public:
  // With no levels the level path stays empty, and no level file is written.
  explicit LogCapture(const std::string& levels = "") {
    std::string level_path;
    if (!levels.empty()) {
      level_path = dir_.file("levels");
      testsupport::writeFile(level_path, levels);
    }
    // Initialize reports success as 0; EXPECT rather than ASSERT lets the test go on and fail
    // later on its own checks.
    started_ = Logger::Initialize(Logger::FILE_LOGGER, dir_.file("log.txt"), level_path, 0, Logger::ThreadSafe) == 0;
    EXPECT_TRUE(started_);
  }
  ~LogCapture() { Logger::Destroy(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::string Text() const { return testsupport::readFile(dir_.file("log.txt")); }

 private:
  testsupport::TempDir dir_;
  bool started_ = false;
};

}  // namespace stream_test
