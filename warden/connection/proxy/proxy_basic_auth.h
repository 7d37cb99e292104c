#pragma once

#include "warden/connection/proxy/proxy_types.h"

// HTTP Basic authentication towards the proxy, and the credential check shared with NTLM.
// The credential never reaches the log.

// Both records present, a target host, a user name, and password, domain and workstation present
// as texts (empty allowed). 0, or -6.
int VELMProxyClientCheckCredentials(const ProxyCredentials* credentials, const ProxyEndpoint* target);

// *out := Base64 of "user:password" (a new text). 0; -1 encoding or allocation failure; -6 null argument.
int VELMProxyClientBasicCredentials(const char* user, const char* password, char** out);

// Sends the CONNECT request with the Basic credential. 0; -1 send failed; -4 credential text failed.
int VELMProxyClientSendBasic(int sock, const ProxyCredentials* credentials, const ProxyEndpoint* target);

// Method 1. 0 tunnel open; -1 send failed; -2 answer not accepted; -6 bad credentials.
int VELMProxyClientBasicAuth(int sock, const ProxyCredentials* credentials, const ProxyEndpoint* target);
