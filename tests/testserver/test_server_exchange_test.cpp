// Requests and answers over plain connections to the embedded server.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "testserver/core/test_server.h"
#include "tests/testserver/testserver_test_support.h"

using testserver::TestServer;
using testserver_test::action;
using testserver_test::Client;
using testserver_test::rule;

namespace {

// Upper bound for every loop in this file that polls the server's state.
constexpr std::chrono::seconds kServerWait{10};

// The scripted cb_id and build appear in the built-in query_server_info answer. That answer
// carries no alive, so the server closes the connection after sending it.
TEST(TestServerExchange, QueryServerInfoTellsIdentityAndBuild) {
  TestServer server;
  testserver::Script script;
  script.cb_id = "cb-42";
  script.build = "600";
  server.setScript(script);
  ASSERT_EQ(server.start(), 0) << server.lastError();
  ASSERT_NE(server.port(), 0);

  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  const PObject answer = client.call("query_server_info");
  EXPECT_EQ(answer["cb_id"].asString(), "cb-42");
  EXPECT_EQ(answer["server"]["package_version"]["build"].asString(), "600");
  EXPECT_FALSE(answer.hasMember("error"));
  EXPECT_FALSE(answer.hasMember("alive"));
  EXPECT_TRUE(client.closedByServer());
}

// Without a script the build must parse as an integer of at least 571, and cb_id must be
// non-empty.
TEST(TestServerExchange, DefaultBuildIsOneTheAgentAccepts) {
  TestServer server;
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  const PObject answer = client.call("query_server_info");
  EXPECT_GE(std::stoi(answer["server"]["package_version"]["build"].asString()), 571);
  EXPECT_FALSE(answer["cb_id"].asString().empty());
}

// An action with no rule and no handler still gets an answer: an empty map, not an error.
TEST(TestServerExchange, UnscriptedActionAnswersEmptyMap) {
  TestServer server;
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  const PObject answer = client.call("anything_else");
  EXPECT_TRUE(answer.isMap());
  EXPECT_TRUE(answer.asMap().empty());
}

// The answer's members are sent at the top level together with alive. An error answer without
// alive closes the connection. For query_server_info the scripted cb_id replaces the built-in one,
// while the built-in server member is still sent.
TEST(TestServerExchange, ScriptedAnswerErrorAndAliveAreSent) {
  TestServer server;
  server.setAction("heart_beat", rule(R"({"answer": {"server": {"package_version": {"build": "621"}}, "n": 7},
                                          "alive": 30})"));
  server.setAction("auth", rule(R"({"error": {"code": 1004, "reason": "bad password"}})"));
  // The action's own answer members replace the built-in ones.
  server.setAction("query_server_info", rule(R"({"answer": {"cb_id": "other"}})"));
  ASSERT_EQ(server.start(), 0);

  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  PObject answer = client.call("heart_beat");
  EXPECT_EQ(answer["server"]["package_version"]["build"].asString(), "621");
  EXPECT_EQ(answer["n"].asInteger(), 7u);
  EXPECT_EQ(answer["alive"].asInteger(), 30u);

  answer = client.call("auth");
  EXPECT_EQ(answer["error"]["code"].asInteger(), 1004u);
  EXPECT_EQ(answer["error"]["reason"].asString(), "bad password");
  EXPECT_TRUE(client.closedByServer());

  // A new client is needed because the auth error closed the first connection.
  Client second;
  ASSERT_TRUE(second.connect(server.port()));
  answer = second.call("query_server_info");
  EXPECT_EQ(answer["cb_id"].asString(), "other");
  EXPECT_TRUE(answer.hasMember("server"));
}

// Because the default rule gives alive 30 to every action, the three calls share one accepted
// connection: 1 accept and 3 requests.
TEST(TestServerExchange, AliveKeepsTheConnectionForReuse) {
  TestServer server;
  server.setScript([] {
    testserver::Script script;
    script.default_rule = rule(R"({"alive": 30})");
    return script;
  }());
  ASSERT_EQ(server.start(), 0);

  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(client.call("heart_beat")["alive"].asInteger(), 30u);
  EXPECT_EQ(server.acceptCount(), 1u);
  EXPECT_EQ(server.requestCount(), 3u);
}

// Only an integer "alive" that is not 0 in its low 32 bits keeps a connection.
TEST(TestServerExchange, AnswersWithoutUsableAliveClose) {
  // 4294967296 is 2^32, so its low 32 bits are all zero; "30" fails because it is a string, not an
  // integer.
  const char* cases[] = {R"({})", R"({"alive": 0})", R"({"alive": "30"})", R"({"alive": 4294967296})"};
  for (const char* json : cases) {
    SCOPED_TRACE(json);
    TestServer server;
    server.setAction("ping", rule(json));
    ASSERT_EQ(server.start(), 0);
    Client client;
    ASSERT_TRUE(client.connect(server.port()));
    EXPECT_TRUE(client.call("ping").isMap());
    EXPECT_TRUE(client.closedByServer());
  }
}

// Waits until the server serves no connection: false after kServerWait.
bool waitUntilIdle(const TestServer& server) {
  const auto deadline = std::chrono::steady_clock::now() + kServerWait;
  // Polls every 20 ms; activeConnections counts the connections the server is still serving.
  while (server.activeConnections() != 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// alive 1 keeps the connection open for about a second after the answer. The clock starts before
// the ping, so the elapsed time checked after idle must be at least one second.
TEST(TestServerExchange, AliveConnectionClosesWhenUnusedPastItsTime) {
  TestServer server;
  server.setAction("ping", rule(R"({"alive": 1})"));
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(client.call("ping")["alive"].asInteger(), 1u);
  ASSERT_TRUE(waitUntilIdle(server));
  EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
  EXPECT_TRUE(client.closedByServer());
}

TEST(TestServerExchange, SilentConnectionClosesAfterTheIdleTime) {
  TestServer::Options options;
  options.idle_timeout_seconds = 1;
  TestServer server(options);
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  const auto deadline = std::chrono::steady_clock::now() + kServerWait;
  // Waits for the accept first. Otherwise waitUntilIdle could see zero connections before the
  // server had accepted this one and pass without testing the idle close.
  while (server.acceptCount() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(server.acceptCount(), 1u);
  ASSERT_TRUE(waitUntilIdle(server));
  EXPECT_TRUE(client.closedByServer());
}

// Uses send and receive separately so that each keep_alive map can be read as its own message.
// Each map has only the member type, and the three maps come before the real answer.
TEST(TestServerExchange, KeepAliveMapsComeBeforeTheAnswer) {
  TestServer server;
  server.setAction("long_poll", rule(R"({"keep_alive": 3, "keep_alive_interval_ms": 10, "answer": {"has_event": 1}})"));
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  PObject message;
  ASSERT_EQ(client.send(action("long_poll")), 0);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(client.receive(message), 0);
    EXPECT_EQ(message["type"].asString(), "keep_alive");
    EXPECT_EQ(message.asMap().size(), 1u);
  }
  ASSERT_EQ(client.receive(message), 0);
  EXPECT_EQ(message["has_event"].asInteger(), 1u);
}

// delay_ms 300 means the answer cannot arrive sooner than 300 ms after the request was sent.
TEST(TestServerExchange, DelayHoldsTheAnswerBack) {
  TestServer server;
  server.setAction("slow", rule(R"({"delay_ms": 300})"));
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_TRUE(client.call("slow").isMap());
  EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(300));
}

// A held request is answered only when its own action is released; releasing other_action leaves
// it waiting. After the answer the held count is back to 0.
TEST(TestServerExchange, HeldRequestIsAnsweredOnRelease) {
  TestServer server;
  server.setAction("long_poll", rule(R"({"hold": true, "answer": {"has_event": 1}})"));
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  ASSERT_EQ(client.send(action("long_poll")), 0);
  // Waiting until the server actually holds the request keeps the releases from running before the
  // request is held.
  ASSERT_TRUE(server.waitForHeld(1, kServerWait));
  server.release("other_action");
  server.release("long_poll");
  PObject answer;
  ASSERT_EQ(client.receive(answer), 0);
  EXPECT_EQ(answer["has_event"].asInteger(), 1u);
  EXPECT_EQ(server.heldCount(), 0u);
}

// The client is destroyed at the end of the block, which closes its connection. The server then
// has to drop the held request by itself, checked here for up to kServerWait.
TEST(TestServerExchange, HeldRequestEndsWhenThePeerGoes) {
  TestServer server;
  server.setAction("long_poll", rule(R"({"hold": true})"));
  ASSERT_EQ(server.start(), 0);
  {
    Client client;
    ASSERT_TRUE(client.connect(server.port()));
    ASSERT_EQ(client.send(action("long_poll")), 0);
    ASSERT_TRUE(server.waitForHeld(1, kServerWait));
  }
  const auto deadline = std::chrono::steady_clock::now() + kServerWait;
  while (server.heldCount() != 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(server.heldCount(), 0u);
}

// stop closes both the held connection and the idle one and leaves no active connection. A later
// start fails, so a stopped server cannot be started again.
TEST(TestServerExchange, StopEndsHeldAndIdleConnections) {
  TestServer server;
  server.setAction("long_poll", rule(R"({"hold": true})"));
  ASSERT_EQ(server.start(), 0);
  Client held;
  Client idle;
  ASSERT_TRUE(held.connect(server.port()));
  ASSERT_TRUE(idle.connect(server.port()));
  ASSERT_EQ(held.send(action("long_poll")), 0);
  ASSERT_TRUE(server.waitForHeld(1, kServerWait));
  server.stop();
  EXPECT_TRUE(held.closedByServer());
  EXPECT_TRUE(idle.closedByServer());
  EXPECT_EQ(server.activeConnections(), 0u);
  EXPECT_NE(server.start(), 0);
}

// drop closes the connection without any answer, even though the rule also sets alive. The request
// still counts as received.
TEST(TestServerExchange, DropClosesWithoutAnswer) {
  TestServer server;
  server.setAction("heart_beat", rule(R"({"drop": true, "alive": 30})"));
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  PObject answer;
  EXPECT_NE(client.request(action("heart_beat"), answer), 0);
  EXPECT_EQ(server.requestCount(), 1u);
}

// truncate sends only part of the answer, so the client cannot decode a whole message and the
// request fails.
TEST(TestServerExchange, TruncatedAnswerStopsHalfWay) {
  TestServer server;
  server.setAction("get_task", rule(R"({"truncate": true, "answer": {"task_list": [{"id": 1}, {"id": 2}]}})"));
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  PObject answer;
  EXPECT_NE(client.request(action("get_task"), answer), 0);
}

// The padding is sent in a "pad" array of buffers next to the answer's own members. Each buffer
// holds at most kPadPieceBytes, and together they hold exactly pad_bytes.
TEST(TestServerExchange, APaddedAnswerCarriesBuffersThatHoldItsBytes) {
  constexpr uint32_t kPadBytes = (5u << 19) + 1;  // two whole pieces of 1 MiB and a part
  TestServer server;
  server.setAction("get_task", rule(R"({"pad_bytes": )" + std::to_string(kPadBytes) + R"(, "answer": {"x": 1}})"));
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  const PObject answer = client.call("get_task");
  EXPECT_EQ(answer["x"].asInteger(), 1u);
  const PObject& pad = answer["pad"];
  ASSERT_TRUE(pad.isArray());
  ASSERT_EQ(pad.asArray().size(), 3u);
  uint64_t total = 0;
  for (const PObject& piece : pad.asArray()) {
    EXPECT_LE(piece.asBuffer().data_length, testserver::Script::kPadPieceBytes);
    total += piece.asBuffer().data_length;
  }
  EXPECT_EQ(total, kPadBytes);
}

// The action rule sets only error. alive and answer come from the default rule and are laid under
// it field by field.
TEST(TestServerExchange, RulesLayOverTheDefaultFieldByField) {
  TestServer server;
  testserver::Script script;
  script.default_rule = rule(R"({"alive": 30, "answer": {"from": "default"}})");
  script.actions["scripted_only"] = rule(R"({"error": {"code": 5}})");
  server.setScript(script);
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  const PObject answer = client.call("scripted_only");
  EXPECT_EQ(answer["error"]["code"].asInteger(), 5u);
  EXPECT_EQ(answer["alive"].asInteger(), 30u);
  EXPECT_EQ(answer["from"].asString(), "default");
  // Changed while running: the next request sees it.
  server.clearAction("scripted_only");
  // The same connection is used after clearAction; acceptCount 1 shows that the default rule's
  // alive kept it open.
  EXPECT_FALSE(client.call("scripted_only").hasMember("error"));
  EXPECT_EQ(server.acceptCount(), 1u);
}

// A handler reads ctx.request and fills ctx.answer. kAnswer sends the answer, and the first
// connection has id 1. kClose ends the connection without an answer, so that request fails.
TEST(TestServerExchange, HandlerCanBeAddedForNewActions) {
  TestServer server;
  server.addHandler("echo", [](testserver::ActionContext& ctx) {
    ctx.answer["echo"] = ctx.request["value"];
    ctx.answer["connection"] = static_cast<unsigned long long>(ctx.connection_id);
    return testserver::HandlerResult::kAnswer;
  });
  server.addHandler("refuse", [](testserver::ActionContext&) { return testserver::HandlerResult::kClose; });
  ASSERT_EQ(server.start(), 0);
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  PObject message = action("echo");
  message["value"] = "hello";
  PObject answer;
  ASSERT_EQ(client.request(message, answer), 0);
  EXPECT_EQ(answer["echo"].asString(), "hello");
  EXPECT_EQ(answer["connection"].asInteger(), 1u);

  Client refused;
  ASSERT_TRUE(refused.connect(server.port()));
  EXPECT_NE(refused.request(action("refuse"), answer), 0);
}

// With max_connections 1, the second connection is closed without an answer, while the first one,
// kept open by alive, still works afterwards.
TEST(TestServerExchange, ConnectionsOverTheLimitAreClosed) {
  TestServer::Options options;
  options.max_connections = 1;
  TestServer server(options);
  server.setAction("ping", rule(R"({"alive": 30})"));
  ASSERT_EQ(server.start(), 0);
  Client first;
  ASSERT_TRUE(first.connect(server.port()));
  EXPECT_EQ(first.call("ping")["alive"].asInteger(), 30u);
  Client second;
  ASSERT_TRUE(second.connect(server.port()));
  PObject answer;
  EXPECT_NE(second.request(action("ping"), answer), 0);
  EXPECT_EQ(first.call("ping")["alive"].asInteger(), 30u);
}

// Writes 64 bytes of 0xff straight to the channel, bypassing message encoding. The server must
// close only that connection, and a new client must still be served.
TEST(TestServerExchange, GarbageOnTheWireEndsOnlyThatConnection) {
  TestServer server;
  ASSERT_EQ(server.start(), 0);
  Client bad;
  ASSERT_TRUE(bad.connect(server.port()));
  const std::string junk(64, '\xff');
  ASSERT_EQ(bad.channel.Write(junk.data(), junk.size()), 0);
  ASSERT_EQ(bad.channel.FlushWrite(0), 0);
  EXPECT_TRUE(bad.closedByServer());

  Client good;
  ASSERT_TRUE(good.connect(server.port()));
  EXPECT_TRUE(good.call("query_server_info").hasMember("cb_id"));
}

// Binding the port of a server that is still running fails, and lastError must say why.
TEST(TestServerExchange, StartFailsOnAPortInUse) {
  TestServer first;
  ASSERT_EQ(first.start(), 0);
  TestServer::Options options;
  options.port = first.port();
  TestServer second(options);
  EXPECT_NE(second.start(), 0);
  EXPECT_FALSE(second.lastError().empty());
}

}  // namespace
