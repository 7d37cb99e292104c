// ProxyClient against a stand-in proxy on 127.0.0.1 that answers what each case needs.

#include "warden/connection/proxy/proxy_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "common/log/line_escape.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/proxy/ntlm_test_util.h"
#include "tests/warden/proxy/proxy_script_util.h"
#include "tests/warden/proxy/support/loopback_server.h"
#include "tests/warden/proxy/support/net_helpers.h"
#include "tests/warden/proxy/support/real_proxies.h"
#include "warden/connection/proxy/ntlm_crypto.h"

// Its own namespace, so the using-directives below stay in this source (the sources of a
// program share translation units).
namespace proxy_client_test {
namespace {

using namespace ntlm_test;
using namespace proxy_script;

// Overlapping matches are counted too, because each search restarts one character after the last
// match.
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Waits a little for the stand-in to register connections made by the client.
int ConnectionsSeen(ScriptedProxy& proxy, int expected) {
  // Polls up to 40 times at 25 ms, about one second, then returns whatever count was reached so
  // the caller's assertion shows any shortfall.
  for (int i = 0; i < 40 && proxy.connections() < expected; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return proxy.connections();
}

class ProxyClientTest : public ::testing::Test {
 protected:
  ProxyEndpoint At(const ScriptedProxy& proxy) const { return {"127.0.0.1", proxy.port()}; }

  testsupport::TempDir dir_;
  // LogCapture is built from dir_'s path, so dir_ must stay declared before it: members are
  // initialized in declaration order.
  LogCapture log_{dir_.path()};
  ProxyEndpoint target_{"127.0.0.1", 5510};
  ProxyCredentials credentials_{"Alice", "Secret123", "dom", "ws1"};
};

TEST_F(ProxyClientTest, NoAuthSendsTheRequestAndLeavesTheTunnelBytes) {
  ScriptedProxy proxy(Policy({"none"}));
  ProxyEndpoint at = At(proxy);
  ProxyClient client(ProxyClient::kNoAuth, &at, &target_, &credentials_);
  ASSERT_EQ(client.Connect(), 0);
  // The proxy's greeting after its reply must still be unread in the socket, showing that the
  // client consumed only the proxy's answer.
  EXPECT_EQ(ReadAvailable(client.Socket(), 2000), "none\n");
  ASSERT_EQ(proxy.requests().size(), 1u);
  // The whole request is fixed text: the CONNECT line, Proxy-Connection, Host and a zero
  // Content-Length, closed by a blank line.
  EXPECT_EQ(proxy.requests()[0],
            "CONNECT 127.0.0.1:5510 HTTP/1.1\r\nProxy-Connection: Keep-Alive\r\nHost: 127.0.0.1:5510\r\n"
            "Content-Length: 0\r\n\r\n");
}

TEST_F(ProxyClientTest, BasicCarriesTheCredentialWithoutLoggingIt) {
  // Base64 of the user and password from credentials_ joined by a colon.
  const std::string credential = ToBase64(Bytes{'A', 'l', 'i', 'c', 'e', ':', 'S', 'e', 'c', 'r', 'e', 't', '1', '2', '3'});
  {
    ScriptedProxy proxy(Policy({"basic"}));
    ProxyEndpoint at = At(proxy);
    ProxyClient client(ProxyClient::kBasic, &at, &target_, &credentials_);
    ASSERT_EQ(client.Connect(), 0);
    EXPECT_EQ(ReadAvailable(client.Socket(), 2000), "basic\n");
    ASSERT_EQ(proxy.requests().size(), 1u);
    EXPECT_NE(proxy.requests()[0].find("\r\nProxy-Authorization: Basic " + credential + "\r\n\r\n"), std::string::npos);
  }
  {
    // A proxy that accepts nothing makes basic authentication return -1 and log the failure line
    // checked below.
    ScriptedProxy proxy(Policy({}));
    ProxyEndpoint at = At(proxy);
    ProxyClient client(ProxyClient::kBasic, &at, &target_, &credentials_);
    EXPECT_EQ(client.Connect(), -1);
  }
  // The log must show the header with the credential masked, and never the base64 text or the
  // plain password.
  std::string log = log_.Text();
  EXPECT_NE(log.find("Proxy-Authorization: Basic ********"), std::string::npos);
  EXPECT_NE(log.find("Basic proxy auth failed, Not support basic auth?"), std::string::npos);
  EXPECT_EQ(log.find(credential), std::string::npos);
  EXPECT_EQ(log.find("Secret123"), std::string::npos);
}

TEST_F(ProxyClientTest, NtlmSecondLegFollowsTheChallengeOnTheSameConnection) {
  const Bytes challenge = Challenge(40, 0x85);
  // The first request is answered with the challenge and a 120-byte body, which the client must
  // read past before sending the authenticate on the same connection.
  ScriptedProxy proxy([&](const std::string&, int index) -> std::vector<std::string> {
    if (index == 0) return {ChallengeAnswer(challenge, std::string(120, 'b'))};
    return {Open("done")};
  });
  ProxyEndpoint at = At(proxy);
  ProxyClient client(ProxyClient::kNtlm, &at, &target_, &credentials_);
  ASSERT_EQ(client.Connect(), 0);
  EXPECT_EQ(ReadAvailable(client.Socket(), 2000), "done\n");
  std::vector<std::string> requests = proxy.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].rfind("CONNECT 127.0.0.1:5510 HTTP/1.1\r\n", 0), 0u);  // the body left nothing behind

