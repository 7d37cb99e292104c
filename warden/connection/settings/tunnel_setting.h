#pragma once

#include <cstdint>
#include <string>

// A reserved record that travels beside the connection and proxy settings through every
// connection interface so that they keep one shape. Every producer passes an empty one and no
// decision reads it.
struct TunnelSetting {
  bool enabled = false;
  std::string host;
  uint16_t port = 0;
};
