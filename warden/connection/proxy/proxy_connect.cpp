/*
 * Builds and sends the CONNECT request and turns the proxy's answer into a result code. ReadAnswer
 * is the common reader: it takes the status line and the headers into a linked list and, for any
 * status other than 200, drains the body so that the next request on the same socket reads a fresh
 * answer. HandleConnectResponse judges the first answer of each method and, for NTLM on a 407,
 * hands the header list to the second leg, whose answer HandleAuthResponse judges. Each header
 * list read here is freed before the judging function returns.
 */
#include "warden/connection/proxy/proxy_connect.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/log/logger.h"
#include "warden/connection/proxy/proxy_headers.h"
#include "warden/connection/proxy/proxy_ntlm_auth.h"
#include "warden/connection/proxy/proxy_result.h"
#include "warden/connection/proxy/proxy_socket_io.h"

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusProxyAuthRequired = 407;
// The method numbers match ProxyClient's Method values 0 to 3.
constexpr int kMethodNone = 0;
constexpr int kMethodBasic = 1;
constexpr int kMethodNtlm = 2;
constexpr int kMethodNtlm2 = 3;
constexpr char kContentLength[] = "Content-Length";
constexpr char kContentType[] = "Content-Type";
constexpr unsigned char kDelete = 0x7F;

// A target host goes into the request line and the Host header as it stands, so it must not
// carry white space or control bytes.
bool IsSafeHost(const char* host) {
  if (host == nullptr || host[0] == '\0') return false;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(host); *p != '\0'; ++p) {
    // Bytes up to and including the space, plus DEL, are refused; a host such as "a b" or one
    // ending in "\r\n" would end the request line early or add a header line.
    if (*p <= ' ' || *p == kDelete) return false;
  }
  return true;
}

// The Content-Length value read as atol would, but saturating instead of overflowing; only
// "not 0", the sign and the size up to the drain's cap matter.
long LengthValue(const char* text) {
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  // Leading blanks and one sign are accepted, as atol accepts them; reading stops at the first
  // non-digit, so "12abc" gives 12, and "" or "abc" gives 0.
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    // Once the value passes kProxyMaxBodyBytes, further digits are ignored, so a long digit run
    // ends above the cap, where the drain refuses it.
    if (value <= kProxyMaxBodyBytes) value = value * 10 + (*p - '0');
  }
  return negative ? -value : value;
}

// Reads the status line and the headers, and consumes the body of an answer that is not 200.
// A 200 answer to CONNECT has no body: what follows its header belongs to the tunnel.
// 0 with *code and the list set; -1 on a failed read (the list may hold what was read).
int ReadAnswer(int sock, int* code, VELMProxyClientHttpHeader** head, VELMProxyClientHttpHeader** tail) {
  *code = VELMProxyClientGetResponseCode(sock);
  // A failed read (-1) and an unparsable status line (-5) both arrive here as negative codes, and
  // both fail the read.
  if (*code < 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Get http response code failed, %d",
                   PROXY_SRC, *code);
    return kProxyFailed;
  }
  Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent, "[WARNING] %s (%d): Response code = %d", PROXY_SRC,
                 *code);
  // On failure the list may already hold the headers read so far; the caller frees it.
  if (VELMProxyClientParseHttpHeader(sock, head, tail) < 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Pasing http header failed", PROXY_SRC);
    return kProxyFailed;
  }
  if (*code == kStatusOk) return kProxyOk;
  char* length = VELMProxyClientGetHeaderValue(*head, kContentLength);
  const bool has_length = length != nullptr;
  // A non-zero length drains that many bytes, and a negative one makes the drain look for a blank
  // line instead, as size 0 does. "Content-Length: 0" drains nothing. No length but a Content-Type
  // drains up to the first blank line. Neither header drains nothing.
  long size = has_length ? LengthValue(length) : 0;
  free(length);
  if (size != 0) {
    VELMProxyClientClearHttpContentByLength(sock, size);  // the outcome does not depend on the drain
  } else if (!has_length) {
    char* type = VELMProxyClientGetHeaderValue(*head, kContentType);
    if (type != nullptr) VELMProxyClientClearHttpContentByLength(sock, 0);
    free(type);
  }
  return kProxyOk;
}

// FreeHeaderList logs a warning for an empty list, so an answer that had no headers is released
// without that warning.
void FreeList(VELMProxyClientHttpHeader** head, VELMProxyClientHttpHeader** tail) {
  if (*head != nullptr) VELMProxyClientFreeHeaderList(head, tail);
}

}  // namespace

