/*
 * Exercises ProtocolClient against a local TestServer. The server records every request with its
 * connection id, its action and whether it came over TLS. Each test builds a Connection to the
 * server's port, with an encryption flag, an optional pin and a pool capacity, then sends requests
 * through ProtocolClient over one shared PStream. Per-action ActionRule values make the server
 * answer with an alive value, send keep-alive maps, hold, drip, drop, truncate, delay or refuse.
 * The tests then count accepts, records and captured log lines to check channel reuse, deadlines,
 * retries, stop flags, pinning, masking and error mapping.
 */
#include "warden/connection/protocol_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "common/base/error_code.h"
#include "common/kov/abort_flag.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/connection/connection_test_support.h"
#include "warden/connection/download_deadline_port.h"
#include "warden/connection/channel_pool.h"

namespace {

using conn_test::aliveRule;
using conn_test::Certificates;
using conn_test::LogCapture;
using conn_test::settingsFor;
using testserver::ActionRule;
using testserver::RequestRecord;
using testserver::TestServer;

// Time-out in seconds handed to request(); tests that need a deadline to pass use 1 instead, as
// the "within 1 s" log line shows.
constexpr int kTimeout = 10;

// A request holding only its action, since the server's rules and records are keyed on the action
// name.
PObject ping() {
  PObject request;
  request["action"] = "ping";
  return request;
}

class ProtocolClientTest : public ::testing::Test {
 protected:
  // Certificates must be loaded before the server starts, and the server must be running before
  // any test body runs; an ASSERT here stops the test at the first failure.
  void SetUp() override {
    ASSERT_TRUE(log_.ok());
    ASSERT_FALSE(Certificates::get().server.cert.empty());
    server_ = conn_test::startServer(Certificates::get().server);
    ASSERT_NE(server_, nullptr);
  }

  // Builds a Connection with no proxy and no tunnel; an empty pin means nothing is pinned, and
  // capacity is the pool size.
  Connection connection(bool encrypted, const std::string& pin = std::string(), int capacity = 10) {
    return Connection(settingsFor(server_->port()), ProxySetting(), TunnelSetting(), encrypted, capacity, pin);
  }

  // The server's records grouped by connection, in accept order.
  std::vector<std::vector<RequestRecord>> byConnection() {
    // Connection ids count from 1, so id n lands at index n-1 and the vector grows to the largest
    // id seen; for ids 1,2,1,3 this gives three groups, and the first group holds two records.
    std::vector<std::vector<RequestRecord>> groups;
    for (const RequestRecord& record : server_->requests()) {
      if (groups.size() < record.connection_id) groups.resize(record.connection_id);
      groups[record.connection_id - 1].push_back(record);
    }
    return groups;
  }

  LogCapture log_;
  std::unique_ptr<TestServer> server_;
  PStream stream_;
};

TEST_F(ProtocolClientTest, EveryNewEncryptedChannelAsksForEncryptionThenSpeaksTls) {
  // Ping answers here carry no alive value, so no channel is kept, and each of the three clients
  // opens its own connection.
  Connection conn = connection(true);
  for (int i = 0; i < 3; ++i) {
    ProtocolClient client(&stream_, conn);
    PObject request = ping();
    // The device uuid is left empty, so only token and cb_id should show up next to the version.
    ProtocolClient::addAgentInfo(AgentIdentity{"tok", "", "cb-7"}, request);
    PObject answer;
    ASSERT_EQ(client.request(request, answer, kTimeout), ERR_OK);
  }
  EXPECT_EQ(server_->acceptCount(), 3u);
  const auto groups = byConnection();
  ASSERT_EQ(groups.size(), 3u);
  for (const auto& records : groups) {
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].action, "encrypt_channel");
    EXPECT_FALSE(records[0].tls);
    EXPECT_EQ(records[1].action, "ping");
    EXPECT_TRUE(records[1].tls);
    // The encryption request carries the version alone.
    const PObject& first = records[0].request;
    // The first record on each connection is the plain-text encryption request, sent before TLS
    // begins; the ping follows over TLS.
    EXPECT_EQ(first.getMembers(), (std::vector<std::string>{"action", "agent"}));
    EXPECT_EQ(first["agent"].getMembers(), std::vector<std::string>{"version"});
    const PObject& second = records[1].request;
    // addAgentInfo writes the identity under _agent, yet the server sees it under agent, with the
    // version numbers and the token and cb_id at the top level.
    EXPECT_FALSE(second.hasMember("_agent"));
    EXPECT_EQ(second["agent"]["version"]["major"].asInteger(), 2u);
    EXPECT_EQ(second["agent"]["version"]["minor"].asInteger(), 0u);
    EXPECT_EQ(second["agent"]["version"]["mini"].asInteger(), 4u);
    EXPECT_EQ(second["agent"]["version"]["build"].asString(), "0621");
    EXPECT_EQ(second["token"].asString(), "tok");
    EXPECT_EQ(second["cb_id"].asString(), "cb-7");
  }
}

