/*
 * Maps the stored proxy password to and from the placeholder the desktop form shows, so the real
 * password only travels one way.
 */
#include "warden/control/proxy_password_placeholder.h"

const char kProxyPasswordPlaceholder[] = "********";

std::string proxyPasswordForDisplay(const std::string& stored) {
  return stored.empty() ? std::string() : std::string(kProxyPasswordPlaceholder);
}

std::string resolveEditedProxyPassword(const std::string& sent, const std::string& stored) {
  if (!stored.empty() && sent == kProxyPasswordPlaceholder) return stored;
  return sent;
}
