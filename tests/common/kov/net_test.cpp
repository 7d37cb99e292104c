/*
 * Table-driven checks of the address parsers and the private-range tests. Each text is run through
 * ParseIPv4 or ParseIPv6 and through IsIPv4 or IsIPv6, and both must agree on whether it is valid;
 * the parsed words and port are compared only for texts that should parse. Addresses come back as
 * one uint32_t per dotted byte for IPv4 and one per 16-bit group for IPv6, and a port of -1 means
 * the text carried none. The local-address tests pass those same word arrays straight to
 * IsLocalAddressv4 and IsLocalAddressv6.
 */
#include "common/kov/net.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using V4 = std::array<uint32_t, 4>;
using V6 = std::array<uint32_t, 8>;

// One parse expectation; the octets and the port are only looked at when valid is true, so invalid
// rows leave them zero.
struct V4Case {
  const char* text;
  bool valid;
  V4 ip;
  int port;
};

TEST(NetParseIPv4, Cases) {
  const V4Case cases[] = {
      {"192.168.1.10", true, {192, 168, 1, 10}, -1},
      {"192.168.1.10:8080", true, {192, 168, 1, 10}, 8080},
      {"0.0.0.0:0", true, {0, 0, 0, 0}, 0},
      {"255.255.255.255:65535", true, {255, 255, 255, 255}, 65535},
      {"010.0.0.1", true, {10, 0, 0, 1}, -1},  // leading zeros are decimal
      {" 10.0.0.1", true, {10, 0, 0, 1}, -1},  // leading blanks
      {"192.168.1.10:65536", false, {}, 0},
      {"192.168.1.256", false, {}, 0},
      {"192.168.1", false, {}, 0},
      {"1.2.3.4.5", false, {}, 0},
      {"x1.2.3.4", false, {}, 0},
      {"1.2.3.4x", false, {}, 0},
      {"1.2.3.4:", false, {}, 0},
      {"1.2.3.4:80x", false, {}, 0},
      {"1.2.3.4:-1", false, {}, 0},
      {"1.2.3.4:+80", false, {}, 0},
      {"-1.2.3.4", false, {}, 0},
      {"99999999999999999999.1.1.1", false, {}, 0},
      {"1.2.3.4:99999999999999999999", false, {}, 0},
      {"localhost", false, {}, 0},
      {"backup.example.com:5510", false, {}, 0},
      {"::1", false, {}, 0},
      {"", false, {}, 0},
  };
  for (const V4Case& c : cases) {
    uint32_t ip[4] = {};
    // Starts at a value no row expects, so a parser that leaves the port untouched for a text
    // without one fails against the expected -1.
    int port = 12345;
    const int rc = kov::Net::ParseIPv4(c.text, ip, &port);
    EXPECT_EQ(c.valid ? 0 : -1, rc) << c.text;
    // IsIPv4 must give the same verdict as ParseIPv4 on every text, the invalid ones included.
    EXPECT_EQ(c.valid, kov::Net::IsIPv4(c.text)) << c.text;
    // Checking rc as well keeps a failed parse, already reported above, from also comparing
    // leftover words.
    if (c.valid && rc == 0) {
      EXPECT_EQ(c.ip, (V4{ip[0], ip[1], ip[2], ip[3]})) << c.text;
      EXPECT_EQ(c.port, port) << c.text;
    }
  }
  uint32_t ip[4];
  int port;
  // A null text is refused rather than read.
  EXPECT_EQ(-1, kov::Net::ParseIPv4(nullptr, ip, &port));
}

struct V6Case {
  const char* text;
  bool valid;
  V6 ip;
  int port;
};

