#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/base/error_code.h"
#include "common/channel/channel.h"
#include "common/kov/abort_flag.h"
#include "tests/common/channel/channel_test_support.h"
#include "tests/common/tls/tls_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

using channel_test::ChannelPair;
using tls_test::CertFiles;
using tls_test::Child;
using testsupport::TempDir;

class ChannelTls : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so both certificates are generated a single time and shared by
  // every test through the static members.
  static void SetUpTestSuite() {
    dir = new TempDir;
    server_cert = tls_test::makeSelfSigned(*dir, "server", "localhost", "DNS:localhost,IP:127.0.0.1");
    other_cert = tls_test::makeSelfSigned(*dir, "other", "localhost", "DNS:localhost");
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }
  // The key path is static Channel state, so it is set again here. Without this, the missing key
  // set in ServerWithoutItsKeyStaysPlain would carry over into the tests that follow it.
  void SetUp() override {
    ASSERT_FALSE(server_cert.cert.empty());
    ASSERT_FALSE(other_cert.cert.empty());
    Channel::SetCERTPath(server_cert.cert);
    Channel::SetPriKeyPath(server_cert.key);
  }

  // openssl s_server with `cert` on a free loopback port, echoing lines reversed; -1 when
  // it did not come up.
  static int startServer(std::unique_ptr<Child>& child, const CertFiles& cert,
                         const std::vector<std::string>& extra = {}) {
    // Port 0 lets s_server choose a free port. -naccept 1 makes it exit after one connection, and
    // -rev makes it answer each line reversed. startServer reads the child's output until
    // acceptedPort finds a port above 0, and returns -1 if the output ends first.
    std::vector<std::string> argv = {"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", cert.cert,
                                     "-key",    cert.key,   "-naccept", "1",          "-rev"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    child = std::make_unique<Child>(argv);
    std::string line;
    while (child->readLine(line)) {
      const int port = tls_test::acceptedPort(line);
      if (port > 0) return port;
    }
    return -1;
  }

  static TempDir* dir;
  static CertFiles server_cert, other_cert;
};

TempDir* ChannelTls::dir = nullptr;
CertFiles ChannelTls::server_cert, ChannelTls::other_cert;

