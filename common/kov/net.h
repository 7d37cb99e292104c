#pragma once

#include <cstdint>

namespace kov {

// Numeric IPv4 and IPv6 address literals with an optional port. Nothing is resolved: a host
// name is neither. Ports are 0..65535, or -1 when the text carries none.
class Net {
 public:
  // "a.b.c.d" or "a.b.c.d:port" (decimal, leading zeros allowed: 010 is ten).
  // 0 with the four octets (most significant first) and the port, or -1.
  static int ParseIPv4(const char* text, uint32_t ip[4], int* port);
  static bool IsIPv4(const char* text);
  // "x:x::x", "[x:x::x]" or "[x:x::x]:port", with an optional dotted IPv4 tail
  // ("::ffff:192.168.0.1"). A port outside brackets is not recognised: "::1:443" is an
  // address. 0 with the eight 16-bit groups (first group first) and the port, or -1.
  static int ParseIPv6(const char* text, uint32_t ip[8], int* port);
  static bool IsIPv6(const char* text);
  // 10.0.0.0/8, 172.16.0.0/12 and 192.168.0.0/16; loopback and link-local are not counted.
  static bool IsLocalAddressv4(const uint32_t ip[4]);
  // fc00::/7.
  static bool IsLocalAddressv6(const uint32_t ip[8]);
};

}  // namespace kov
