#pragma once

#include <cstddef>

#include "warden/connection/proxy/proxy_types.h"

// The CONNECT request and the judging of the proxy's answers. All functions work on a connected
// non-blocking socket that the caller owns; none of them closes it.

// Room of a CONNECT request text.
inline constexpr size_t kProxyRequestRoom = 8192;

// Writes the CONNECT request for target into buffer (room bytes, NUL-terminated). With a scheme
// ("Basic" or "NTLM") the request carries "Proxy-Authorization: <scheme> <credential>".
// The request length; -6 when the target is missing or its host is empty or holds white space or
// control bytes (it would change the request); -1 when the request does not fit.
int VELMProxyClientBuildConnect(char* buffer, size_t room, const ProxyEndpoint* target, const char* scheme,
                                const char* credential);

// Sends the CONNECT request without authentication. 0, or -1.
int VELMProxyClientSendConnect(int sock, const ProxyEndpoint* target);

// Method 0: CONNECT without authentication. 0 with the tunnel open, or -1.
int VELMProxyClientNoAuth(int sock, const ProxyEndpoint* target);

// Judges the answer to the first CONNECT of a method (0 none, 1 Basic, 2 NTLM, 3 NTLMv2); methods
// 2 and 3 need ntlm and answer a 407 with the NTLM authenticate request on the same socket.
// 0 tunnel open; -1 answer unreadable; -2 NTLM second leg failed; -3 a 407 that the method cannot
// answer; -5 other status; -6 bad parameter.
int VELMProxyClientHandleConnectResponse(int sock, int method, const ProxyEndpoint* target,
                                         const NtlmAuthInfo* ntlm);

// Judges the answer to the NTLM authenticate request: 0 (200), -2 (407), -5 (other), -1 (unreadable).
int VELMProxyClientHandleAuthResponse(int sock);