// "AA:BB:..." from `openssl x509 -fingerprint -sha256`.
std::string opensslSha256(const std::string& cert) {
  std::string out;
  if (testsupport::runProgram({"openssl", "x509", "-noout", "-fingerprint", "-sha256", "-in", cert}, &out) != 0) {
    return std::string();
  }
  const size_t at = out.find('=');
  if (at == std::string::npos) return std::string();
  out = out.substr(at + 1);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

// Our client against a standard TLS server, under each trust setting.
TEST_F(ChannelTls, ClientAgainstOpensslServer) {
  const std::string pin = tls_test::signatureOf(server_cert.cert);
  struct Case {
    const char* name;
    const CertFiles* served;
    bool allow_untrust;
    std::string signature;
    std::string ca;
    std::string host;
    std::vector<std::string> server_options;
    int rc;
  };
  const std::vector<Case> cases = {
      {"pin matches", &server_cert, true, pin, "", "", {}, ERR_OK},
      {"no pin yet", &other_cert, true, "", "", "", {}, ERR_OK},
      {"another certificate", &other_cert, true, pin, "", "", {}, ERR_SSL_CHANGE},
      {"trusted, host matches", &server_cert, false, "", server_cert.cert, "localhost", {}, ERR_OK},
      {"trusted, address matches", &server_cert, false, "", server_cert.cert, "127.0.0.1", {}, ERR_OK},
      {"trusted, host differs", &server_cert, false, "", server_cert.cert, "backup.example.com", {},
       ERR_SSL_VERIFY_FAIL},
      {"issuer unknown", &server_cert, false, "", other_cert.cert, "localhost", {}, ERR_SSL_VERIFY_FAIL},
      {"no CA file", &server_cert, false, "", dir->file("missing.pem"), "", {}, ERR_SSL_VERIFY_FAIL},
      {"TLS 1.2 only", &server_cert, true, pin, "", "", {"-tls1_2"}, ERR_OK},
      {"no common suite", &server_cert, true, "", "", "", {"-no_tls1_3", "-cipher", "DHE-RSA-AES128-GCM-SHA256"},
       ERR_IO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Child> server;
    const int port = startServer(server, *c.served, c.server_options);
    ASSERT_GT(port, 0);
    Channel channel;
    channel.SetTimeout(10);
    channel.SetAllowUntrust(c.allow_untrust);
    channel.SetSSLSignature(c.signature);
    channel.SetSSLHostname(c.host);
    // The CA path is static Channel state, and it is set only by cases that have one.
    if (!c.ca.empty()) Channel::SetVerifyCAPath(c.ca);
    ASSERT_EQ(channel.Open("127.0.0.1", port), ERR_OK);
    EXPECT_EQ(channel.ConvertToSSLChannel(false), c.rc);
    // The certificate shown is named also when it was refused, as the openssl command names it.
    if (c.rc == ERR_OK || c.rc == ERR_SSL_CHANGE) {
      EXPECT_EQ(opensslSha256(c.served->cert), channel.GetPeerCertificateSha256());
    }
    // Only a completed handshake has a session to read the signature from and to carry the echo.
    if (c.rc != ERR_OK) continue;
    std::string seen;
    EXPECT_EQ(channel.GetPeerSSLSignature(seen), ERR_OK);
    EXPECT_EQ(seen, tls_test::signatureOf(c.served->cert));
    ASSERT_EQ(channel.Write("hello\n", 6), ERR_OK);
    ASSERT_EQ(channel.FlushWrite(0), ERR_OK);
    // s_server answers "hello\n" with "olleh\n", which is exactly six bytes, so a Read of exactly
    // that size returns the whole reply.
    char reply[6];
    ASSERT_EQ(channel.Read(reply, sizeof(reply)), ERR_OK);
    EXPECT_EQ(std::string(reply, sizeof(reply)), "olleh\n");
  }
}

// A standard TLS client that verifies our server's chain and name.
TEST_F(ChannelTls, OpensslClientAgainstOurServer) {
  tls_test::Listener listener;
  // server_rc stays -100 if the thread returns before the handshake, so a failure to accept or
  // adopt shows up as a mismatch at the end.
  int server_rc = -100;
  std::string request;
  std::thread side([&] {
    const int fd = listener.accept();
    Channel channel;
    channel.SetTimeout(10);
    if (fd < 0 || channel.Open(fd, true) != ERR_OK) return;
    server_rc = channel.ConvertToSSLChannel(true);
    if (server_rc != ERR_OK) return;
    char line[6];
    if (channel.Read(line, sizeof(line)) != ERR_OK) return;
    request.assign(line, sizeof(line));
    channel.Write("world\n", 6);
    channel.Close();
  });
  // With -verify_return_error, s_client drops the connection if verification fails. The reply
  // therefore arrives only if server_cert, used as the CA file, verifies both the chain and the
  // name localhost.
  Child client({"openssl", "s_client", "-connect", "127.0.0.1:" + std::to_string(listener.port()), "-quiet",
                "-verify_return_error", "-CAfile", server_cert.cert, "-verify_hostname", "localhost"});
  ASSERT_TRUE(client.started());
  ASSERT_TRUE(client.send("hello\n"));
  std::string reply;
  EXPECT_TRUE(client.readLine(reply));
  // readLine strips the newline, so "world\n" compares as "world".
  EXPECT_EQ(reply, "world");
  side.join();
  EXPECT_EQ(server_rc, ERR_OK);
  EXPECT_EQ(request, "hello\n");
}

// The same connection first carries plain messages, then both ends upgrade in place.
TEST_F(ChannelTls, UpgradeAfterPlainExchange) {
  ChannelPair pair;
  ASSERT_TRUE(pair.ok);
  pair.client.SetSSLSignature(tls_test::signatureOf(server_cert.cert));
  // The exchange is plain at this point: an int request and a one-byte answer travel over the
  // connection before either side starts TLS.
  ASSERT_EQ(pair.client.WriteInt32(0x656e63), ERR_OK);  // a plain request asking for TLS
  ASSERT_EQ(pair.client.FlushWrite(0), ERR_OK);
  uint32_t request = 0;
  ASSERT_EQ(pair.server.ReadInt32(&request), ERR_OK);
  ASSERT_EQ(pair.server.WriteByte(1), ERR_OK);
  ASSERT_EQ(pair.server.FlushWrite(0), ERR_OK);
  uint8_t answer = 0;
  ASSERT_EQ(pair.client.ReadByte(&answer), ERR_OK);

  int client_rc = -100;
  int server_rc = -100;
  // Both handshakes need their peer running at the same time, so upgrade runs the server side on a
  // thread of its own.
  pair.upgrade(&client_rc, &server_rc);
  ASSERT_EQ(client_rc, ERR_OK);
  ASSERT_EQ(server_rc, ERR_OK);

  // Hashing is switched on after the handshake and before the transfer. The two hashes match each
  // other and match a SHA-1 of data, so they cover the 200000 payload bytes and not the TLS
  // records.
  ASSERT_TRUE(pair.client.EnableHash(true, "sha1"));
  ASSERT_TRUE(pair.server.EnableHash(true, "sha1"));
  const std::string data = channel_test::pattern(200000, 9);
  // The writer runs on its own thread so the server can drain the socket while 200000 bytes are
  // written. On one thread, a write larger than the socket buffers could wait with no reader.
  std::thread writer([&] {
    EXPECT_EQ(pair.client.Write(data.data(), data.size()), ERR_OK);
    EXPECT_EQ(pair.client.FlushWrite(0), ERR_OK);
  });
  std::string in(data.size(), '\0');
  EXPECT_EQ(pair.server.Read(in.data(), in.size()), ERR_OK);
  writer.join();
  EXPECT_TRUE(in == data);
  EXPECT_EQ(pair.client.GetHash(), pair.server.GetHash());
  EXPECT_EQ(pair.client.GetHash(), channel_test::digestOf("sha1", data));

  std::string seen;
  pair.client.GetPeerSSLSignature(seen);
  EXPECT_EQ(seen, tls_test::signatureOf(server_cert.cert));
  pair.server.GetPeerSSLSignature(seen);
  EXPECT_EQ(seen, "");  // the server side has no server to pin
  EXPECT_EQ(pair.client.ConvertToSSLChannel(false), ERR_OK);  // already TLS: nothing happens
}

TEST_F(ChannelTls, ServerWithoutItsKeyStaysPlain) {
  Channel::SetPriKeyPath(dir->file("missing.key"));
  ChannelPair pair;
  ASSERT_TRUE(pair.ok);
  // The conversion fails with ERR_IO. The client's first byte read is then 0x42, which shows that
  // the failed attempt put nothing on the stream ahead of the plain data.
  EXPECT_EQ(pair.server.ConvertToSSLChannel(true), ERR_IO);
  // Still the plain stream over the same connection.
  ASSERT_EQ(pair.server.WriteByte(0x42), ERR_OK);
  ASSERT_EQ(pair.server.FlushWrite(0), ERR_OK);
  uint8_t value = 0;
  EXPECT_EQ(pair.client.ReadByte(&value), ERR_OK);
  EXPECT_EQ(value, 0x42);
}

// A channel that was TLS and is opened again carries plain bytes on its new connection.
TEST_F(ChannelTls, ReopenAfterUpgradeIsPlain) {
  ChannelPair pair;
  ASSERT_TRUE(pair.ok);
  int client_rc = -100;
  int server_rc = -100;
  pair.upgrade(&client_rc, &server_rc);
  ASSERT_EQ(client_rc, ERR_OK);

  tls_test::Listener plain;
  // The new connection goes to a raw listener. The five bytes received with MSG_WAITALL equal
  // "plain", so they carry no TLS framing.
  ASSERT_EQ(pair.client.Open("127.0.0.1", plain.port()), ERR_OK);
  const int peer = plain.accept();
  ASSERT_GE(peer, 0);
  ASSERT_EQ(pair.client.Write("plain", 5), ERR_OK);
  ASSERT_EQ(pair.client.FlushWrite(0), ERR_OK);
  char buffer[5];
  ASSERT_EQ(::recv(peer, buffer, sizeof(buffer), MSG_WAITALL), 5);
  EXPECT_EQ(std::string(buffer, 5), "plain");
  ::close(peer);
}

// A peer that never answers the handshake: only the abort flag ends the wait.
TEST_F(ChannelTls, AbortFlagEndsAHandshake) {
  ChannelPair pair;
  ASSERT_TRUE(pair.ok);
  int flag = 0;
  // The server side never converts, so the client's handshake gets no answer. The raiser thread
  // sets the flag after 200 ms, and the conversion then returns ERR_IO.
  pair.client.SetFlag(&flag);
  pair.client.SetTimeout(0);
  std::thread raiser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kov::setAbortFlag(&flag, 1);
  });
  EXPECT_EQ(pair.client.ConvertToSSLChannel(false), ERR_IO);
  raiser.join();
}

}  // namespace
