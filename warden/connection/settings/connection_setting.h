#pragma once

#include <cstdint>
#include <string>

#include "common/value/pobject.h"

// How the agent reaches its backup server and who it is there. A plain value: every holder
// (connection holder, connections, pool entries, handlers) keeps its own copy.
struct ConnectionSetting {
  // The server's version, as the server reports it.
  struct Version {
    int32_t major = 0;
    int32_t minor = 0;
    int32_t mini = 0;
    int32_t build_number = 0;

    bool operator==(const Version& other) const;
    bool operator!=(const Version& other) const { return !(*this == other); }
  };

  // The address as the user entered it: host name or IPv4/IPv6 literal, optionally ":port".
  std::string server_name;
  // The address found reachable for server_name; channels are opened to it.
  std::string server_ip;
  int32_t server_port = 0;
  std::string username;
  // Held in memory only; never stored.
  std::string password;
  // Identifier of the server the agent is enrolled with.
  std::string cb_id;
  // Authentication token issued by the server.
  std::string token;
  // Carried for the message form only.
  int32_t status = 0;
  int32_t error = 0;
  Version version;

  // Every field back to its default.
  void clear();

  // The map form {"server_name", "server_ip", "server_port", "username", "password", "cb_id",
  // "token", "status", "error", "version": {"major", "minor", "mini", "build_number"}}; every
  // key is written, also for empty texts and zeros.
  PObject toPObject() const;
  // Reads the map form leniently, starting from a default record: a missing or mistyped member
  // leaves the default (strings follow PObject::asString, numbers keep their low 32 bits).
  static ConnectionSetting fromPObject(const PObject& source);

  bool operator==(const ConnectionSetting& other) const;
  bool operator!=(const ConnectionSetting& other) const { return !(*this == other); }
};
