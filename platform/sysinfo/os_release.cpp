/*
 * Reads the first os-release file that yields any bytes, up to kMaxOsReleaseBytes, parses it into
 * a key-to-value map and takes the name, the version and the variant from it. ParseOsRelease skips
 * blank lines, comments, lines without '=' and lines whose key holds anything but letters, digits
 * and '_'; Unquote strips the value's quoting. Anything missing keeps its default, so an
 * unreadable or empty file gives "Linux", 0.0, not server.
 */
#include "platform/sysinfo/os_release.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/sysinfo/system_info.h"

namespace platform {
namespace {

constexpr const char* kOsReleaseFiles[] = {"/etc/os-release", "/usr/lib/os-release"};
constexpr const char kDefaultName[] = "Linux";
constexpr const char kServerVariant[] = "server";
constexpr int kDecimal = 10;

bool ValidKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The value after '=' with its quoting taken off; false when a quote is left open.
bool Unquote(const std::string& raw, std::string* value) {
  // A value may be made of adjoining pieces: A"b c"'d' gives "Ab cd". Nothing is escaped inside
  // single quotes.
  value->clear();
  size_t i = 0;
  while (i < raw.size()) {
    char c = raw[i];
    if (c == '\'') {
      size_t end = raw.find('\'', i + 1);
      if (end == std::string::npos) return false;
      value->append(raw, i + 1, end - i - 1);
      i = end + 1;
    } else if (c == '"') {
      ++i;
      bool closed = false;
      while (i < raw.size()) {
        char d = raw[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        // A backslash inside double quotes takes the next character as it is, so \" adds a quote
        // without closing the string.
        if (d == '\\' && i < raw.size()) d = raw[i++];
        *value += d;
      }
      if (!closed) return false;
    } else if (c == '\\' && i + 1 < raw.size()) {
      *value += raw[i + 1];
      i += 2;
    } else if (c == ' ' || c == '\t') {
      break;  // an unquoted blank ends the value
    } else {
      *value += c;
      ++i;
    }
  }
  return true;
}

std::string ReadCapped(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::string();
  // A buffer of exactly the cap, cut down to gcount, drops whatever lies past kMaxOsReleaseBytes.
  std::string text(kMaxOsReleaseBytes, '\0');
  in.read(&text[0], static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

void ParseVersion(const std::string& version, unsigned* major, unsigned* minor) {
  const char* p = version.c_str();
  char* end = nullptr;
  // "22.04" gives 22, with end at '.', then strtoul("04") gives 4, so 22.4. Text that starts with
  // no number leaves both outputs as they were.
  unsigned long high = std::strtoul(p, &end, kDecimal);
  if (end == p || high > UINT_MAX) return;
  unsigned long low = 0;
  if (*end == '.') low = std::strtoul(end + 1, nullptr, kDecimal);
  // An out-of-range minor alone becomes 0, while the major is still stored.
  if (low > UINT_MAX) low = 0;
  *major = static_cast<unsigned>(high);
  *minor = static_cast<unsigned>(low);
}

}  // namespace

std::map<std::string, std::string> ParseOsRelease(const std::string& text) {
  std::map<std::string, std::string> out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    size_t start = line.find_first_not_of(" \t");
    // Blanks and tabs may come before a key or a '#'. A line that starts with '=' has an empty key
    // and is skipped.
    if (start == std::string::npos || line[start] == '#') continue;
    size_t eq = line.find('=', start);
    if (eq == std::string::npos || eq == start) continue;
    const std::string key = line.substr(start, eq - start);
    bool key_ok = true;
    for (char c : key) key_ok = key_ok && ValidKeyCharacter(c);
    std::string value;
    // A bad key or an open quote drops the line without notice; a later line with the same key
    // overwrites an earlier one.
    if (key_ok && Unquote(line.substr(eq + 1), &value)) out[key] = value;
  }
  return out;
}

OsRelease ReadOsRelease() {
  OsRelease release;
  release.name = kDefaultName;
  std::string text;
  for (const char* file : kOsReleaseFiles) {
    // The first file with any content wins, so an empty /etc/os-release falls through to
    // /usr/lib/os-release.
    text = ReadCapped(SystemFilePath(file));
    if (!text.empty()) break;
  }
  auto values = ParseOsRelease(text);
  // operator[] inserts an empty entry for a missing key, so a missing value and an empty one are
  // treated alike.
  if (!values["PRETTY_NAME"].empty()) {
    release.name = values["PRETTY_NAME"];
  } else if (!values["NAME"].empty()) {
    release.name = values["NAME"];
  }
  ParseVersion(values["VERSION_ID"], &release.major, &release.minor);
  release.server = values["VARIANT_ID"] == kServerVariant;
  return release;
}

}  // namespace platform
