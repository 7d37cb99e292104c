#pragma once

#include <cstdint>

// Records that the caller of the proxy client fills in. None of them owns its texts:
// the caller keeps every text alive until the call that reads it has returned.

// A host (name or IPv4 text for the proxy; the server's address text for the target) and a port.
struct ProxyEndpoint {
  const char* host = nullptr;
  uint16_t port = 0;
};

// Credentials offered to the proxy. user and password are null when the proxy setting does not
// ask for authentication; domain and workstation are used by NTLM only.
struct ProxyCredentials {
  const char* user = nullptr;
  const char* password = nullptr;
  const char* domain = nullptr;
  const char* workstation = nullptr;
};

// What an NTLM exchange needs: the credentials and the strength. use_ntlm2 is tested first;
// without it both use_nt and use_lm must be set (NTLM version 1 with NT and LM responses).
struct NtlmAuthInfo {
  const char* user = nullptr;
  const char* password = nullptr;
  const char* domain = nullptr;
  const char* workstation = nullptr;
  int32_t use_ntlm2 = 0;
  int32_t use_nt = 0;
  int32_t use_lm = 0;
};