TEST_F(ProtocolClientTest, PlainConnectionNeverAsksForEncryption) {
  // Without encryption, each request goes straight out in plain text and no encrypt_channel is
  // ever recorded.
  Connection conn = connection(false);
  for (int i = 0; i < 2; ++i) {
    ProtocolClient client(&stream_, conn);
    PObject answer;
    ASSERT_EQ(client.request(ping(), answer, kTimeout), ERR_OK);
  }
  for (const RequestRecord& record : server_->requests()) {
    EXPECT_EQ(record.action, "ping");
    EXPECT_FALSE(record.tls);
  }
  EXPECT_EQ(server_->requests().size(), 2u);
  EXPECT_EQ(log_.count("Request ssl channel."), 0u);
}

// Only a positive integer alive that fits the expected range keeps the channel: 30 gives one
// accept for three requests. A missing value, 0, the text "30" and 2^32 each force a new channel
// per request, and every new channel costs one encrypt_channel.
TEST_F(ProtocolClientTest, AliveDecidesWhetherTheChannelIsReused) {
  struct Case {
    const char* name;
    bool has_alive;
    PObject alive;
    uint64_t accepts;
  };
  const std::vector<Case> cases = {
      {"alive 30", true, PObject(30), 1},
      {"no alive", false, PObject(), 3},
      {"alive 0", true, PObject(0), 3},
      {"alive as text", true, PObject("30"), 3},
      {"alive 2^32", true, PObject(1ULL << 32), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own server, so its accept count and records start from zero.
    auto server = conn_test::startServer(Certificates::get().server);
    ASSERT_NE(server, nullptr);
    if (c.has_alive) server->setAction("ping", aliveRule(c.alive));
    Connection conn(settingsFor(server->port()), ProxySetting(), TunnelSetting(), true, 10);
    for (int i = 0; i < 3; ++i) {
      ProtocolClient client(&stream_, conn);
      PObject answer;
      ASSERT_EQ(client.request(ping(), answer, kTimeout), ERR_OK);
    }
    EXPECT_EQ(server->acceptCount(), c.accepts);
    size_t encrypts = 0;
    for (const RequestRecord& record : server->requests()) encrypts += record.action == "encrypt_channel" ? 1 : 0;
    EXPECT_EQ(encrypts, c.accepts);
  }
}

TEST_F(ProtocolClientTest, ExpiredChannelIsOpenedAgain) {
  // An alive of 1 lets the pooled channel expire one second after the answer.
  server_->setAction("ping", aliveRule(PObject(1)));
  Connection conn = connection(true);
  PObject answer;
  ASSERT_EQ(ProtocolClient(&stream_, conn).request(ping(), answer, kTimeout), ERR_OK);
  // Sleeping 2.2 s leaves a margin past that second, so the second request finds the channel
  // expired and opens another: two accepts.
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  ASSERT_EQ(ProtocolClient(&stream_, conn).request(ping(), answer, kTimeout), ERR_OK);
  EXPECT_EQ(server_->acceptCount(), 2u);
}

TEST_F(ProtocolClientTest, KeepAliveMapsBeforeTheAnswerAreSkipped) {
  // The server sends two keep-alive maps before the real answer. The client must skip them, log
  // each one, and return exactly the answer map.
  ActionRule rule;
  rule.keep_alive = 2;
  PObject result;
  result["result"] = 1;
  rule.answer = result;
  server_->setAction("ping", rule);
  Connection conn = connection(true);
  PObject answer;
  ASSERT_EQ(ProtocolClient(&stream_, conn).request(ping(), answer, kTimeout), ERR_OK);
  EXPECT_EQ(answer.toJsonString(), result.toJsonString());
  EXPECT_EQ(log_.count("Get channel keepalive message."), 2u);
}

TEST_F(ProtocolClientTest, StopFlagEndsAHeldRequest) {
  // hold makes the server keep the request without answering, so only the stop flag can end it.
  ActionRule hold;
  hold.hold = true;
  server_->setAction("ping", hold);
  Connection conn = connection(true);
  int stop = 0;
  std::thread stopper([&] {
    // The flag is set only once the server reports the request as held, so the stop lands while
    // the client is waiting. If nothing is held within 20 s, the flag is never set.
    if (server_->waitForHeld(1, std::chrono::seconds(20))) kov::setAbortFlag(&stop, 1);
  });
  // The same int is passed as both flag pointers.
  ProtocolClient client(&stream_, conn, &stop, &stop);
  PObject answer;
  // The 600 s time-out is far longer than the test runs, so ERR_INT shows that the flag, not the
  // deadline, ended the request.
  EXPECT_EQ(client.request(ping(), answer, 600), ERR_INT);
  stopper.join();
  EXPECT_EQ(log_.count("Failed to send protocol. (code: -1)"), 1u);
  EXPECT_EQ(log_.count("message header"), 0u);
  // Even an interrupted request gives its pool entry back.
  EXPECT_EQ(conn.pool()->inUseCount(), 0u);
}

// An answer dripped a byte at a time makes progress at every wait, so only the request's one
// deadline ends it: within the time-out and a wait slice, said, the channel closed and given back
// without a deadline for its next user. Without the whole bound (answers that carry file data) the
// same answer arrives within a time-out it fits in.
TEST_F(ProtocolClientTest, ADrippedAnswerEndsAtTheRequestsDeadline) {
  ActionRule drip;
  // 150 ms per byte keeps data arriving at every wait, while alive 30 would have kept the channel
  // had the answer completed.
  drip.drip_ms = 150;
  drip.alive = PObject(30);
  server_->setAction("ping", drip);
  Connection conn = connection(true);
  PObject answer;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ProtocolClient(&stream_, conn).request(ping(), answer, 1), ERR_IO);
  // The time-out and one 3 s slice, with room for a loaded machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
  EXPECT_EQ(log_.count("The answer did not arrive whole within 1 s."), 1u);
  EXPECT_EQ(conn.pool()->inUseCount(), 0u);
  // The entry given back holds no channel, so its next user opens a new one, and that channel
  // carries no leftover deadline.
  ChannelPoolEntry back = conn.acquireChannel();
  EXPECT_EQ(back.expiry, ChannelPoolEntry::kNoChannel);
  EXPECT_FALSE(back.channel().DeadlinePassed());
  conn.releaseChannel(back);

  // At 20 ms per byte the same answer fits within kTimeout.
  drip.drip_ms = 20;
  server_->setAction("ping", drip);
  EXPECT_EQ(ProtocolClient(&stream_, conn).request(ping(), answer, kTimeout, false), ERR_OK);
}