int VELMProxyClientBuildConnect(char* buffer, size_t room, const ProxyEndpoint* target, const char* scheme,
                                const char* credential) {
  // Returns -6 for a missing buffer or target, an unusable host, or a scheme given without a
  // credential; a credential without a scheme is ignored.
  if (buffer == nullptr || target == nullptr || !IsSafeHost(target->host) ||
      (scheme != nullptr && credential == nullptr)) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return kProxyBadParameter;
  }
  // An IPv6 literal is bracketed so that its colons cannot be taken for the port separator.
  const bool bracket = strchr(target->host, ':') != nullptr && target->host[0] != '[';
  const char* open = bracket ? "[" : "";
  const char* close = bracket ? "]" : "";
  int port = target->port;
  int n = snprintf(buffer, room,
                   "CONNECT %s%s%s:%d HTTP/1.1\r\nProxy-Connection: Keep-Alive\r\nHost: %s%s%s:%d\r\n"
                   "Content-Length: 0\r\n",
                   open, target->host, close, port, open, target->host, close, port);
  // n is the length snprintf wanted, so n >= room means the text was cut; the -1 tells the caller
  // not to use the buffer.
  if (n < 0 || static_cast<size_t>(n) >= room) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Request does not fit its buffer",
                   PROXY_SRC);
    return kProxyFailed;
  }
  // The authorization line with its blank line, or the bare blank line, ends the header block; it
  // is written right after the first part, so the whole request is one NUL-terminated text.
  int m = scheme != nullptr
              ? snprintf(buffer + n, room - n, "Proxy-Authorization: %s %s\r\n\r\n", scheme, credential)
              : snprintf(buffer + n, room - n, "\r\n");
  if (m < 0 || static_cast<size_t>(m) >= room - n) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Request does not fit its buffer",
                   PROXY_SRC);
    // The first part is already in the buffer, so it is cleared to leave no request that lacks its
    // end.
    buffer[0] = '\0';
    return kProxyFailed;
  }
  // The length excludes the terminating NUL, so it is the byte count to send.
  return n + m;
}

int VELMProxyClientSendConnect(int sock, const ProxyEndpoint* target) {
  char request[kProxyRequestRoom];
  // Without a scheme there is no Proxy-Authorization header, so the logged text holds no
  // credential.
  int length = VELMProxyClientBuildConnect(request, sizeof(request), target, nullptr, nullptr);
  if (length < 0) return kProxyFailed;
  Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent, "[WARNING] %s (%d): pkt buf = '%s'\n", PROXY_SRC,
                 request);
  if (VELMProxyClientSendAll(sock, request, static_cast<size_t>(length)) != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Send failed", PROXY_SRC);
    return kProxyFailed;
  }
  return kProxyOk;
}

int VELMProxyClientNoAuth(int sock, const ProxyEndpoint* target) {
  if (VELMProxyClientSendConnect(sock, target) != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Send proxy connect request failed",
                   PROXY_SRC);
    return kProxyFailed;
  }
  // Method 0 passes no NTLM data; a 407 gives -3 inside, but this function reports every failure
  // as -1.
  if (VELMProxyClientHandleConnectResponse(sock, kMethodNone, target, nullptr) < 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Hanlde http response failed", PROXY_SRC);
    return kProxyFailed;
  }
  return kProxyOk;
}

int VELMProxyClientHandleConnectResponse(int sock, int method, const ProxyEndpoint* target,
                                         const NtlmAuthInfo* ntlm) {
  // Methods 2 and 3 need ntlm because a 407 is answered at once, on the same socket, with the
  // authenticate request.
  if (method < kMethodNone || method > kMethodNtlm2 ||
      ((method == kMethodNtlm || method == kMethodNtlm2) && ntlm == nullptr)) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid Parameter", PROXY_SRC);
    return kProxyBadParameter;
  }
  // The target is checked here as well because the NTLM second leg builds another request for it.
  if (target == nullptr || target->host == nullptr || target->host[0] == '\0') {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return kProxyBadParameter;
  }
  VELMProxyClientHttpHeader* head = nullptr;
  VELMProxyClientHttpHeader* tail = nullptr;
  int code = 0;
  int result;
  // A failed read still reaches the final free, since ReadAnswer may have appended headers before
  // failing.
  if (ReadAnswer(sock, &code, &head, &tail) != 0) {
    result = kProxyFailed;
  } else if (code == kStatusOk) {
    Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent, "[WARNING] %s (%d): Connection establish OK", PROXY_SRC);
    result = kProxyOk;
  } else if (code == kStatusProxyAuthRequired) {
    // Method 0 has nothing to send, and method 1 has already sent its credential, so a 407 ends
    // both with -3.
    if (method == kMethodNone) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Peer proxy server need authentication",
                     PROXY_SRC);
      result = kProxyAuthRequired;
    } else if (method == kMethodBasic) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent,
                     "[ERROR] %s (%d): Basic proxy auth failed, Not support basic auth?", PROXY_SRC);
      result = kProxyAuthRequired;
    } else if (VELMProxyClientSendType3(sock, target, head, ntlm) < 0) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): NTLM auth failed", PROXY_SRC);
      result = kProxyNotAccepted;
    } else {
      result = kProxyOk;
    }
  } else {
    // Any status other than 200 and 407, for example 403 or 502, gives -5 after its body has been
    // drained.
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Unhandled response code: %d", PROXY_SRC,
                   code);
    result = kProxyBadAnswer;
  }
  FreeList(&head, &tail);
  return result;
}

int VELMProxyClientHandleAuthResponse(int sock) {
  VELMProxyClientHttpHeader* head = nullptr;
  VELMProxyClientHttpHeader* tail = nullptr;
  int code = 0;
  int result;
  if (ReadAnswer(sock, &code, &head, &tail) != 0) {
    result = kProxyFailed;
  } else if (code == kStatusOk) {
    Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent, "[WARNING] %s (%d): Connection establish OK", PROXY_SRC);
    result = kProxyOk;
  } else if (code == kStatusProxyAuthRequired) {
    // A second 407 means the proxy rejected the authenticate message itself.
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): phase 2 transaction failed", PROXY_SRC);
    result = kProxyNotAccepted;
  } else {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Unhandled response code: %d", PROXY_SRC,
                   code);
    result = kProxyBadAnswer;
  }
  FreeList(&head, &tail);
  return result;
}
