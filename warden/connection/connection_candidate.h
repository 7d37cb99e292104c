#pragma once

#include <cstdint>
#include <string>

// An address and port at which the server may answer, with how it was found.
// Flags: the low four bits are the kind; kViaProxy marks a test through the HTTP proxy,
// kViaTunnel one through a tunnel (never set).
struct ConnectionCandidate {
  enum Kind : int32_t {
    kLocalLiteral = 1,   // a private IPv4 literal (10/8, 172.16/12, 192.168/16) or IPv6 fc00::/7
    kGlobalLiteral = 2,  // any other IPv4 or IPv6 literal
    kResolved = 3,       // an address that a name resolved to
    kKind4 = 4,          // not produced
    kKind5 = 5,          // not produced
  };
  static constexpr int32_t kKindMask = 0x0f;
  static constexpr int32_t kViaProxy = 0x10;
  static constexpr int32_t kViaTunnel = 0x20;

  std::string host;
  int32_t port = 0;
  int32_t flags = 0;

  int32_t kind() const { return flags & kKindMask; }
};

// The port of a server address given without one.
constexpr int32_t kDefaultServerPort = 5510;

// The order in which tests of candidates count: a smaller number is a higher priority.
// The kind's priority bit (0 for an unknown kind), plus 0x10000 through a tunnel; the proxy
// flag does not change it.
int32_t candidatePriority(int32_t flags);
