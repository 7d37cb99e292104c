#pragma once

// Results and log component shared by every function of the HTTP proxy client.
// Each function documents which of these it returns; the numbers are small and negative
// so that callers can test "< 0" for any failure.

enum ProxyResult : int {
  kProxyOk = 0,
  kProxyFailed = -1,        // I/O failure, unusable answer, or a generic failure of a step
  kProxyNotAccepted = -2,   // the proxy did not accept what was sent
  kProxyAuthRequired = -3,  // a 407 that this method cannot answer (or no NTLM challenge)
  kProxyLocalError = -4,    // a local step failed (encoding, buffer, trimming)
  kProxyBadAnswer = -5,     // unexpected status code, status line or NTLM challenge
  kProxyBadParameter = -6,  // missing or unusable argument or credentials
  kProxyLineTooLong = -8,   // a line filled its buffer without a line feed
};

// Every log line of the proxy client is written under this component.
inline constexpr char kProxyLogComponent[] = "proxy_debug";

// The source position that follows the level prefix "[LEVEL] %s (%d): " of each log format.
#define PROXY_SRC __FILE_NAME__, __LINE__
