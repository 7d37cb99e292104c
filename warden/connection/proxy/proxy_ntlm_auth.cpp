/*
 * Runs the NTLM exchange with the proxy on one connection: a CONNECT carrying the negotiate
 * message, a 407 whose Proxy-Authenticate header carries the challenge, then a CONNECT carrying
 * the authenticate message and its final answer. NtlmFlow fills an NtlmAuthInfo from the caller's
 * credentials and passes it through HandleConnectResponse to SendType3, which builds the answer
 * from the raw challenge. The buffers that hold the authenticate message, encoded or not, are
 * cleansed before they are freed, and the request is logged only with the message replaced.
 */
#include "warden/connection/proxy/proxy_ntlm_auth.h"

#include <openssl/crypto.h>

#include <cstdlib>
#include <cstring>

#include "common/log/logger.h"
#include "warden/connection/proxy/ntlm_messages.h"
#include "warden/connection/proxy/proxy_basic_auth.h"
#include "warden/connection/proxy/proxy_connect.h"
#include "warden/connection/proxy/proxy_result.h"
#include "warden/connection/proxy/proxy_socket_io.h"
#include "warden/connection/proxy/proxy_text.h"

namespace {

constexpr int kMethodNtlm = 2;
constexpr int kMethodNtlm2 = 3;
constexpr char kScheme[] = "NTLM";
constexpr char kChallengePrefix[] = "NTLM ";
constexpr size_t kChallengePrefixLength = sizeof(kChallengePrefix) - 1;
// Stands in for the authenticate message wherever its request is logged.
constexpr char kHiddenMessage[] = "********";

// The flow shared by methods 2 and 3.
int NtlmFlow(int sock, const ProxyCredentials* credentials, const ProxyEndpoint* target, int method) {
  // Gives -6 when the credentials fail the check, before anything is sent.
  if (VELMProxyClientCheckCredentials(credentials, target) != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return kProxyBadParameter;
  }
  NtlmAuthInfo info;
  info.user = credentials->user;
  info.password = credentials->password;
  info.domain = credentials->domain;
  info.workstation = credentials->workstation;
  // Method 3 sets only the NTLMv2 flag; method 2 asks for both the NT and the LM responses.
  if (method == kMethodNtlm2) {
    info.use_ntlm2 = 1;
  } else {
    info.use_nt = 1;
    info.use_lm = 1;
  }
  // The answer is read even when sending the negotiate request failed, so that a proxy that
  // answered anyway is not left with an unread answer; the failed send still decides the result.
  // When nothing could be built there is nothing to answer, and no reason to wait for it.
  int sent = VELMProxyClientSendType1(sock, &info, target);
  if (sent == kProxyLocalError) return kProxyFailed;
  // Every failure of the answer, from an unreadable answer to a rejected authenticate message,
  // becomes -2 here.
  if (VELMProxyClientHandleConnectResponse(sock, method, target, &info) < 0) {
    if (method == kMethodNtlm2) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Handle http response failed", PROXY_SRC);
    }
    return kProxyNotAccepted;
  }
  // With a failed send but an accepted answer, the result is still -1.
  return sent < 0 ? kProxyFailed : kProxyOk;
}

}  // namespace

int VELMProxyClientSendType1(int sock, const NtlmAuthInfo* info, const ProxyEndpoint* target) {
  char* negotiate = nullptr;
  // The negotiate message comes back as malloc'ed text, which is freed right after it is copied
  // into the request.
  if (VELMProxyClientCreateType1(&negotiate, info) < 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Create NTLM header failed", PROXY_SRC);
    return kProxyLocalError;
  }
  char request[kProxyRequestRoom];
  int length = VELMProxyClientBuildConnect(request, sizeof(request), target, kScheme, negotiate);
  free(negotiate);
  // A request that cannot be built counts as a local failure (-4), which NtlmFlow returns as -1
  // without waiting for an answer.
  if (length < 0) return kProxyLocalError;
  Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent, "[WARNING] %s (%d): pkt buf = '%s'\n", PROXY_SRC, request);
  if (VELMProxyClientSendAll(sock, request, static_cast<size_t>(length)) != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Send failed", PROXY_SRC);
    return kProxyFailed;
  }
  return kProxyOk;
}

