#pragma once

#include <array>
#include <cstddef>
#include <string>

// The key with which the stored proxy password is enciphered. It is a setting, not a value
// fixed in the program: the environment variable WARDEN_PROXY_PASSWORD_KEY (8 hexadecimal
// digits) replaces the default. A database can be read back only with the key it was
// written with, so the setting must stay the same across runs.
constexpr std::size_t kProxyPasswordKeyBytes = 4;
using ProxyPasswordKey = std::array<unsigned char, kProxyPasswordKeyBytes>;

// The name of the environment variable that holds the key.
extern const char* const kProxyPasswordKeyVariable;

// The key used when the setting is absent.
ProxyPasswordKey defaultProxyPasswordKey();

// 0 and *key set when `hex` is exactly 8 hexadecimal digits; -1 otherwise (*key unchanged).
int parseProxyPasswordKey(const std::string& hex, ProxyPasswordKey* key);

// The key in effect: the setting when present and well formed, else the default (a malformed
// setting is logged once per call and ignored).
ProxyPasswordKey proxyPasswordKey();