  Bytes authenticate = MessageOf(requests[1]);
  ASSERT_GE(authenticate.size(), ntlm::kAuthPayload);
  // A challenge low byte of 0x85 gives flags 0xFFFFFF85, as in the message tests.
  EXPECT_EQ(Le32(authenticate, ntlm::kAuthFlagsOffset), 0xFFFFFF85u);
  unsigned char* nt_hash = VELMProxyClientNtHash("Secret123");
  Bytes expected(24);
  VELMProxyClientDesResponse(expected.data(), nt_hash, challenge.data() + ntlm::kServerChallengeOffset);
  free(nt_hash);
  EXPECT_EQ(Item(authenticate, ntlm::kAuthNtFields), expected);

  std::string log = log_.Text();
  // Takes 40 characters of the sent base64 after "NTLM " as a sample to search for in the log.
  const std::string sent = requests[1].substr(requests[1].find("NTLM ") + 5, 40);
  EXPECT_EQ(log.find(sent), std::string::npos);  // the authenticate message is not logged
  EXPECT_NE(log.find("Proxy-Authorization: NTLM ********"), std::string::npos);
  // The negotiate is logged, its line ends written as escapes like every control character.
  EXPECT_NE(log.find(logtext::escapeControlChars(requests[0].substr(0, requests[0].size() - 4))), std::string::npos);
  EXPECT_EQ(log.find("Secret123"), std::string::npos);
}

TEST_F(ProxyClientTest, NtlmEdgeAnswers) {
  struct Case {
    const char* name;
    int method;
    std::string first_answer;
    int expected;
    size_t requests;
    const char* logged;
  } cases[] = {
      {"200 to the negotiate", ProxyClient::kNtlm, Open("early"), 0, 1, "Connection establish OK"},
      {"bare NTLM", ProxyClient::kNtlm2, Refuse("Proxy-Authenticate: NTLM\r\n"), -1, 1,
       "No NTLM Proxy-Authenticate, NTLM not supported?"},
      {"24-byte challenge", ProxyClient::kNtlm, ChallengeAnswer(Challenge(24, 0x05)), -1, 1,
       "Proxy server returning invalid challenge!"},
      {"40-byte challenge", ProxyClient::kNtlm2, ChallengeAnswer(Challenge(40, 0x05)), 0, 2, "Target info not found"},
  };
  // A 200 reply to the negotiate succeeds at once, and a bare NTLM header without a message fails.
  // A 24-byte challenge is refused. A 40-byte challenge under kNtlm2 still succeeds on a second
  // request after logging that target info is missing.
  for (const auto& c : cases) {
    // The lambda captures c by reference; each proxy lives for one iteration only, so the
    // reference stays valid.
    ScriptedProxy proxy([&](const std::string&, int index) -> std::vector<std::string> {
      return {index == 0 ? c.first_answer : Open("done")};
    });
    ProxyEndpoint at = At(proxy);
    ProxyClient client(c.method, &at, &target_, &credentials_);
    EXPECT_EQ(client.Connect(), c.expected) << c.name;
    EXPECT_EQ(proxy.requests().size(), c.requests) << c.name;
    EXPECT_NE(log_.Text().find(c.logged), std::string::npos) << c.name;
  }
}

TEST_F(ProxyClientTest, CredentialsAreCheckedBeforeAnythingIsSent) {
  ScriptedProxy proxy(Policy({"basic", "ntlm1", "ntlm2"}));
  ProxyEndpoint at = At(proxy);
  // Without a user name, every authenticating method and a null credentials record must fail
  // before any request is written.
  ProxyCredentials no_user{nullptr, "pw", "", ""};
  for (int method : {ProxyClient::kBasic, ProxyClient::kNtlm, ProxyClient::kNtlm2}) {
    ProxyClient client(method, &at, &target_, &no_user);
    EXPECT_EQ(client.Connect(), -1) << method;
  }
  ProxyClient without_record(ProxyClient::kBasic, &at, &target_, nullptr);
  EXPECT_EQ(without_record.Connect(), -1);
  // All four attempts reach the proxy while no request arrives, so the credential check runs after
  // connecting but before writing.
  EXPECT_EQ(ConnectionsSeen(proxy, 4), 4);
  EXPECT_TRUE(proxy.requests().empty());
  // Only three failures log the user message; the null record fails without it.
  EXPECT_EQ(Count(log_.Text(), "Need specified user name"), 3);

  ProxyCredentials empty_password{"Alice", "", "", ""};
  ProxyClient client(ProxyClient::kBasic, &at, &target_, &empty_password);
  // An empty password is accepted for basic authentication.
  EXPECT_EQ(client.Connect(), 0);
}

TEST_F(ProxyClientTest, ParametersAreCheckedBeforeConnecting) {
  ScriptedProxy proxy(Policy({"none"}));
  ProxyEndpoint good = At(proxy);
  ProxyEndpoint no_port{"127.0.0.1", 0};
  ProxyEndpoint no_host{"", 5510};
  struct Case {
    const ProxyEndpoint* proxy;
    const ProxyEndpoint* target;
    const char* logged;
  } cases[] = {
      {nullptr, &target_, "proxy not set"},
      {&no_host, &target_, "proxy ip is not set"},
      {&no_port, &target_, "proxy port is not valid: '0'"},
      {&good, nullptr, "target not set"},
      {&good, &no_host, "target ip is not set"},
      {&good, &no_port, "target port is not valid: '0'"},
  };
  // kAuto with each bad endpoint must fail and log its reason; the proxy has seen no connection
  // after the loop.
  for (const auto& c : cases) {
    ProxyClient client(ProxyClient::kAuto, c.proxy, c.target, &credentials_);
    EXPECT_EQ(client.Connect(), -1) << c.logged;
    EXPECT_NE(log_.Text().find(c.logged), std::string::npos) << c.logged;
  }
  EXPECT_EQ(ConnectionsSeen(proxy, 1), 0);
}

TEST_F(ProxyClientTest, UnknownMethodFailsAfterTheProxyConnection) {
  ScriptedProxy proxy(Policy({"none"}));
  ProxyEndpoint at = At(proxy);
  // 5 is none of the named methods; it is rejected only after the proxy connection, which the
  // proxy counts once.
  ProxyClient client(5, &at, &target_, &credentials_);
  EXPECT_EQ(client.Connect(), -1);
  EXPECT_EQ(ConnectionsSeen(proxy, 1), 1);
  EXPECT_NE(log_.Text().find("Invalid auth type: 5"), std::string::npos);
}

TEST_F(ProxyClientTest, UnreachableProxiesFail) {
  // A port from FreePort, where no listener is expected, so the connection attempt fails.
  ProxyEndpoint refused{"127.0.0.1", FreePort()};
  ProxyClient first(ProxyClient::kNoAuth, &refused, &target_, &credentials_);
  EXPECT_EQ(first.Connect(), -1);
  EXPECT_NE(log_.Text().find("Failed to DoConnect()"), std::string::npos);

  ProxyEndpoint ipv6_only{"::1", 3128};  // only IPv4 proxies can be used
  ProxyClient second(ProxyClient::kNoAuth, &ipv6_only, &target_, &credentials_);
  EXPECT_EQ(second.Connect(), -1);
  EXPECT_NE(log_.Text().find("getaddrinfo failed"), std::string::npos);
}

TEST_F(ProxyClientTest, AutomaticChoiceKeepsTheLowestMethodThatSucceeded) {
  struct Case {
    std::set<std::string> accepted;
    bool with_credentials;
    std::string winner;  // the greeting of the winning tunnel; "" when none may win
    std::vector<std::string> logged;
  } cases[] = {
      {{"none", "basic", "ntlm1", "ntlm2"}, true, "none\n",
       {"Use proxy auth '0' as result", "Discard proxy auth '1'", "Discard proxy auth '3'"}},
      {{"basic", "ntlm2"}, true, "basic\n",
       {"Connect fail for auth type '0'", "Use proxy auth '1' as result", "Connect fail for auth type '2'",
        "Discard proxy auth '3'"}},
      {{"ntlm1", "ntlm2"}, true, "ntlm1\n", {"Use proxy auth '2' as result", "Discard proxy auth '3'"}},
      {{"none", "basic"}, false, "none\n", {"Use proxy auth '0' as result", "Connect fail for auth type '1'"}},
      {{"basic", "ntlm1", "ntlm2"}, false, "", {"Connect fail for auth type '3'"}},
      {{}, true, "", {"Connect fail for auth type '0'"}},
  };
  ProxyCredentials anonymous{nullptr, nullptr, "dom", "ws1"};
  // kAuto tries methods 0 to 3 on four connections, keeps the lowest-numbered success and discards
  // later ones; without credentials only the no-auth method can win.
  for (const auto& c : cases) {
    testsupport::TempDir case_dir;
    LogCapture case_log(case_dir.path());
    ScriptedProxy proxy(Policy(c.accepted));
    ProxyEndpoint at = At(proxy);
    ProxyClient client(ProxyClient::kAuto, &at, &target_, c.with_credentials ? &credentials_ : &anonymous);
    std::string label = c.winner.empty() ? "no winner" : c.winner;
    if (c.winner.empty()) {
      EXPECT_EQ(client.Connect(), -1) << label;
      // When every method fails, no socket is kept.
      EXPECT_EQ(client.Socket(), -1);
      EXPECT_EQ(Count(case_log.Text(), "Connect fail for auth type"), 4) << label;
    } else {
      ASSERT_EQ(client.Connect(), 0) << label;
      EXPECT_EQ(ReadAvailable(client.Socket(), 2000), c.winner);
    }
    // All four methods are tried even after an early success.
    EXPECT_EQ(ConnectionsSeen(proxy, 4), 4) << label;
    for (const auto& line : c.logged) EXPECT_NE(case_log.Text().find(line), std::string::npos) << label << line;
  }
}

TEST_F(ProxyClientTest, ReleasedSocketOutlivesTheClient) {
  ScriptedProxy proxy(Policy({"none"}));
  ProxyEndpoint at = At(proxy);
  int sock = -1;
  {
    ProxyClient client(ProxyClient::kNoAuth, &at, &target_, nullptr);
    ASSERT_EQ(client.Connect(), 0);
    // ReleaseSocket hands over the descriptor and resets Socket() to -1, so the socket survives
    // the client leaving scope.
    sock = client.ReleaseSocket();
    EXPECT_EQ(client.Socket(), -1);
  }
  EXPECT_EQ(ReadAvailable(sock, 2000), "none\n");
  // The caller now owns the socket and closes it with the static CloseSocket.
  ProxyClient::CloseSocket(sock);
}

}  // namespace
}  // namespace proxy_client_test