// An answer that carries a file has one deadline too: the time-out, moved out by the file's length
// at the slowest pace a download may keep. Sent at once, it arrives; dripped a byte at a time, it
// ends at that deadline, said, rather than after the minutes its bytes would take.
TEST_F(ProtocolClientTest, ADrippedDownloadEndsAtItsDeadline) {
  testsupport::TempDir dir;
  PObject::binary_type region;
  region.path = dir.file("served.bin");
  // A file of exactly kSlowestBytesPerSecond bytes adds one second to the deadline, so a 1 s
  // time-out becomes about 2 s.
  region.length = DownloadDeadlinePort::kSlowestBytesPerSecond;
  ASSERT_TRUE(testsupport::writeFile(region.path, std::string(region.length, 'd')));
  PObject carried;
  carried["file"]["data"] = region;
  ActionRule download;
  download.answer = carried;
  download.alive = PObject(30);
  server_->setAction("ping", download);
  // Received file data is written under the temp directory with this prefix.
  stream_.SetDefaultRecvLocation(dir.file("received-"));
  Connection conn = connection(true);
  PObject answer;
  ASSERT_EQ(ProtocolClient(&stream_, conn).request(ping(), answer, 1, false), ERR_OK);
  EXPECT_EQ(static_cast<const PObject&>(answer)["file"]["data"].asBinary().length, region.length);

  // At 1 ms per byte, the file alone would take kSlowestBytesPerSecond milliseconds to arrive.
  download.drip_ms = 1;
  server_->setAction("ping", download);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ProtocolClient(&stream_, conn).request(ping(), answer, 1, false), ERR_IO);
  // The time-out and a second for the file, then at most one 3 s slice, with room for a loaded
  // machine: the file's length moved the deadline past the time-out.
  const auto took = std::chrono::steady_clock::now() - start;
  // At least 1.5 s shows the deadline was moved past the bare 1 s time-out by the file's length.
  EXPECT_GE(took, std::chrono::milliseconds(1500));
  EXPECT_LT(took, std::chrono::seconds(12));
  EXPECT_EQ(log_.count("The answer did not arrive whole within its deadline"), 1u);
  EXPECT_EQ(conn.pool()->inUseCount(), 0u);
}

