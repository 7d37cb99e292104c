/*
 * Supplies the proxy-password key: a built-in default, a parser for its hexadecimal setting, and
 * proxyPasswordKey, which reads the environment variable on every call and falls back to the
 * default when it is absent or malformed.
 */
#include "warden/connection/settings/proxy_password_key.h"

#include <cstdlib>

#include "warden/log/log.h"

const char* const kProxyPasswordKeyVariable = "WARDEN_PROXY_PASSWORD_KEY";

namespace {

constexpr ProxyPasswordKey kDefaultKey = {0x48, 0x62, 0x78, 0x41};
constexpr std::size_t kHexDigitsPerByte = 2;
constexpr int kBitsPerHexDigit = 4;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

ProxyPasswordKey defaultProxyPasswordKey() { return kDefaultKey; }

int parseProxyPasswordKey(const std::string& hex, ProxyPasswordKey* key) {
  // Exactly two digits per byte, 8 characters for the 4-byte key; no prefix, sign or spaces are
  // accepted.
  if (hex.size() != kProxyPasswordKeyBytes * kHexDigitsPerByte) return -1;
  ProxyPasswordKey parsed{};
  for (std::size_t i = 0; i < parsed.size(); ++i) {
    int high = hexValue(hex[i * kHexDigitsPerByte]);
    int low = hexValue(hex[i * kHexDigitsPerByte + 1]);
    if (high < 0 || low < 0) return -1;
    // The digit pair "3F" becomes 3 << 4 | 15 = 63. Bytes go to a local array first, so a bad
    // digit leaves *key unchanged.
    parsed[i] = static_cast<unsigned char>((high << kBitsPerHexDigit) | low);
  }
  *key = parsed;
  return 0;
}

ProxyPasswordKey proxyPasswordKey() {
  ProxyPasswordKey key = kDefaultKey;
  const char* setting = std::getenv(kProxyPasswordKeyVariable);
  if (setting != nullptr && parseProxyPasswordKey(setting, &key) != 0) {
    // The value itself is a secret and stays out of the log.
    WLOG_ERROR("default_component", "%s is not 8 hexadecimal digits; using the default key\n",
               kProxyPasswordKeyVariable);
  }
  return key;
}
