#include "common/kov/net.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace kov {

namespace {

constexpr int kOctets = 4;
constexpr uint32_t kOctetLimit = 256;
constexpr int kGroups = 8;
constexpr int kMaxGroupDigits = 4;
constexpr long kMaxPort = 65535;
constexpr size_t kMaxIPv6TextLength = 128;  // texts this long or longer are refused
constexpr size_t kMaxAddressChars = 64;     // hex digits and colons of the address part
constexpr size_t kMaxRestChars = 64;        // what may follow the address (a port)
constexpr size_t kTailTextSize = 16;        // two hex groups and a colon, with room to spare
// Private IPv4 ranges: 10.0.0.0/8, 172.16.0.0/12, 192.168.0.0/16.
constexpr uint32_t kPrivateA = 10;
constexpr uint32_t kPrivateB = 172;
constexpr uint32_t kPrivateBLow = 16;
constexpr uint32_t kPrivateBHigh = 31;
constexpr uint32_t kPrivateC1 = 192;
constexpr uint32_t kPrivateC2 = 168;
constexpr uint32_t kLocalV6Mask = 0xfe00;
constexpr uint32_t kLocalV6Prefix = 0xfc00;

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isAddressChar(char c) { return isHex(c) || c == ':'; }

uint32_t hexValue(char c) {
  if (isDigit(c)) return static_cast<uint32_t>(c - '0');
  return static_cast<uint32_t>(std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
}

const char* skipBlanks(const char* p) {
  while (*p != '\0' && isBlank(*p)) ++p;
  return p;
}

// Decimal digits at *p, at least one; values above `cap` are kept at cap + 1 so that long
// runs of digits cannot overflow.
bool readDecimal(const char** p, unsigned long cap, unsigned long* value) {
  const char* q = *p;
  unsigned long v = 0;
  while (isDigit(*q)) {
    v = v * 10 + static_cast<unsigned long>(*q - '0');
    if (v > cap) v = cap + 1;
    ++q;
  }
  if (q == *p) return false;
  *p = q;
  *value = v;
  return true;
}

// What follows an address: nothing but blanks (no port, -1), or ':' and a decimal port of
// at most 65535 with nothing after it but blanks. Signs are not part of a port.
bool parsePortRest(const char* p, int* port) {
  p = skipBlanks(p);
  if (*p == '\0') {
    *port = -1;
    return true;
  }
  const char* rest = p;
  if (*p++ != ':') return false;
  unsigned long value = 0;
  if (!readDecimal(&p, kMaxPort, &value) || value > static_cast<unsigned long>(kMaxPort)) return false;
  if (static_cast<size_t>(p - rest) > kMaxRestChars) return false;
  if (*skipBlanks(p) != '\0') return false;
  *port = static_cast<int>(value);
  return true;
}

// One to four hex digits at position *i.
bool readGroup(const std::string& text, size_t* i, uint32_t* group) {
  uint32_t v = 0;
  size_t digits = 0;
  while (*i < text.size() && isHex(text[*i])) {
    if (++digits > kMaxGroupDigits) return false;
    v = v * 16 + hexValue(text[*i]);
    ++*i;
  }
  if (digits == 0) return false;
  *group = v;
  return true;
}

// The group rules of an address part made only of hex digits and colons.
bool parseGroups(const std::string& text, uint32_t out[kGroups]) {
  uint32_t left[kGroups] = {};
  uint32_t right[kGroups] = {};
  int nl = 0;
  int nr = 0;
  size_t i = 0;
  const size_t n = text.size();
  bool compressed = false;

  if (n > 0 && text[0] == ':') {
    // A leading ':' counts as '::', so ":1" reads as "::1".
    compressed = true;
    i = (n > 1 && text[1] == ':') ? 2 : 1;
  } else {
    while (nl < kGroups) {
      if (!readGroup(text, &i, &left[nl])) return false;
      ++nl;
      if (nl == kGroups || i == n) break;
      // Only colons remain between groups.
      if (i + 1 < n && text[i + 1] == ':') {
        compressed = true;
        i += 2;
        break;
      }
      if (++i == n) return false;  // a single trailing ':'
    }
  }
  if (!compressed) {
    if (nl != kGroups || i != n) return false;
    for (int g = 0; g < kGroups; ++g) out[g] = left[g];
    return true;
  }
  while (i < n) {
    if (nl + nr >= kGroups - 1) return false;
    if (!readGroup(text, &i, &right[nr])) return false;  // also a second '::'
    ++nr;
    if (i == n) break;
    if (++i == n) return false;  // a single trailing ':'
  }
  const int total = nl + nr;
  if (total < 1 || total > kGroups - 1) return false;
  for (int g = 0; g < kGroups; ++g) out[g] = 0;
  for (int g = 0; g < nl; ++g) out[g] = left[g];
  for (int g = 0; g < nr; ++g) out[kGroups - nr + g] = right[g];
  return true;
}

// Replaces a dotted IPv4 tail ("::ffff:1.2.3.4", also inside brackets) by two hex groups.
void replaceIPv4Tail(std::string* text) {
  const size_t bracket = text->rfind(']');
  const size_t colon = bracket == std::string::npos
                           ? text->rfind(':')
                           : (bracket == 0 ? std::string::npos : text->rfind(':', bracket - 1));
  if (colon == std::string::npos) return;
  const size_t end = bracket == std::string::npos ? text->size() : bracket;
  const std::string tail = text->substr(colon + 1, end - colon - 1);
  uint32_t octets[kOctets];
  int port = -1;
  if (Net::ParseIPv4(tail.c_str(), octets, &port) != 0) return;
  char groups[kTailTextSize];
  std::snprintf(groups, sizeof(groups), "%x%02x:%x%02x", octets[0], octets[1], octets[2], octets[3]);
  text->replace(colon + 1, end - colon - 1, groups);
}

}  // namespace

int Net::ParseIPv4(const char* text, uint32_t ip[4], int* port) {
  if (text == nullptr) return -1;
  const char* p = skipBlanks(text);
  uint32_t octets[kOctets];
  for (int i = 0; i < kOctets; ++i) {
    if (i > 0 && *p++ != '.') return -1;
    unsigned long value = 0;
    if (!readDecimal(&p, kOctetLimit, &value) || value >= kOctetLimit) return -1;
    octets[i] = static_cast<uint32_t>(value);
  }
  int parsed_port = -1;
  if (!parsePortRest(p, &parsed_port)) return -1;
  for (int i = 0; i < kOctets; ++i) ip[i] = octets[i];
  if (port != nullptr) *port = parsed_port;
  return 0;
}

bool Net::IsIPv4(const char* text) {
  uint32_t ip[kOctets];
  int port;
  return ParseIPv4(text, ip, &port) == 0;
}

int Net::ParseIPv6(const char* text, uint32_t ip[8], int* port) {
  if (text == nullptr || std::strlen(text) >= kMaxIPv6TextLength) return -1;
  std::string s(text);
  replaceIPv4Tail(&s);

  std::string address;
  int parsed_port = -1;
  size_t i = 0;
  if (!s.empty() && s[0] == '[') {
    i = 1;
    while (i < s.size() && isAddressChar(s[i])) ++i;
    address = s.substr(1, i - 1);
    if (i >= s.size() || s[i] != ']') return -1;
    if (!parsePortRest(s.c_str() + i + 1, &parsed_port)) return -1;
  } else {
    while (i < s.size() && isAddressChar(s[i])) ++i;
    address = s.substr(0, i);
    // A bare address is followed by nothing but blanks; it cannot carry a port.
    if (*skipBlanks(s.c_str() + i) != '\0') return -1;
  }
  if (address.empty() || address.size() > kMaxAddressChars) return -1;

  uint32_t groups[kGroups];
  if (!parseGroups(address, groups)) return -1;
  for (int g = 0; g < kGroups; ++g) ip[g] = groups[g];
  if (port != nullptr) *port = parsed_port;
  return 0;
}

bool Net::IsIPv6(const char* text) {
  uint32_t ip[kGroups];
  int port;
  return ParseIPv6(text, ip, &port) == 0;
}

bool Net::IsLocalAddressv4(const uint32_t ip[4]) {
  if (ip[0] == kPrivateA) return true;
  if (ip[0] == kPrivateB && ip[1] >= kPrivateBLow && ip[1] <= kPrivateBHigh) return true;
  return ip[0] == kPrivateC1 && ip[1] == kPrivateC2;
}

bool Net::IsLocalAddressv6(const uint32_t ip[8]) { return (ip[0] & kLocalV6Mask) == kLocalV6Prefix; }

}  // namespace kov
