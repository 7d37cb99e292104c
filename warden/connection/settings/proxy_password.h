#pragma once

#include <string>

#include "warden/connection/settings/proxy_password_key.h"

// The stored form of a proxy password: its bytes enciphered with Blowfish in 64-bit cipher
// feedback mode (all-zero IV, feedback position 0, cipher text as long as the plain text),
// then standard Base64 with padding and no line breaks. The format is fixed by the databases
// already written; it hides the password from a casual look, nothing more.

// The stored form of `password`; "" for an empty password or when the cipher is unavailable.
std::string encryptProxyPassword(const std::string& password,
                                 const ProxyPasswordKey& key = proxyPasswordKey());

// The clear password of a stored form, up to its first zero byte. "" when the text is not
// strict Base64 (complete groups of four, padding only at the very end) or cannot be
// deciphered.
std::string decryptProxyPassword(const std::string& stored,
                                 const ProxyPasswordKey& key = proxyPasswordKey());
