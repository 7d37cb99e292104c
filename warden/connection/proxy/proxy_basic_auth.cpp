/*
 * Performs HTTP Basic authentication for a CONNECT tunnel through the proxy. BasicAuth runs the
 * steps in order: check the records, send a CONNECT carrying Base64 of "user:password", then read
 * the proxy's answer on the same socket. Every buffer holding the plain or encoded credential is
 * cleansed before it is freed or goes out of scope. The request that is logged is built
 * separately, with a placeholder in place of the credential.
 */
#include "warden/connection/proxy/proxy_basic_auth.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/log/logger.h"
#include "warden/connection/proxy/proxy_connect.h"
#include "warden/connection/proxy/proxy_result.h"
#include "warden/connection/proxy/proxy_socket_io.h"
#include "warden/connection/proxy/proxy_text.h"

namespace {

// Passed to the response handler to say which method produced the request.
constexpr int kMethodBasic = 1;
constexpr char kScheme[] = "Basic";
// Stands in for the credential wherever the request is logged.
constexpr char kHiddenCredential[] = "********";

}  // namespace

// The domain and workstation must be present even though Basic never uses them, because NTLM
// shares this check. An empty target host fails without a log line.
int VELMProxyClientCheckCredentials(const ProxyCredentials* credentials, const ProxyEndpoint* target) {
  if (credentials == nullptr || target == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return kProxyBadParameter;
  }
  if (target->host == nullptr || target->host[0] == '\0') return kProxyBadParameter;
  if (credentials->user == nullptr || credentials->user[0] == '\0') {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Need specified user name", PROXY_SRC);
    return kProxyBadParameter;
  }
  if (credentials->password == nullptr || credentials->domain == nullptr || credentials->workstation == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Need specified password", PROXY_SRC);
    return kProxyBadParameter;
  }
  return kProxyOk;
}

int VELMProxyClientBasicCredentials(const char* user, const char* password, char** out) {
  if (user == nullptr || password == nullptr || out == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return kProxyBadParameter;
  }
  // The length excludes the terminator: "bob" and "pw" give 6, in a 7-byte buffer.
  size_t length = strlen(user) + 1 + strlen(password);
  char* plain = static_cast<char*>(malloc(length + 1));
  if (plain == nullptr) {
    Logger::LogMsg(Logger::L_CRIT, kProxyLogComponent, "[CRIT] %s (%d): Memory allocate failed", PROXY_SRC);
    return kProxyFailed;
  }
  snprintf(plain, length + 1, "%s:%s", user, password);
  // Input above kProxyBase64MaxInput fails without encoding, which also keeps the int cast in
  // range.
  int rc = length > static_cast<size_t>(kProxyBase64MaxInput)
               ? kProxyFailed
               : VELMProxyClientBase64Encode(reinterpret_cast<unsigned char*>(plain), static_cast<int>(length), out);
  // The plain text is wiped whether or not encoding succeeded.
  OPENSSL_cleanse(plain, length);
  free(plain);
  if (rc != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Convert to base64 failed", PROXY_SRC);
    return kProxyFailed;
  }
  return kProxyOk;
}

int VELMProxyClientSendBasic(int sock, const ProxyCredentials* credentials, const ProxyEndpoint* target) {
  char* credential = nullptr;
  if (credentials == nullptr ||
      VELMProxyClientBasicCredentials(credentials->user, credentials->password, &credential) != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Compute basic auth data failed",
                   PROXY_SRC);
    return kProxyLocalError;
  }
  char request[kProxyRequestRoom];
  // The encoded credential is wiped right after the request is built, before the build result is
  // even checked.
  int length = VELMProxyClientBuildConnect(request, sizeof(request), target, kScheme, credential);
  OPENSSL_cleanse(credential, strlen(credential));
  free(credential);
  if (length < 0) return kProxyLocalError;

  char shown[kProxyRequestRoom];
  // The placeholder request exists only for the log and is logged only when it builds
  // successfully.
  if (VELMProxyClientBuildConnect(shown, sizeof(shown), target, kScheme, kHiddenCredential) > 0) {
    Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent, "[WARNING] %s (%d): pkt buf = '%s'\n", PROXY_SRC, shown);
  }
  int rc = VELMProxyClientSendAll(sock, request, static_cast<size_t>(length));
  // The whole stack buffer is wiped whatever the send result.
  OPENSSL_cleanse(request, sizeof(request));
  if (rc != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Send failed", PROXY_SRC);
    return kProxyFailed;
  }
  return kProxyOk;
}

// Each stage maps to its own code, so callers can tell bad input (-6), a failed send (-1) and a
// refused answer (-2) apart.
int VELMProxyClientBasicAuth(int sock, const ProxyCredentials* credentials, const ProxyEndpoint* target) {
  if (VELMProxyClientCheckCredentials(credentials, target) != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return kProxyBadParameter;
  }
  if (VELMProxyClientSendBasic(sock, credentials, target) < 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Send basic req failed", PROXY_SRC);
    return kProxyFailed;
  }
  if (VELMProxyClientHandleConnectResponse(sock, kMethodBasic, target, nullptr) < 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Handle http response failed", PROXY_SRC);
    return kProxyNotAccepted;
  }
  return kProxyOk;
}
