/*
 * Builds connection candidates from what the user typed. The literal parsers write the address
 * back as normalized text and mark it local or global. The name producers split off a port and
 * hand the host to the system resolver, which yields one kResolved candidate per usable IPv4 or
 * IPv6 address, all with the same port.
 */
#include "warden/connection/candidate_producers.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/kov/net.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "conn_finder";
constexpr int kMaxPort = 65535;
constexpr int kIPv4Parts = 4;
constexpr int kIPv6Groups = 8;

void addCandidate(const std::string& host, int port, int32_t kind, std::vector<ConnectionCandidate>& out) {
  ConnectionCandidate candidate;
  candidate.host = host;
  candidate.port = port;
  candidate.flags = kind;
  out.push_back(candidate);
}

// Whether the parser writes 0 or leaves the initial -1, the candidate gets kDefaultServerPort.
int portOrDefault(int parsed) { return parsed > 0 ? parsed : kDefaultServerPort; }

// An address literal the user typed, as the candidate of its kind.
void addLiteral(const std::string& input, const char* host, bool local, int parsed_port,
                std::vector<ConnectionCandidate>& out) {
  const int port = portOrDefault(parsed_port);
  WLOG_DEBUG(kComponent, "ip '%s' is recognized as a %s address\n", input.c_str(), local ? "local" : "global");
  WLOG_DEBUG(kComponent, "add %s:%u to test\n", host, static_cast<unsigned>(port));
  addCandidate(host, port, local ? ConnectionCandidate::kLocalLiteral : ConnectionCandidate::kGlobalLiteral, out);
}

}  // namespace

int tryIpv4Literal(const std::string& input, std::vector<ConnectionCandidate>& out) {
  uint32_t ip[kIPv4Parts] = {};
  int parsed_port = -1;
  if (kov::Net::ParseIPv4(input.c_str(), ip, &parsed_port) != 0) {
    WLOG_INFO(kComponent, "ip '%s' is not a IPv4 address\n", input.c_str());
    return -1;
  }
  char host[INET_ADDRSTRLEN];
  std::snprintf(host, sizeof(host), "%u.%u.%u.%u", ip[0], ip[1], ip[2], ip[3]);
  addLiteral(input, host, kov::Net::IsLocalAddressv4(ip), parsed_port, out);
  return 0;
}

int tryIpv6Literal(const std::string& input, std::vector<ConnectionCandidate>& out) {
  uint32_t ip[kIPv6Groups] = {};
  int parsed_port = -1;
  if (kov::Net::ParseIPv6(input.c_str(), ip, &parsed_port) != 0) {
    WLOG_DEBUG(kComponent, "ip '%s' is not a IPv6 address\n", input.c_str());
    return -1;
  }
  char host[INET6_ADDRSTRLEN + 8];
  // Groups are written in full hex without :: compression, so ::1 becomes 0:0:0:0:0:0:0:1.
  std::snprintf(host, sizeof(host), "%x:%x:%x:%x:%x:%x:%x:%x", ip[0], ip[1], ip[2], ip[3], ip[4], ip[5], ip[6],
                ip[7]);
  addLiteral(input, host, kov::Net::IsLocalAddressv6(ip), parsed_port, out);
  return 0;
}

int splitHostAndPort(const std::string& input, std::string& host, int& port) {
  // Splitting at the last colon turns "example.org:8080" into host "example.org" and port 8080.
  const size_t colon = input.rfind(':');
  if (colon == std::string::npos) {
    host = input;
    return 0;
  }
  host = input.substr(0, colon);
  const std::string text = input.substr(colon + 1);
  // An empty port, as in "host:", keeps the caller's default while host still loses the colon.
  if (text.empty()) return 0;
  int value = 0;
  for (char c : text) {
    // Past the port range the number could only wrap around to another port.
    if (c < '0' || c > '9' || value > kMaxPort) {
      value = -1;
      break;
    }
    value = value * 10 + (c - '0');
  }
  // The in-loop check runs before a digit is added, so the last digit can still pass the range.
  // With "65536", value is 6553 before the last digit and 65536 after it, and this check refuses
  // it.
  if (value < 0 || value > kMaxPort) {
    WLOG_ERROR(kComponent, "invalid port: %s\n", text.c_str());
    return -1;
  }
  port = value;
  return 0;
}

int tryDomainName(const std::string& input, std::vector<ConnectionCandidate>& out) {
  std::string host;
  int port = kDefaultServerPort;
  if (splitHostAndPort(input, host, port) != 0) {
    WLOG_DEBUG(kComponent, "try domain name: not a valid domain name (%s)\n", input.c_str());
    return -1;
  }
  // A name without a dot, such as "backup:8080", is refused here, while tryLocalResolve takes it.
  if (host.find('.') == std::string::npos) {
    WLOG_DEBUG(kComponent, "try domain name: the name is not a domain name (%s)\n", host.c_str());
    return -1;
  }
  return resolveHost(host, port, out);
}

int tryLocalResolve(const std::string& input, std::vector<ConnectionCandidate>& out) {
  std::string host;
  int port = kDefaultServerPort;
  if (splitHostAndPort(input, host, port) != 0) {
    WLOG_DEBUG(kComponent, "try domain name: not a valid domain name (%s)\n", input.c_str());
    return -1;
  }
  return resolveHost(host, port, out);
}

int resolveHost(const std::string& host, int port, std::vector<ConnectionCandidate>& out) {
  addrinfo hints{};
  // AF_UNSPEC asks for both IPv4 and IPv6 addresses; SOCK_STREAM keeps one entry per address
  // instead of one per socket type.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  errno = 0;
  const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (rc != 0) {
    const int err = errno;
    WLOG_DEBUG(kComponent, "getaddrinfo(%s): %s (%d), %s (%d)\n", host.c_str(), gai_strerror(rc), rc,
               std::strerror(err), err);
    return -1;
  }
  // Entries of other families or with no address are skipped, and a formatting failure skips only
  // its entry; 0 is returned even when nothing was added.
  for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
    char text[INET6_ADDRSTRLEN];
    if (a->ai_family == AF_INET && a->ai_addr != nullptr) {
      const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
      if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text)) == nullptr) {
        WLOG_ERROR(kComponent, "inet_ntop failed. (IPv4) (skipping) \n");
        continue;
      }
    } else if (a->ai_family == AF_INET6 && a->ai_addr != nullptr) {
      const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ai_addr);
      if (::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof(text)) == nullptr) {
        WLOG_ERROR(kComponent, "inet_ntop failed. (IPv6) (skipping) \n");
        continue;
      }
    } else {
      continue;
    }
    WLOG_DEBUG(kComponent, "resolve %s -> %s with port %u\n", host.c_str(), text, static_cast<unsigned>(port));
    addCandidate(text, port, ConnectionCandidate::kResolved, out);
  }
  ::freeaddrinfo(found);
  return 0;
}