int VELMProxyClientSendType3(int sock, const ProxyEndpoint* target, const VELMProxyClientHttpHeader* head,
                             const NtlmAuthInfo* info) {
  // The loop starts at the head (node is null) and steps through each Proxy-Authenticate header
  // until one starts with "NTLM ", case and space included; a bare "NTLM" offer or another scheme
  // such as "Basic realm=x" is skipped.
  const VELMProxyClientHttpHeader* node = nullptr;
  do {
    node = VELMProxyClientFindProxyAuthenticate(head, node);
  } while (node != nullptr && strncmp(node->value, kChallengePrefix, kChallengePrefixLength) != 0);
  if (node == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent,
                   "[ERROR] %s (%d): No NTLM Proxy-Authenticate, NTLM not supported?", PROXY_SRC);
    return kProxyAuthRequired;
  }
  unsigned char* challenge = nullptr;
  int challenge_length = 0;
  if (VELMProxyClientBase64Decode(node->value + kChallengePrefixLength, &challenge, &challenge_length) != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Decode challenge from base64 failed",
                   PROXY_SRC);
    return kProxyLocalError;
  }
  NtlmChallengeInfo parsed;
  // Parsing only validates the bytes; the authenticate message is built from the raw decoded
  // challenge.
  if (VELMProxyClientParseChallenge(challenge, challenge_length, &parsed) != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Proxy server returning invalid challenge!",
                   PROXY_SRC);
    free(challenge);
    return kProxyBadAnswer;
  }
  unsigned char* message = nullptr;
  int message_length = VELMProxyClientCreateType3(&message, challenge, challenge_length, info);
  free(challenge);
  // A length of zero counts as failure, as a negative one does.
  if (message_length <= 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): create type 3 message failed", PROXY_SRC);
    return kProxyLocalError;
  }
  char* encoded = nullptr;
  int rc = VELMProxyClientBase64Encode(message, message_length, &encoded);
  // The message is derived from the password, so its bytes are wiped before the memory is freed.
  OPENSSL_cleanse(message, static_cast<size_t>(message_length));
  free(message);
  if (rc != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Encode type3 to base64 failed", PROXY_SRC);
    return kProxyLocalError;
  }
  char request[kProxyRequestRoom];
  int length = VELMProxyClientBuildConnect(request, sizeof(request), target, kScheme, encoded);
  // strlen is taken before free and covers the whole base64 text.
  OPENSSL_cleanse(encoded, strlen(encoded));
  free(encoded);
  if (length < 0) return kProxyLocalError;

  // A second request, with the placeholder in place of the message, is built only for the log; if
  // it does not fit, nothing is logged and the real request is still sent.
  char shown[kProxyRequestRoom];
  if (VELMProxyClientBuildConnect(shown, sizeof(shown), target, kScheme, kHiddenMessage) > 0) {
    Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent, "[WARNING] %s (%d): %s\n", PROXY_SRC, shown);
  }
  rc = VELMProxyClientSendAll(sock, request, static_cast<size_t>(length));
  // The whole buffer is wiped, not just the sent bytes, and this happens before the send result is
  // checked, so both paths wipe it.
  OPENSSL_cleanse(request, sizeof(request));
  if (rc != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): send fail", PROXY_SRC);
    return kProxyLocalError;
  }
  // Any failure of the final answer, an unreadable one included, is reported as -2.
  if (VELMProxyClientHandleAuthResponse(sock) < 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): handle pahse 2 http auth failed",
                   PROXY_SRC);
    return kProxyNotAccepted;
  }
  return kProxyOk;
}

int VELMProxyClientNtlmAuth(int sock, const ProxyCredentials* credentials, const ProxyEndpoint* target) {
  return NtlmFlow(sock, credentials, target, kMethodNtlm);
}

int VELMProxyClientNtlm2Auth(int sock, const ProxyCredentials* credentials, const ProxyEndpoint* target) {
  return NtlmFlow(sock, credentials, target, kMethodNtlm2);
}