TEST_F(ProtocolClientTest, FailuresReturnTheEntryAndMapToErrorCodes) {
  struct Case {
    const char* name;
    ActionRule rule;
    int rc;
  };
  // Dropping the connection, truncating the answer and delaying it 2.5 s past a 1 s time-out all
  // map to ERR_IO.
  ActionRule drop;
  drop.drop = true;
  ActionRule truncate;
  truncate.truncate = true;
  ActionRule slow;
  slow.delay_ms = 2500;
  const std::vector<Case> cases = {
      {"dropped", drop, ERR_IO}, {"truncated", truncate, ERR_IO}, {"time-out", slow, ERR_IO}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_->setAction("ping", c.rule);
    Connection conn = connection(true);
    PObject answer;
    EXPECT_EQ(ProtocolClient(&stream_, conn).request(ping(), answer, c.name == std::string("time-out") ? 1 : kTimeout),
              c.rc);
    EXPECT_EQ(conn.pool()->inUseCount(), 0u);
    // After each failure the entry comes back marked kNoChannel, so the failed channel is not
    // reused.
    ChannelPoolEntry back = conn.acquireChannel();
    EXPECT_EQ(back.expiry, ChannelPoolEntry::kNoChannel);
    conn.releaseChannel(back);
  }
  // Nobody listens on the port of a stopped server.
  Connection conn = connection(true);
  server_->stop();
  PObject answer;
  EXPECT_EQ(ProtocolClient(&stream_, conn).request(ping(), answer, kTimeout), ERR_IO);
  EXPECT_GE(log_.count("Failed to establish a new channel (-2), trying to find a new connection."), 1u);
}

