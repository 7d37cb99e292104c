// encrypt_channel and the TLS that follows it.
#include <gtest/gtest.h>

#include "testserver/core/test_server.h"
#include "tests/testserver/testserver_test_support.h"

using testserver::TestServer;
using testserver_test::Client;
using testserver_test::rule;

namespace {

class TestServerTls : public ::testing::Test {
 protected:
  void SetUp() override {
    m_cert = tls_test::makeSelfSigned(m_dir, "server", "127.0.0.1", "IP:127.0.0.1");
    // An empty path means the certificate could not be made, so the test stops here.
    ASSERT_FALSE(m_cert.cert.empty()) << "the openssl command could not make a certificate";
  }
  TestServer::Options options() const {
    TestServer::Options o;
    o.cert_file = m_cert.cert;
    o.key_file = m_cert.key;
    return o;
  }

  tls_test::TempDir m_dir;
  tls_test::CertFiles m_cert;
};

// encrypt_channel is sent in plain text, and every request after it goes through TLS. The peer
// signature must match the certificate the server was given. Four requests are recorded, and only
// the first is plain.
TEST_F(TestServerTls, EncryptChannelThenRequestsGoThroughTls) {
  TestServer server(options());
  server.setAction("heart_beat", rule(R"({"alive": 30, "answer": {"ok": 1}})"));
  ASSERT_EQ(server.start(), 0) << server.lastError();
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  ASSERT_EQ(client.encrypt(), 0);
  std::string signature;
  client.channel.GetPeerSSLSignature(signature);
  EXPECT_EQ(signature, tls_test::signatureOf(m_cert.cert));

  EXPECT_EQ(client.call("heart_beat")["ok"].asInteger(), 1u);
  EXPECT_EQ(client.call("heart_beat")["ok"].asInteger(), 1u);
  // The heart_beat rule does not apply here, so the built-in default cb_id comes back. With no
  // alive, the server then closes the connection.
  EXPECT_EQ(client.call("query_server_info")["cb_id"].asString(), testserver::Script::kDefaultCbId);
  EXPECT_TRUE(client.closedByServer());

  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].action, "encrypt_channel");
  EXPECT_FALSE(seen[0].tls);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_TRUE(seen[i].tls);
  EXPECT_EQ(server.acceptCount(), 1u);
}

// When the encrypt_channel answer carries an error, the test expects encrypt() to return -2. The
// connection stays plain, and the server closes it.
TEST_F(TestServerTls, RefusedEncryptChannelStaysPlainAndCloses) {
  TestServer server(options());
  server.setAction("encrypt_channel", rule(R"({"error": {"code": 7, "reason": "no"}})"));
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  EXPECT_EQ(client.encrypt(), -2);
  EXPECT_TRUE(client.closedByServer());
}

// Without cert_file and key_file the request itself succeeds, but its answer carries a non-zero
// error code.
TEST_F(TestServerTls, ServerWithoutCertificateRefusesEncryptChannel) {
  TestServer server;
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  PObject answer;
  ASSERT_EQ(client.request(testserver_test::action("encrypt_channel"), answer), 0);
  EXPECT_NE(answer["error"]["code"].asInteger(), 0u);
}

// Even after the held request is released, the two keep_alive maps come before the answer. The
// second map is read without being checked, and the third message is the answer.
TEST_F(TestServerTls, KeepAliveMapsAndHoldWorkOverTls) {
  TestServer server(options());
  server.setAction("long_poll", rule(R"({"keep_alive": 2, "hold": true, "answer": {"has_event": 1}})"));
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  ASSERT_EQ(client.encrypt(), 0);
  PObject answer;
  ASSERT_EQ(client.send(testserver_test::action("long_poll")), 0);
  ASSERT_TRUE(server.waitForHeld(1, std::chrono::seconds(10)));
  server.release("long_poll");
  ASSERT_EQ(client.receive(answer), 0);
  EXPECT_EQ(answer["type"].asString(), "keep_alive");
  ASSERT_EQ(client.receive(answer), 0);
  ASSERT_EQ(client.receive(answer), 0);
  EXPECT_EQ(answer["has_event"].asInteger(), 1u);
}

// Two TLS connections each survive five calls under the default alive, so both accepts remain
// active connections.
TEST_F(TestServerTls, TlsConnectionsAreReusedUnderAlive) {
  TestServer server(options());
  testserver::Script script;
  script.default_rule = rule(R"({"alive": 30})");
  server.setScript(script);
  ASSERT_EQ(server.start(), 0);
  Client a;
  Client b;
  ASSERT_TRUE(a.connect(server.port()));
  ASSERT_TRUE(b.connect(server.port()));
  ASSERT_EQ(a.encrypt(), 0);
  ASSERT_EQ(b.encrypt(), 0);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(a.call("heart_beat")["alive"].asInteger(), 30u);
    EXPECT_EQ(b.call("update_task")["alive"].asInteger(), 30u);
  }
  EXPECT_EQ(server.acceptCount(), 2u);
  EXPECT_EQ(server.activeConnections(), 2u);
}

// Pairing the certificate with a key made for a different certificate must make start fail and set
// lastError.
TEST_F(TestServerTls, StartRefusesAKeyThatIsNotTheCertificates) {
  const tls_test::CertFiles other = tls_test::makeSelfSigned(m_dir, "other", "127.0.0.1", "");
  ASSERT_FALSE(other.key.empty());
  TestServer::Options o = options();
  o.key_file = other.key;
  TestServer server(o);
  EXPECT_NE(server.start(), 0);
  EXPECT_FALSE(server.lastError().empty());
}

}  // namespace
