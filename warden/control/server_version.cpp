/*
 * Parses the server's build number text leniently and compares it with kMinServerBuild, logging
 * the value when it is too old.
 */
#include "warden/control/server_version.h"

#include <cctype>
#include <cstdint>
#include <limits>

#include "warden/log/log.h"

namespace {

constexpr const char kComponent[] = "default_component";
constexpr int kDecimalBase = 10;

// Like atoi, but saturating instead of overflowing on a long run of digits.
int readDecimal(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // The cap is INT_MAX + 1 so that a negative run of digits can reach INT_MIN exactly, while a
  // positive one is clamped back to INT_MAX. For example, "99999999999" reads as 2147483647 and
  // "-99999999999" as -2147483648.
  const int64_t limit = static_cast<int64_t>(std::numeric_limits<int>::max()) + 1;
  int64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * kDecimalBase + (text[i] - '0');
    if (value > limit) value = limit;
  }
  if (negative) return static_cast<int>(-value);
  return static_cast<int>(value >= limit ? limit - 1 : value);
}

}  // namespace

int checkServerVersion(const std::string& build_number) {
  const int build = readDecimal(build_number);
  // With kMinServerBuild 571, "571" and "  +600x" both pass; "570", "" and "abc" read as 570, 0
  // and 0 and fail.
  if (build >= kMinServerBuild) return 0;
  WLOG_ERROR(kComponent, "Server version too old %d < %d\n", build, kMinServerBuild);
  return -1;
}