// A channel kept from an earlier answer may have been closed meanwhile, by the server or by a
// middlebox that forgets idle connections. A request that fails on it before any byte of its
// answer goes once more on a new channel, and only once; one whose answer had begun, or that
// waited out its deadline (the server may be acting on it), or that failed on a new channel
// stays failed.
TEST_F(ProtocolClientTest, AKeptChannelThatFailsBeforeTheAnswerIsTriedOnceMoreOnANewOne) {
  struct Case {
    const char* name;
    bool kept;                      // a first request leaves its channel in the pool
    bool server_gone;               // the server closes every connection, then listens again
    std::optional<ActionRule> rule;  // the second request's
    int timeout;
    int rc;
    size_t sent;  // times the server heard the second request
  };
  ActionRule drop;
  drop.drop = true;
  // times = 1 drops only the first ping; the retry on the new channel is then answered.
  ActionRule drop_once = drop;
  drop_once.times = 1;
  ActionRule truncate;
  truncate.truncate = true;
  ActionRule slow;
  slow.delay_ms = 2500;
  // sent counts pings the second server heard. A retry makes it 2. A failure after the answer
  // began, after the deadline, or on a fresh channel leaves it at 1, and a second drop ends the
  // request after that single retry.
  const std::vector<Case> cases = {
      {"closed by the server meanwhile", true, true, std::nullopt, kTimeout, ERR_OK, 1},
      {"dropped once before the answer", true, false, drop_once, kTimeout, ERR_OK, 2},
      {"dropped every time", true, false, drop, kTimeout, ERR_IO, 2},
      {"answer begun", true, false, truncate, kTimeout, ERR_IO, 1},
      {"deadline passed", true, false, slow, 1, ERR_IO, 1},
      {"dropped on a new channel", false, false, drop, kTimeout, ERR_IO, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TestServer> server = conn_test::startServer(Certificates::get().server);
    ASSERT_NE(server, nullptr);
    // alive 30 on the first request keeps its channel in the pool for the second.
    server->setAction("first", aliveRule(PObject(30)));
    Connection conn(settingsFor(server->port()), ProxySetting(), TunnelSetting(), true, 10);
    PObject answer;
    if (c.kept) {
      PObject first;
      first["action"] = "first";
      ASSERT_EQ(ProtocolClient(&stream_, conn).request(first, answer, kTimeout), ERR_OK);
    }
    if (c.server_gone) {
      TestServer::Options options;
      options.port = server->port();
      options.cert_file = Certificates::get().server.cert;
      options.key_file = Certificates::get().server.key;
      server->stop();
      // The new server reuses the port and certificates, so the Connection's settings still reach
      // it, while the kept channel points to a closed socket; its records start empty, hence sent
      // 1.
      server = std::make_unique<TestServer>(options);
      ASSERT_EQ(server->start(), 0) << server->lastError();
    }
    if (c.rule) server->setAction("ping", *c.rule);
    EXPECT_EQ(ProtocolClient(&stream_, conn).request(ping(), answer, c.timeout), c.rc);
    size_t pings = 0;
    for (const RequestRecord& record : server->requests()) pings += record.action == "ping" ? 1 : 0;
    EXPECT_EQ(pings, c.sent);
    EXPECT_EQ(conn.pool()->inUseCount(), 0u);
  }
}

TEST_F(ProtocolClientTest, ConnectionWithoutPoolFailsWithSys) {
  PObject answer;
  // A default-built Connection has no pool: the request fails with ERR_SYS and logs -3 and one
  // INFO line.
  EXPECT_EQ(ProtocolClient(&stream_, Connection()).request(ping(), answer, kTimeout), ERR_SYS);
  EXPECT_EQ(log_.count("[INFO] protocol_client.cpp"), 1u);
  EXPECT_EQ(log_.count("Failed to establish a new channel (-3), trying to find a new connection."), 1u);
}

TEST_F(ProtocolClientTest, RefusedEncryptionFailsTheRequest) {
  ActionRule refuse;
  PObject error;
  error["code"] = 1;
  refuse.error = error;
  // The server answers encrypt_channel with an error map, so no TLS channel is formed.
  server_->setAction("encrypt_channel", refuse);
  Connection conn = connection(true);
  PObject answer;
  // The refusal maps to ERR_INT, its reason is logged as received, and the ping is never sent.
  EXPECT_EQ(ProtocolClient(&stream_, conn).request(ping(), answer, kTimeout), ERR_INT);
  EXPECT_EQ(log_.count("Fail to request channel. (reason: {\"code\": 1})"), 1u) << log_.text();
  EXPECT_EQ(log_.count("Failed to connect via the new channel."), 1u);
  for (const RequestRecord& record : server_->requests()) EXPECT_NE(record.action, "ping");
}

TEST_F(ProtocolClientTest, PinnedServerIsAcceptedAndAnotherCertificateRefused) {
  // The pin is the signature of the main server's certificate; the other server presents a
  // different one.
  const std::string pin = tls_test::signatureOf(Certificates::get().server.cert);
  const std::string other_signature = tls_test::signatureOf(Certificates::get().other.cert);
  ASSERT_FALSE(pin.empty());
  auto other = conn_test::startServer(Certificates::get().other);
  ASSERT_NE(other, nullptr);

  struct Case {
    const char* name;
    TestServer* server;
    std::string pin;
    int rc;
    std::string seen;
  };
  // With a matching pin, the request succeeds and peerSignature reports the pin. With a mismatched
  // pin, it fails with ERR_SSL_CHANGE and reports nothing. With no pin, any certificate is
  // accepted and its signature is reported.
  const std::vector<Case> cases = {
      {"pinned server", server_.get(), pin, ERR_OK, pin},
      {"another certificate", other.get(), pin, ERR_SSL_CHANGE, ""},
      {"nothing pinned yet", other.get(), "", ERR_OK, other_signature},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The other server serves two cases, so its records are cleared for back() to reflect the
    // current case only.
    c.server->clearRequests();
    Connection conn(settingsFor(c.server->port()), ProxySetting(), TunnelSetting(), true, 1, c.pin);
    ProtocolClient client(&stream_, conn);
    PObject answer;
    EXPECT_EQ(client.request(ping(), answer, kTimeout), c.rc);
    EXPECT_EQ(client.peerSignature(), c.seen);
    // The ping reaches the server exactly when the request succeeds.
    const bool reached = !c.server->requests().empty() && c.server->requests().back().action == "ping";
    EXPECT_EQ(reached, c.rc == ERR_OK);
  }
}

TEST_F(ProtocolClientTest, SecretsAreMaskedInTheLogButSent) {
  Connection conn = connection(true);
  PObject request = ping();
  // Secrets both at the top level and inside a nested map must be masked in the log.
  request["password"] = "s3cret-pw";
  request["nested"]["token"] = "t0ken-value";
  PObject answer;
  ASSERT_EQ(ProtocolClient(&stream_, conn).request(request, answer, kTimeout), ERR_OK);
  const std::string text = log_.text();
  EXPECT_EQ(text.find("s3cret-pw"), std::string::npos);
  EXPECT_EQ(text.find("t0ken-value"), std::string::npos);
  EXPECT_NE(text.find("\"password\": \"********\""), std::string::npos) << text;
  // The server still receives the real value, and the caller's request still holds it after the
  // call.
  EXPECT_EQ(server_->requests().back().request["password"].asString(), "s3cret-pw");
  EXPECT_EQ(request["password"].asString(), "s3cret-pw");
}

TEST_F(ProtocolClientTest, HeldEntryCarriesManyMessages) {
  server_->setAction("ping", aliveRule(PObject(30)));
  Connection conn = connection(true, "", 1);
  ProtocolClient client(&stream_, conn);
  // Holds an entry directly instead of going through request(), so several exchanges share one
  // channel.
  ChannelPoolEntry entry = conn.acquireChannel();
  ASSERT_EQ(client.establishChannel(entry), ERR_OK);
  // A channel set up here is marked kJustOpened.
  EXPECT_EQ(entry.expiry, ChannelPoolEntry::kJustOpened);
  int sent = 0;
  for (; sent < 3; ++sent) {
    PObject answer;
    if (client.sendRequest(entry, ping(), kTimeout) != ERR_OK) break;
    if (client.recvResponse(entry, answer, kTimeout) != ERR_OK) break;
  }
  EXPECT_EQ(sent, 3);
  // Marking the entry kNoChannel and closing the channel before release keeps the pool from
  // handing it out again.
  entry.expiry = ChannelPoolEntry::kNoChannel;
  entry.channel().Close();
  conn.releaseChannel(entry);
  EXPECT_EQ(server_->acceptCount(), 1u);

  ChannelPoolEntry none;
  // An entry with no channel fails to send with ERR_IO.
  EXPECT_EQ(client.sendRequest(none, ping(), kTimeout), ERR_IO);
}

TEST(ProtocolClientMapping, StreamResultsMapToErrorCodes) {
  PStream stream;
  int flag = 0;
  // Only the first flag pointer is set; once it holds 1, every stream result maps to ERR_INT.
  ProtocolClient client(&stream, Connection(), &flag, nullptr);
  const std::vector<std::pair<int, int>> cases = {
      {PStream::ERR_FBIG, ERR_FILE_TOO_BIG}, {PStream::ERR_INPUT, ERR_SYS},       {PStream::ERR_STREAM, ERR_SYS},
      {PStream::ERR_SYS, ERR_SYS},          {PStream::ERR_DISKFULL, ERR_LOCAL_DISKFULL},
      {PStream::ERR_TIMEOUT, ERR_IO},       {PStream::ERR_IO, ERR_IO},
      // Failures the table does not know stay failures.
      {-8, ERR_SYS},                        {-1000, ERR_SYS},
  };
  for (const auto& [stream_result, code] : cases) {
    SCOPED_TRACE(stream_result);
    EXPECT_EQ(client.mapError(stream_result), code);
  }
  kov::setAbortFlag(&flag, 1);
  for (const auto& c : cases) EXPECT_EQ(client.mapError(c.first), ERR_INT);
}

TEST(ProtocolClientIdentity, OnlyNonEmptyFieldsAreWritten) {
  // A non-map value is replaced by a map. An empty identity adds only _agent.version, with no
  // token, cb_id or uuid.
  PObject bare("not a map");
  ProtocolClient::addAgentInfo(AgentIdentity(), bare);
  ASSERT_TRUE(bare.isMap());
  EXPECT_EQ(bare.getMembers(), std::vector<std::string>{"_agent"});
  EXPECT_EQ(bare["_agent"].getMembers(), std::vector<std::string>{"version"});

  PObject full;
  full["action"] = "x";
  // A full identity puts device_uuid under _agent and token and cb_id at the top level, and keeps
  // the members already present.
  ProtocolClient::addAgentInfo(AgentIdentity{"tok", "uuid-1", "cb-1"}, full);
  EXPECT_EQ(full["_agent"]["device_uuid"].asString(), "uuid-1");
  EXPECT_EQ(full["token"].asString(), "tok");
  EXPECT_EQ(full["cb_id"].asString(), "cb-1");
  EXPECT_EQ(full["action"].asString(), "x");
}

}  // namespace
