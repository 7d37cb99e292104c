#pragma once

#include <string>

// The texts with which a request to the server is stamped; only the non-empty ones are
// written into a request.
struct AgentIdentity {
  std::string token;
  std::string device_uuid;
  std::string cb_id;
};
