// Feeds proxy answers to the proxy client's decoders. The first byte picks what the rest is:
//   0: the answer stream to a CONNECT without authentication or with Basic;
//   1: the answer stream to an NTLM negotiate (the second leg reads on from the same stream);
//   2: an NTLM challenge message, wrapped by the harness into a 407 and followed by a 200;
//   3: bytes given straight to the challenge reader, the authenticate builders, the Base64
//      decoder and the status line reader.
// Streams are written into a socket pair whose far end is then shut, so every read ends.

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/log/logger.h"
#include "warden/connection/proxy/ntlm_messages.h"
#include "warden/connection/proxy/proxy_connect.h"
#include "warden/connection/proxy/proxy_socket_io.h"
#include "warden/connection/proxy/proxy_text.h"

namespace {

constexpr size_t kMaxInput = 64 * 1024;  // well below a socket pair's buffer
const ProxyEndpoint kTarget{"198.51.100.7", 5510};

NtlmAuthInfo Info(bool v2) {
  NtlmAuthInfo info;
  info.user = "fuzz";
  info.password = "secret";
  info.domain = "dom";
  info.workstation = "ws";
  info.use_ntlm2 = v2 ? 1 : 0;
  info.use_nt = v2 ? 0 : 1;
  info.use_lm = v2 ? 0 : 1;
  return info;
}

void FeedStream(const std::string& stream, int method) {
  int fds[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) return;
  size_t done = 0;
  while (done < stream.size()) {
    ssize_t n = write(fds[1], stream.data() + done, stream.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  shutdown(fds[1], SHUT_WR);
  fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL, 0) | O_NONBLOCK);
  NtlmAuthInfo info = Info(method == 3);
  VELMProxyClientHandleConnectResponse(fds[0], method, &kTarget, method >= 2 ? &info : nullptr);
  close(fds[0]);
  close(fds[1]);
}

void FeedDirect(const uint8_t* data, size_t size) {
  NtlmChallengeInfo parsed;
  VELMProxyClientParseChallenge(data, static_cast<int>(size), &parsed);
  for (bool v2 : {false, true}) {
    NtlmAuthInfo info = Info(v2);
    unsigned char* out = nullptr;
    if (VELMProxyClientCreateType3(&out, data, static_cast<int>(size), &info) > 0) free(out);
  }
  std::string text(reinterpret_cast<const char*>(data), size);
  unsigned char* decoded = nullptr;
  int length = 0;
  if (VELMProxyClientBase64Decode(text.c_str(), &decoded, &length) == 0) free(decoded);
  VELMProxyClientParseStatusLine(text.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Logger::Destroy();  // the decoders' log lines would only slow the search down
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > kMaxInput) return 0;
  const uint8_t selector = data[0];
  const uint8_t* rest = data + 1;
  const size_t rest_size = size - 1;
  const std::string stream(reinterpret_cast<const char*>(rest), rest_size);
  switch (selector % 4) {
    case 0:
      FeedStream(stream, (selector >> 2) & 1);
      break;
    case 1:
      FeedStream(stream, 2 + ((selector >> 2) & 1));
      break;
    case 2: {
      char* encoded = nullptr;
      if (VELMProxyClientBase64Encode(rest, static_cast<int>(rest_size), &encoded) != 0) break;
      std::string answer = "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: NTLM " +
                           std::string(encoded) + "\r\nContent-Length: 0\r\n\r\nHTTP/1.1 200 OK\r\n\r\n";
      free(encoded);
      FeedStream(answer, 2 + ((selector >> 2) & 1));
      break;
    }
    default:
      FeedDirect(rest, rest_size);
      break;
  }
  return 0;
}
