/*
 * Tests for building the CONNECT request and for judging the proxy's first and second answers.
 * Build writes into a stack buffer of kProxyRequestRoom bytes and keeps only the returned length,
 * so the text need not be NUL-terminated. The answer tests load the whole reply onto the server
 * end of a fresh TcpPair before calling the handler. ReadAvailable then shows which bytes the
 * handler left unread, which matters because those bytes belong to the tunnel or to the next
 * answer.
 */
#include "warden/connection/proxy/proxy_connect.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/warden/proxy/support/net_helpers.h"

namespace {

// Shared target for most cases; its host and port appear twice in each expected request text, in
// the CONNECT line and in Host.
const ProxyEndpoint kTarget{"backup.example", 5510};

// scheme and credential are passed through as given; result, when set, receives the raw return
// code, because a refused request and an empty string both come back as "".
std::string Build(const ProxyEndpoint& target, const char* scheme = nullptr, const char* credential = nullptr,
                  int* result = nullptr) {
  char buffer[kProxyRequestRoom];
  int rc = VELMProxyClientBuildConnect(buffer, sizeof(buffer), &target, scheme, credential);
  if (result != nullptr) *result = rc;
  // A negative code means nothing usable was written; otherwise rc counts the request bytes in
  // buffer.
  return rc < 0 ? "" : std::string(buffer, static_cast<size_t>(rc));
}

TEST(ProxyConnect, RequestTextsAreExact) {
  // Header order is fixed: Proxy-Connection, Host and Content-Length, with Proxy-Authorization
  // placed last, just before the blank line.
  EXPECT_EQ(Build(kTarget),
            "CONNECT backup.example:5510 HTTP/1.1\r\nProxy-Connection: Keep-Alive\r\n"
            "Host: backup.example:5510\r\nContent-Length: 0\r\n\r\n");
  EXPECT_EQ(Build(kTarget, "Basic", "dTpw"),
            "CONNECT backup.example:5510 HTTP/1.1\r\nProxy-Connection: Keep-Alive\r\n"
            "Host: backup.example:5510\r\nContent-Length: 0\r\nProxy-Authorization: Basic dTpw\r\n\r\n");
  // An IPv6 literal is bracketed in the request line; the 34 bytes compared are 8 for "CONNECT ",
  // 9 for the bracketed host, 6 for ":65535", 9 for " HTTP/1.1" and 2 for CR LF.
  EXPECT_EQ(Build({"fd00::5", 65535}).substr(0, 34), "CONNECT [fd00::5]:65535 HTTP/1.1\r\n");
}

TEST(ProxyConnect, RequestRefusesHostsThatWouldChangeIt) {
  int rc = 0;
  // An empty host, a blank, CR LF, a tab or DEL would each alter the request's line structure, so
  // each is refused with -6 before anything is written.
  for (const char* host : {"", "a b", "evil\r\nX-Injected: 1", "tab\there", "del\x7f"}) {
    EXPECT_EQ(Build({host, 80}, nullptr, nullptr, &rc), "") << host;
    EXPECT_EQ(rc, -6) << host;
  }
  // A host longer than the room fails with -1, a code distinct from the -6 given for a malformed
  // host.
  std::string huge(kProxyRequestRoom, 'h');
  Build({huge.c_str(), 80}, nullptr, nullptr, &rc);
  EXPECT_EQ(rc, -1);
  // Room minus 100 still overflows: the fixed text around the credential is about 144 bytes (38
  // request line, 30 + 27 + 19 headers, 26 for "Proxy-Authorization: NTLM ", 4 line ends).
  std::string long_credential(kProxyRequestRoom - 100, 'c');
  Build(kTarget, "NTLM", long_credential.c_str(), &rc);
  EXPECT_EQ(rc, -1);
}

// One first answer: the raw bytes the proxy sends, the method the client claims to use, the code
// it must return and the bytes that must stay unread.
struct AnswerCase {
  const char* name;
  std::string answer;
  int method;
  int expected;
  std::string left;  // what the answer must leave unread
};

// 200 returns 0 and 407 returns -3 with its body consumed, by Content-Length or, when chunked,
// through the closing blank line. The lower-case length is not taken, so its five bytes stay
// unread. A non-HTTP line returns -1 with only that line consumed, and an NTLM method meeting an
// empty NTLM offer returns -2.
TEST(ProxyConnect, FirstAnswerIsJudgedAndItsBodyConsumed) {
  const std::string body120(120, 'b');
  const AnswerCase cases[] = {
      {"200, empty line", "HTTP/1.1 200 Connection established\r\n\r\nHELLO", 0, 0, "HELLO"},
      {"200 with a type but no length", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nHELLO", 1, 0, "HELLO"},
      {"407, length 0", "HTTP/1.0 407 Proxy Authentication Required\r\nContent-Length: 0\r\n\r\nNEXT", 0, -3, "NEXT"},
      {"407, length 120", "HTTP/1.1 407 Auth\r\nContent-Length: 120\r\n\r\n" + body120 + "NEXT", 1, -3, "NEXT"},
      {"407, lower-case length", "HTTP/1.1 407 Auth\r\ncontent-length: 5\r\n\r\nabcdeNEXT", 0, -3, "abcdeNEXT"},
      {"407, chunked body", "HTTP/1.1 407 Auth\r\nContent-Type: text/html\r\n\r\n5\r\nhello\r\n0\r\n\r\nNEXT", 0, -3,
       "NEXT"},
      {"502", "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 3\r\n\r\nabcNEXT", 0, -5, "NEXT"},
      {"not HTTP", "SSH-2.0-OpenSSH_9.2\r\n\r\n", 0, -1, "\r\n"},
      {"407 without NTLM challenge", "HTTP/1.1 407 Auth\r\nProxy-Authenticate: NTLM\r\nContent-Length: 0\r\n\r\nNEXT",
       3, -2, "NEXT"},
  };
  // Credentials are handed over only for methods 2 and above, the cases that expect an NTLM
  // exchange.
  NtlmAuthInfo ntlm;
  ntlm.user = "u";
  ntlm.password = "p";
  ntlm.domain = "";
  ntlm.workstation = "";
  ntlm.use_ntlm2 = 1;
  for (const auto& c : cases) {
    // A fresh socket pair for each case keeps one case's unread bytes out of the next.
    TcpPair pair;
    ASSERT_TRUE(SendText(pair.server, c.answer));
    EXPECT_EQ(VELMProxyClientHandleConnectResponse(pair.client, c.method, &kTarget, c.method >= 2 ? &ntlm : nullptr),
              c.expected)
        << c.name;
    EXPECT_EQ(ReadAvailable(pair.client, 1000), c.left) << c.name;
  }
}

TEST(ProxyConnect, SecondAnswerIsJudged) {
  const std::pair<const char*, int> cases[] = {
      {"HTTP/1.1 200 Connection established\r\n\r\n", 0},
      {"HTTP/1.1 407 Proxy Authentication Required\r\nContent-Length: 0\r\n\r\n", -2},
      {"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n", -5},
      {"garbage\r\n", -1},
  };
  for (const auto& c : cases) {
    TcpPair pair;
    ASSERT_TRUE(SendText(pair.server, c.first));
    EXPECT_EQ(VELMProxyClientHandleAuthResponse(pair.client), c.second) << c.first;
  }
}

// Each call has a bad argument: NTLM method 2 without credentials, a null target, an empty host or
// unknown method 7. Each returns -6 before any I/O.
TEST(ProxyConnect, AnswerHandlingChecksItsParameters) {
  TcpPair pair;
  EXPECT_EQ(VELMProxyClientHandleConnectResponse(pair.client, 2, &kTarget, nullptr), -6);
  EXPECT_EQ(VELMProxyClientHandleConnectResponse(pair.client, 0, nullptr, nullptr), -6);
  ProxyEndpoint empty{"", 80};
  EXPECT_EQ(VELMProxyClientHandleConnectResponse(pair.client, 0, &empty, nullptr), -6);
  EXPECT_EQ(VELMProxyClientHandleConnectResponse(pair.client, 7, &kTarget, nullptr), -6);
  EXPECT_EQ(ReadAvailable(pair.server, 100), "");  // nothing was sent
}

}  // namespace
