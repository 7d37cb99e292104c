#pragma once

#include "warden/connection/proxy/proxy_headers.h"
#include "warden/connection/proxy/proxy_types.h"

// NTLM authentication towards the proxy: the negotiate request, and the authenticate request that
// answers the proxy's challenge on the same connection. The authenticate message never reaches
// the log; the negotiate message holds only upper-cased domain and workstation and is logged.

// Sends the CONNECT request with the negotiate message. 0; -1 send failed; -4 message failed.
int VELMProxyClientSendType1(int sock, const NtlmAuthInfo* info, const ProxyEndpoint* target);

// The second leg: finds the "NTLM <challenge>" value among the 407's Proxy-Authenticate headers,
// sends the authenticate request and judges the answer. 0 tunnel open; -2 not accepted; -3 no
// NTLM challenge; -4 local failure; -5 invalid challenge.
int VELMProxyClientSendType3(int sock, const ProxyEndpoint* target, const VELMProxyClientHttpHeader* head,
                             const NtlmAuthInfo* info);

// Method 2 (NTLM version 1 with NT and LM responses) and method 3 (NTLMv2).
// 0 tunnel open; -1 negotiate send failed; -2 answer not accepted; -6 bad credentials.
int VELMProxyClientNtlmAuth(int sock, const ProxyCredentials* credentials, const ProxyEndpoint* target);
int VELMProxyClientNtlm2Auth(int sock, const ProxyCredentials* credentials, const ProxyEndpoint* target);
