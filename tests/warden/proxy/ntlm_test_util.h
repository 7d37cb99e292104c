#pragma once

// Small readers for NTLM messages in tests: they decode what the client sent and build the
// challenges a proxy would send, with the layout constants of the product.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "warden/connection/proxy/ntlm_format.h"
#include "warden/connection/proxy/proxy_text.h"

namespace ntlm_test {

using Bytes = std::vector<unsigned char>;

inline uint32_t Le16(const Bytes& m, size_t at) { return m[at] | (m[at + 1] << 8); }
inline uint32_t Le32(const Bytes& m, size_t at) { return Le16(m, at) | (Le16(m, at + 2) << 16); }

// The payload item that a fields entry points at.
inline Bytes Item(const Bytes& m, size_t fields) {
  size_t length = Le16(m, fields);
  size_t offset = Le32(m, fields + 4);
  if (offset + length > m.size()) return Bytes{0xEE};
  return Bytes(m.begin() + offset, m.begin() + offset + length);
}

inline Bytes FromBase64(const std::string& text) {
  unsigned char* bytes = nullptr;
  int length = 0;
  if (VELMProxyClientBase64Decode(text.c_str(), &bytes, &length) != 0) return {};
  Bytes out(bytes, bytes + length);
  free(bytes);
  return out;
}

inline std::string ToBase64(const Bytes& bytes) {
  char* text = nullptr;
  if (VELMProxyClientBase64Encode(bytes.data(), static_cast<int>(bytes.size()), &text) != 0) return "";
  std::string out(text);
  free(text);
  return out;
}

inline Bytes Utf16(const std::string& ascii) {
  Bytes out;
  for (char c : ascii) {
    out.push_back(static_cast<unsigned char>(c));
    out.push_back(0);
  }
  return out;
}

// The NTLM message carried by "Proxy-Authorization: NTLM <base64>" in a request text.
inline Bytes MessageOf(const std::string& request) {
  const std::string key = "Proxy-Authorization: NTLM ";
  size_t at = request.find(key);
  if (at == std::string::npos) return {};
  size_t end = request.find("\r\n", at);
  return FromBase64(request.substr(at + key.size(), end - at - key.size()));
}

// A challenge message with the given low flag byte: total_length bytes without target
// information, or 48 bytes followed by the target information.
inline Bytes Challenge(size_t total_length, unsigned char flags_low, const Bytes& target_info = {}) {
  const size_t info_offset = 48;
  Bytes m(info_offset, 0);
  memcpy(m.data(), ntlm::kSignature, ntlm::kSignatureSize);
  m[ntlm::kMessageTypeOffset] = ntlm::kTypeChallenge;
  m[ntlm::kChallengeFlagsOffset] = flags_low;
  for (size_t i = 0; i < ntlm::kServerChallengeSize; ++i) {
    m[ntlm::kServerChallengeOffset + i] = static_cast<unsigned char>(0x11 * (i + 1));
  }
  if (target_info.empty()) {
    m.resize(total_length);
  } else {
    m[ntlm::kChallengeTargetInfoLength] = static_cast<unsigned char>(target_info.size());
    m[ntlm::kChallengeTargetInfoOffset] = static_cast<unsigned char>(info_offset);
    m.insert(m.end(), target_info.begin(), target_info.end());
  }
  return m;
}

}  // namespace ntlm_test
