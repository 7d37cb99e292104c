/*
 * Walks the getifaddrs list once and keeps the text of each IPv4 or IPv6 address whose interface
 * has both IFF_UP and IFF_RUNNING set. The list is freed before returning, and a failed getifaddrs
 * gives an empty list.
 */
#include "platform/sysinfo/host_addresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace platform {
namespace {

// Enough for any IPv6 text with a zone and the terminator.
constexpr size_t kAddressTextBytes = 100;

}  // namespace

std::vector<std::string> HostAddresses() {
  std::vector<std::string> list;
  ifaddrs* head = nullptr;
  if (::getifaddrs(&head) != 0) return list;
  for (const ifaddrs* entry = head; entry != nullptr; entry = entry->ifa_next) {
    // Some entries carry no address; they are skipped before their family is read.
    if (entry->ifa_addr == nullptr) continue;
    const unsigned flags = entry->ifa_flags;
    if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0) continue;
    char text[kAddressTextBytes] = {};
    const void* address = nullptr;
    const int family = entry->ifa_addr->sa_family;
    if (family == AF_INET6) {
      // inet_ntop takes the address bytes inside the socket address, not the socket address
      // itself.
      address = &reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr;
    } else if (family == AF_INET) {
      address = &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
    } else {
      continue;  // link-layer entries carry no unicast address
    }
    // A failed conversion drops only that entry.
    if (::inet_ntop(family, address, text, sizeof text) != nullptr) list.emplace_back(text);
  }
  ::freeifaddrs(head);
  return list;
}

}  // namespace platform