TEST(NetParseIPv6, Cases) {
  // A dotted IPv4 tail fills the last two groups: 192.168 becomes 192*256+168 = 0xc0a8 and 10.0
  // becomes 0xa00. In "::1:443" the 443 is read as a hex group, because a port is only taken after
  // a closing bracket.
  const V6Case cases[] = {
      {"fe80::1", true, {0xfe80, 0, 0, 0, 0, 0, 0, 1}, -1},
      {"::1", true, {0, 0, 0, 0, 0, 0, 0, 1}, -1},
      {"1::", true, {1, 0, 0, 0, 0, 0, 0, 0}, -1},
      {":1", true, {0, 0, 0, 0, 0, 0, 0, 1}, -1},  // a leading ':' counts as '::'
      {"[::1]", true, {0, 0, 0, 0, 0, 0, 0, 1}, -1},
      {"[::1]:443", true, {0, 0, 0, 0, 0, 0, 0, 1}, 443},
      {"[2001:db8::8:800:200c:417a]:5510", true, {0x2001, 0xdb8, 0, 0, 0x8, 0x800, 0x200c, 0x417a}, 5510},
      {"FE80::ABCD", true, {0xfe80, 0, 0, 0, 0, 0, 0, 0xabcd}, -1},
      {"1:2:3:4:5:6:7:8", true, {1, 2, 3, 4, 5, 6, 7, 8}, -1},
      {"1:2:3:4:5:6:7::", true, {1, 2, 3, 4, 5, 6, 7, 0}, -1},
      {"::2:3:4:5:6:7:8", true, {0, 2, 3, 4, 5, 6, 7, 8}, -1},
      {"::1:443", true, {0, 0, 0, 0, 0, 0, 1, 0x443}, -1},  // no port outside brackets
      {"::ffff:192.168.0.1", true, {0, 0, 0, 0, 0, 0xffff, 0xc0a8, 1}, -1},
      {"[::ffff:10.0.0.1]:80", true, {0, 0, 0, 0, 0, 0xffff, 0xa00, 1}, 80},
      {"::", false, {}, 0},
      {"1::2::3", false, {}, 0},
      {":::1", false, {}, 0},
      {"12345::1", false, {}, 0},
      {"1:2:3:4:5:6:7", false, {}, 0},
      {"1:2:3:4:5:6:7:8:9", false, {}, 0},
      {"1:2:3:4:5:6:7:8::", false, {}, 0},
      {"1:2:3:4::5:6:7:8", false, {}, 0},
      {"1:", false, {}, 0},
      {"[::1]:65536", false, {}, 0},
      {"[::1]:", false, {}, 0},
      {"[::1]x", false, {}, 0},
      {"[::1", false, {}, 0},
      {"[]:80", false, {}, 0},
      {"fe80::1%eth0", false, {}, 0},
      {"192.168.1.10", false, {}, 0},
      {"192.168.1.10:80", false, {}, 0},
      {"localhost", false, {}, 0},
      {"[localhost]:80", false, {}, 0},
      {"backup.example.com", false, {}, 0},
      {"", false, {}, 0},
  };
  for (const V6Case& c : cases) {
    uint32_t ip[8] = {};
    int port = 12345;
    const int rc = kov::Net::ParseIPv6(c.text, ip, &port);
    EXPECT_EQ(c.valid ? 0 : -1, rc) << c.text;
    // IsIPv6 is held to the same agreement with the parser as IsIPv4 is.
    EXPECT_EQ(c.valid, kov::Net::IsIPv6(c.text)) << c.text;
    if (c.valid && rc == 0) {
      EXPECT_EQ(c.ip, (V6{ip[0], ip[1], ip[2], ip[3], ip[4], ip[5], ip[6], ip[7]})) << c.text;
      EXPECT_EQ(c.port, port) << c.text;
    }
  }
}

TEST(NetParseIPv6, LongTextsAreRefused) {
  // 127 characters still count; 128 are refused before anything else is looked at.
  std::string text = "1:0:0:0:0:0:0:1";
  uint32_t ip[8];
  int port;
  // Blank padding up to exactly 127 characters still parses, so trailing blanks are accepted
  // within that length.
  EXPECT_EQ(0, kov::Net::ParseIPv6((text + std::string(127 - text.size(), ' ')).c_str(), ip, &port));
  // One more blank makes 128 characters, and the same address is refused.
  EXPECT_EQ(-1, kov::Net::ParseIPv6((text + std::string(128 - text.size(), ' ')).c_str(), ip, &port));
  // Though well under the length cap, a long run of digits with no colons still fails.
  EXPECT_EQ(-1, kov::Net::ParseIPv6(std::string(100, '1').c_str(), ip, &port));
  EXPECT_EQ(-1, kov::Net::ParseIPv6(nullptr, ip, &port));
}

TEST(NetLocalAddress, PrivateRanges) {
  struct Case {
    V4 ip;
    bool local;
  };
  // The rows hit each edge of the 10, 172.16 to 172.31 and 192.168 blocks, plus addresses just
  // outside them. Loopback and 169.254 are not counted as local.
  const Case v4[] = {
      {{10, 0, 0, 1}, true},    {{10, 255, 255, 255}, true}, {{172, 16, 0, 1}, true},  {{172, 31, 255, 255}, true},
      {{172, 15, 0, 1}, false}, {{172, 32, 0, 1}, false},    {{192, 168, 0, 1}, true}, {{192, 169, 0, 1}, false},
      {{127, 0, 0, 1}, false},  {{169, 254, 1, 1}, false},   {{8, 8, 8, 8}, false},
  };
  for (const Case& c : v4) {
    // The message shows only the first two octets, which are enough to tell every row apart.
    EXPECT_EQ(c.local, kov::Net::IsLocalAddressv4(c.ip.data())) << c.ip[0] << "." << c.ip[1];
  }
  const V6 ula = {0xfd12, 0x3456, 0, 0, 0, 0, 0, 1};
  const V6 fc = {0xfc00, 0, 0, 0, 0, 0, 0, 1};
  const V6 link_local = {0xfe80, 0, 0, 0, 0, 0, 0, 1};
  const V6 loopback = {0, 0, 0, 0, 0, 0, 0, 1};
  // Both an fd-prefixed and an fc00 address count as local, while fe80 link-local and ::1 loopback
  // do not, which matches the IPv4 rule that loopback is not local.
  EXPECT_TRUE(kov::Net::IsLocalAddressv6(ula.data()));
  EXPECT_TRUE(kov::Net::IsLocalAddressv6(fc.data()));
  EXPECT_FALSE(kov::Net::IsLocalAddressv6(link_local.data()));
  EXPECT_FALSE(kov::Net::IsLocalAddressv6(loopback.data()));
}

}  // namespace
