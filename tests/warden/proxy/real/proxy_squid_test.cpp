// The proxy client against squid: Basic checked by basic_ncsa_auth, NTLM version 1 and NTLMv2
// checked by Samba's ntlm_auth against a Samba account database (a real verification of the
// hashes), and the automatic choice when squid offers both schemes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/proxy/support/child_process.h"
#include "tests/warden/proxy/support/loopback_server.h"
#include "tests/warden/proxy/support/net_helpers.h"
#include "tests/warden/proxy/support/real_proxies.h"
#include "warden/connection/proxy/proxy_client.h"

namespace {

constexpr char kUser[] = "proxy";  // an account of the system, as Samba's database requires
constexpr char kPassword[] = "Secret123";

class SquidTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "squid, winbindd and smbpasswd need root here";
    ASSERT_EQ(chmod(dir_.path().c_str(), 0755), 0);  // squid and its helpers run as the proxy account
  }

  std::string Htpasswd() {
    std::string path = dir_.file("htpasswd");
    EXPECT_EQ(testsupport::runProgram({"/usr/bin/htpasswd", "-b", "-c", "-m", path, kUser, kPassword}), 0);
    chmod(path.c_str(), 0644);
    return path;
  }

  // ntlm_auth finds winbindd only at the folder compiled into it under /run; squid and its helpers
  // therefore run in a private mount namespace where the test's own folder stands for /run.
  // winbindd runs in a PID namespace of its own, which ends the servers it starts with it.
  static bool CanIsolateWinbind() { return CanReplaceRun() && CanOwnPids(); }

  // Connect through squid with one method; on success the tunnel must reach the echo server.
  int Open(int method, const char* password) {
    ProxyEndpoint proxy{"127.0.0.1", squid_.port()};
    ProxyCredentials credentials{kUser, password, SambaNtlm::kDomain, "ws1"};
    ProxyClient client(method, &proxy, &target_, &credentials);
    int rc = client.Connect();
    if (rc == 0) {
      EXPECT_TRUE(EchoRoundTrip(client.Socket(), "ping through squid\n")) << method;
    }
    return rc;
  }

  testsupport::TempDir dir_;
  EchoServer echo_;
  ProxyEndpoint target_{"127.0.0.1", echo_.port()};
  SambaNtlm samba_;
  SquidProxy squid_;
};

TEST_F(SquidTest, BasicReachesTheServerOnlyWithTheRightPassword) {
  LogCapture log(dir_.path());
  SquidProxy::Options options;
  options.htpasswd = Htpasswd();
  ASSERT_TRUE(squid_.Start(dir_.file("squid"), options)) << squid_.failure();
  EXPECT_EQ(Open(ProxyClient::kBasic, kPassword), 0);
  EXPECT_EQ(Open(ProxyClient::kBasic, "wrong"), -1);
  EXPECT_EQ(Open(ProxyClient::kNoAuth, nullptr), -1);
  std::string text = log.Text();
  EXPECT_NE(text.find("Auth failed; rc='-2'; auth_type = '1'"), std::string::npos);
  EXPECT_NE(text.find("Peer proxy server need authentication"), std::string::npos);
}

TEST_F(SquidTest, NtlmVersion1AndVersion2AreVerifiedBySamba) {
  if (!CanIsolateWinbind()) {
    GTEST_SKIP() << "no private mount or PID namespace here: ntlm_auth cannot reach a winbindd of the test's own";
  }
  ASSERT_TRUE(samba_.Start(dir_.file("samba"), kUser, kPassword)) << samba_.failure();
  LogCapture log(dir_.path());
  SquidProxy::Options options;
  options.smb_conf = samba_.smb_conf();
  options.run_dir = samba_.run_dir();
  ASSERT_TRUE(squid_.Start(dir_.file("squid"), options)) << squid_.failure();
  struct Case {
    int method;
    const char* password;
    int expected;
  } cases[] = {
      {ProxyClient::kNtlm, kPassword, 0},
      {ProxyClient::kNtlm, "wrong", -1},
      {ProxyClient::kNtlm2, kPassword, 0},
      {ProxyClient::kNtlm2, "Secret1234", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(Open(c.method, c.password), c.expected) << c.method << " " << c.password;
  std::string text = log.Text();
  EXPECT_NE(text.find("Auth failed; rc='-2'; auth_type = '2'"), std::string::npos);
  EXPECT_NE(text.find("Auth failed; rc='-2'; auth_type = '3'"), std::string::npos);
  EXPECT_EQ(text.find(kPassword), std::string::npos);
}

TEST_F(SquidTest, AutomaticChoicePicksBasicWhenBasicAndNtlmAreOffered) {
  if (!CanIsolateWinbind()) {
    GTEST_SKIP() << "no private mount or PID namespace here: ntlm_auth cannot reach a winbindd of the test's own";
  }
  ASSERT_TRUE(samba_.Start(dir_.file("samba"), kUser, kPassword)) << samba_.failure();
  LogCapture log(dir_.path());
  SquidProxy::Options options;
  options.htpasswd = Htpasswd();
  options.smb_conf = samba_.smb_conf();
  options.run_dir = samba_.run_dir();
  ASSERT_TRUE(squid_.Start(dir_.file("squid"), options)) << squid_.failure();
  EXPECT_EQ(Open(ProxyClient::kAuto, kPassword), 0);

  std::string text = log.Text();
  EXPECT_NE(text.find("Connect fail for auth type '0'"), std::string::npos);
  EXPECT_NE(text.find("Use proxy auth '1' as result"), std::string::npos);
  // Both NTLM attempts were accepted as well, and closed.
  EXPECT_NE(text.find("Discard proxy auth '2'"), std::string::npos);
  EXPECT_NE(text.find("Discard proxy auth '3'"), std::string::npos);
  // No secret reached the log: not the password, the Basic credential nor an authenticate message.
  EXPECT_EQ(text.find(kPassword), std::string::npos);
  EXPECT_EQ(text.find("cHJveHk6U2VjcmV0MTIz"), std::string::npos);  // Base64 of "proxy:Secret123"
  EXPECT_EQ(text.find("TlRMTVNTUAADAAAA"), std::string::npos);      // "NTLMSSP\0" and type 3
  EXPECT_NE(text.find("TlRMTVNTUAABAAAA"), std::string::npos);      // the negotiate is logged
}

}  // namespace
