/*
 * Tests the functions that turn a server input string into connection candidates: the IPv4 and
 * IPv6 literal parsers, the host and port split, the resolving stages, and the priority derived
 * from a candidate's kind flags. Every test is table-driven, and SCOPED_TRACE tags each failure
 * with the input or case that caused it.
 */
#include "warden/connection/candidate_producers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// One row's expected outcome: rc 0 for an accepted input or -1 for a rejected one; host, port and
// kind are compared only when rc is 0.
struct ExpectedCandidate {
  int rc;
  std::string host;
  int port;
  int32_t kind;
};

TEST(CandidateProducers, LiteralsGiveOneCandidateOfTheirKind) {
  struct Case {
    const char* input;
    int (*producer)(const std::string&, std::vector<ConnectionCandidate>&);
    ExpectedCandidate expected;
  };
  const std::vector<Case> cases = {
      {"192.168.1.5", tryIpv4Literal, {0, "192.168.1.5", 5510, 1}},
      {"10.0.0.7", tryIpv4Literal, {0, "10.0.0.7", 5510, 1}},
      {"172.16.0.1", tryIpv4Literal, {0, "172.16.0.1", 5510, 1}},
      {"172.32.0.1", tryIpv4Literal, {0, "172.32.0.1", 5510, 2}},
      {"8.8.8.8:6000", tryIpv4Literal, {0, "8.8.8.8", 6000, 2}},
      {"8.8.8.8:0", tryIpv4Literal, {0, "8.8.8.8", 5510, 2}},
      {"backup.example.com", tryIpv4Literal, {-1, "", 0, 0}},
      {"fd00::1", tryIpv6Literal, {0, "fd00:0:0:0:0:0:0:1", 5510, 1}},
      {"[::1]:7000", tryIpv6Literal, {0, "0:0:0:0:0:0:0:1", 7000, 2}},
      {"2001:db8::5", tryIpv6Literal, {0, "2001:db8:0:0:0:0:0:5", 5510, 2}},
      {"192.168.1.5", tryIpv6Literal, {-1, "", 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    std::vector<ConnectionCandidate> out;
    ASSERT_EQ(c.producer(c.input, out), c.expected.rc);
    // The vector starts empty, so this checks that a rejecting producer appends nothing.
    if (c.expected.rc != 0) {
      EXPECT_TRUE(out.empty());
      continue;
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].host, c.expected.host);
    EXPECT_EQ(out[0].port, c.expected.port);
    EXPECT_EQ(out[0].flags, c.expected.kind);
  }
}

// An empty port after the colon keeps the default. A non-digit, a negative value, 65536 or a
// number too large for any integer all make the call return -1.
TEST(CandidateProducers, HostAndPortAreSplitAtTheLastColon) {
  struct Case {
    const char* input;
    int rc;
    std::string host;
    int port;
  };
  const std::vector<Case> cases = {
      {"backup.example.com", 0, "backup.example.com", 5510}, {"backup:", 0, "backup", 5510},
      {"backup:6000", 0, "backup", 6000},                   {"backup:65535", 0, "backup", 65535},
      {"backup:80x", -1, "", 0},                            {"backup:-1", -1, "", 0},
      {"backup:65536", -1, "", 0},                          {"backup:99999999999999999999", -1, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    std::string host;
    // Seeding the default means inputs without a port expect 5510, whether the function writes the
    // port or leaves it unchanged.
    int port = kDefaultServerPort;
    ASSERT_EQ(splitHostAndPort(c.input, host, port), c.rc);
    if (c.rc != 0) continue;
    EXPECT_EQ(host, c.host);
    EXPECT_EQ(port, c.port);
  }
}

// The same "localhost:7" is refused by tryDomainName but accepted by tryLocalResolve. Every
// candidate the resolver returns carries the parsed port 7 and only the kResolved flag, and a
// .invalid name, reserved never to resolve, gives -1.
TEST(CandidateProducers, NamesAreResolvedOnlyWhereTheirStageAllows) {
  std::vector<ConnectionCandidate> out;
  EXPECT_EQ(tryDomainName("localhost:7", out), -1);  // no dot
  EXPECT_TRUE(out.empty());
  ASSERT_EQ(tryLocalResolve("localhost:7", out), 0);
  ASSERT_FALSE(out.empty());
  for (const ConnectionCandidate& c : out) {
    EXPECT_EQ(c.port, 7);
    EXPECT_EQ(c.flags, ConnectionCandidate::kResolved);
  }
  out.clear();
  EXPECT_EQ(tryLocalResolve("no-such-host.invalid", out), -1);
  EXPECT_EQ(tryDomainName("localhost:80x", out), -1);
}

// Per the table, kinds 1 to 5 map to 0x200, 0x400, 0x400, 0x800 and 0x1000, and 0 maps to 0. Bit
// 0x10 leaves kind 2 at 0x400, while bit 0x20 adds 0x10000 to kind 1, giving 0x10200.
TEST(CandidateProducers, PriorityFollowsTheKind) {
  const std::vector<std::pair<int32_t, int32_t>> cases = {
      {1, 0x200}, {2, 0x400}, {3, 0x400}, {4, 0x800}, {5, 0x1000}, {0, 0}, {2 | 0x10, 0x400}, {1 | 0x20, 0x10200},
  };
  for (const auto& [flags, priority] : cases) EXPECT_EQ(candidatePriority(flags), priority) << flags;
}

}  // namespace
