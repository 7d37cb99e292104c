#pragma once

#include "common/value/pobject.h"
#include "lantern/ui-agent/connection_info.h"

// The connection as warden's requests carry it: the 14 connection keys of `info` (strings as
// UTF-8). The proxy password travels as it is, so a placeholder warden showed for a stored
// password goes back unchanged.
PObject fillConnectionInfo(const ConnectionInfo& info);

// The connection of a get_connection_info answer: "connection" {address, username, port} and
// "proxy" {use_proxy, use_sys_proxy, active_auth, domain, host, proxy_ip, proxy_port,
// proxy_username, proxy_password}; password and two-step code stay empty.
ConnectionInfo connectionFromAnswer(const PObject& answer);
