#pragma once

#include <map>
#include <string>

// The operating system's identity from /etc/os-release (or /usr/lib/os-release when that is
// missing), both read under SystemFileRoot().

namespace platform {

struct OsRelease {
  std::string name;     // PRETTY_NAME, else NAME, else "Linux"
  unsigned major = 0;   // VERSION_ID "12" -> 12.0, "22.04" -> 22.4; 0.0 when missing
  unsigned minor = 0;
  bool server = false;  // VARIANT_ID is "server"
};

// Most bytes of the file that are read; the rest is ignored.
constexpr size_t kMaxOsReleaseBytes = 1 << 16;

// The variables of an os-release text: KEY=value lines, values unquoted as a shell would
// (double quotes with backslash escapes, single quotes, or bare); comments and malformed lines
// are skipped.
std::map<std::string, std::string> ParseOsRelease(const std::string& text);

// Never fails: what cannot be read keeps its default.
OsRelease ReadOsRelease();

}  // namespace platform
