#pragma once

#include <string>

#include "warden/connection/settings/connection_setting.h"
#include "warden/connection/settings/proxy_setting.h"

// Finds an address at which the server named by conn.server_name answers: through the proxy
// first when proxy.use_proxy is set (then directly as well when the proxy has an address),
// stopping as soon as the agent's stop flag rises. 0 with conn.server_ip and conn.server_port
// set to the address that answered, or -1 (logged) with conn unchanged. Nothing is stored;
// callers compare and store. Blocks for the length of the search. Every candidate's channel
// must show the certificate `pinned_signature` names (empty only before enrolment: any), so
// no request of the test reaches a server that merely answers at the address; a refusal is
// told with the server conn.cb_id names.
int TestConnection(ConnectionSetting& conn, const ProxySetting& proxy, const std::string& pinned_signature);
