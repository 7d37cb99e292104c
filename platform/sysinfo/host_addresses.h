#pragma once

#include <string>
#include <vector>

namespace platform {

// The host's addresses: every IPv4 and IPv6 address of the interfaces that are up and running,
// loopback and link-local included, as text, in the order the system lists them. Empty when
// they cannot be read.
std::vector<std::string> HostAddresses();

}  // namespace platform
