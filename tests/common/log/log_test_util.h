#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_text.h"

namespace logtest {

inline std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(testsupport::readFile(path));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The text of a time-stamped line after its "Mon dd hh:mm:ss " prefix.
constexpr std::size_t kStampLength = 16;

}  // namespace logtest
