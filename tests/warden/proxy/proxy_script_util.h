#pragma once

// Scripts for the stand-in proxy: answers chosen by the kind of request, and a greeting written
// into an opened tunnel that names the method which opened it.

#include <set>
#include <string>
#include <vector>

#include "tests/warden/proxy/ntlm_test_util.h"
#include "tests/warden/proxy/support/loopback_server.h"

namespace proxy_script {

// "none", "basic", "ntlm1" or "ntlm2" (NTLM negotiate or authenticate of that version).
inline std::string Kind(const std::string& request) {
  if (request.find("Proxy-Authorization: Basic ") != std::string::npos) return "basic";
  ntlm_test::Bytes m = ntlm_test::MessageOf(request);
  if (m.size() < 16) return request.find("Proxy-Authorization:") == std::string::npos ? "none" : "other";
  if (ntlm_test::Le32(m, ntlm::kMessageTypeOffset) == ntlm::kTypeNegotiate) {
    return ntlm_test::Le32(m, ntlm::kNegotiateFlagsOffset) == ntlm::kNegotiateFlagsV2 ? "ntlm2" : "ntlm1";
  }
  return ntlm_test::Le16(m, ntlm::kAuthNtFields) == ntlm::kNtV1ResponseSize ? "ntlm1" : "ntlm2";
}

inline bool IsNegotiate(const std::string& request) {
  ntlm_test::Bytes m = ntlm_test::MessageOf(request);
  return m.size() >= 12 && ntlm_test::Le32(m, ntlm::kMessageTypeOffset) == ntlm::kTypeNegotiate;
}

inline std::string Open(const std::string& greeting) {
  return "HTTP/1.1 200 Connection established\r\n\r\n" + greeting + "\n";
}

inline std::string Refuse(const std::string& authenticate_headers) {
  return "HTTP/1.1 407 Proxy Authentication Required\r\n" + authenticate_headers + "Content-Length: 0\r\n\r\n";
}

inline std::string ChallengeAnswer(const ntlm_test::Bytes& challenge, const std::string& body = "") {
  return "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"test\"\r\n"
         "Proxy-Authenticate: NTLM " + ntlm_test::ToBase64(challenge) + "\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A proxy that opens the tunnel for the request kinds in accepted and asks again for the others.
inline ScriptedProxy::Script Policy(std::set<std::string> accepted) {
  return [accepted](const std::string& request, int) -> std::vector<std::string> {
    std::string kind = Kind(request);
    if (kind.rfind("ntlm", 0) == 0 && IsNegotiate(request)) {
      if (accepted.count(kind) == 0) return {Refuse("Proxy-Authenticate: NTLM\r\n")};
      ntlm_test::Bytes info = {0x02, 0x00, 0x04, 0x00, 'D', 0, 'M', 0, 0, 0, 0, 0};
      return {ChallengeAnswer(ntlm_test::Challenge(0, 0x05, info))};
    }
    if (accepted.count(kind) != 0) return {Open(kind)};
    return {Refuse("Proxy-Authenticate: Basic realm=\"test\"\r\nProxy-Authenticate: NTLM\r\n")};
  };
}

}  // namespace proxy_script
