#pragma once

#include <cstdint>
#include <string>

#include "common/value/pobject.h"

// The HTTP proxy through which channels to the server are opened. A plain value. The password
// is held in the clear in memory and enciphered only in its stored form (toJsonText).
struct ProxySetting {
  bool use_proxy = false;
  // Carried and converted; no decision reads it.
  bool use_sys_proxy = false;
  // user_name and password are offered to the proxy.
  bool active_auth = false;
  std::string proxy_ip;
  // Unsigned everywhere: 50000 stays 50000.
  uint16_t proxy_port = 0;
  std::string user_name;
  std::string password;
  // Domain and workstation names for NTLM.
  std::string domain;
  std::string host;
  // 1 to 4 pick one authentication method; any other value lets the client try them all.
  int32_t auth_type = 0;

  // Every field back to its default.
  void clear();

  // The map form {"use_proxy", "use_sys_proxy", "active_auth" (0 or 1), "proxy_ip",
  // "proxy_port", "user_name", "password", "domain", "host", "auth_type"}; every key written.
  PObject toPObject() const;
  // Reads the map form leniently from a default record: strings follow PObject::asString,
  // proxy_port keeps the low 16 bits and auth_type the low 32 bits of an integer, flags follow
  // PObject::asBool (a non-empty string is true).
  static ProxySetting fromPObject(const PObject& source);

  // The stored form: a styled JSON object whose "password" is the enciphered password
  // (encryptProxyPassword; "" for an empty one). With use_sys_proxy set, "proxy_ip" is written
  // empty and "proxy_port" as 0.
  std::string toJsonText() const;
  // Reads the stored form. -1 (and nothing changed) when the text is not JSON; otherwise 0,
  // missing members reading as false, "" or 0 and an unreadable password as "".
  int fromJsonText(const std::string& text);

  bool operator==(const ProxySetting& other) const;
  bool operator!=(const ProxySetting& other) const { return !(*this == other); }
};
