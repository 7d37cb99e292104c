/*
 * Exercises the handler that tests the held connection. With nothing held, the handler fails. When
 * the held address answers, the stored connection stays as it is. When the held address is dead
 * but the server name still reaches the server, the handler stores and holds the named address.
 * When nothing answers, both connections are kept. The stored connection in SystemDB and the held
 * one in ConnectionHolder are told apart by user name and port. The server's request log and the
 * agent's log lines show what the handler sent and what it decided.
 */
#include "warden/events/test_connection_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/warden/queries/query_fixture.h"
#include "tests/warden/support/loopback_ports.h"
#include "warden/connection/connection.h"
#include "warden/connection/connection_holder.h"
#include "warden/connection/server_requester.h"
#include "warden/db/system_db.h"

namespace {

using warden_test::closedPort;

class TestConnectionHandlerTest : public query_test::QueryTest {
 protected:
  // Each run uses a fresh handler and an empty event; the cases read 0 as handled and -1 as
  // failed.
  int run() {
    TestConnectionHandler handler;
    handler.setWorkerId(3);
    return handler.handle(Event());
  }

  // The stored connection, told apart from the held one by its user name.
  void storeConnection(const std::string& server_ip) {
    ConnectionSetting stored;
    stored.server_name = "127.0.0.1:" + std::to_string(port());
    stored.server_ip = server_ip;
    stored.server_port = port();
    stored.username = "stored-user";
    // addConnection returns 0 when the row is written.
    ASSERT_EQ(0, SystemDB::instance().addConnection(stored, ProxySetting()));
  }

  static ConnectionSetting storedConnection() {
    ConnectionSetting stored;
    ProxySetting proxy;
    EXPECT_EQ(0, SystemDB::instance().getConnection(&stored, &proxy));
    return stored;
  }

  static Connection heldConnection() {
    Connection held;
    // copyEncrypted returns false when the holder has no connection.
    EXPECT_TRUE(ConnectionHolder::getInstance().copyEncrypted(held));
    return held;
  }
};

TEST_F(TestConnectionHandlerTest, NoConnectionHeld) {
  EXPECT_EQ(-1, run());
  EXPECT_EQ(1, countLogLines("Failed to get connection information"));
}

TEST_F(TestConnectionHandlerTest, SameAddressWritesNothing) {
  storeConnection("127.0.0.1");
  connectTo("127.0.0.1:" + std::to_string(port()), "127.0.0.1", port(), "held-user");
  ASSERT_EQ(0, run());
  EXPECT_EQ("stored-user", storedConnection().username);
  EXPECT_EQ(0, countLogLines("Update connection with new ip"));
  // The request proves the handler reached the server at the held address.
  EXPECT_FALSE(requestsOf("query_server_info").empty());
}

TEST_F(TestConnectionHandlerTest, NewAddressIsStoredAndUsed) {
  const int dead_port = closedPort();
  ASSERT_GT(dead_port, 0);
  storeConnection("10.255.0.9");
  // The held address no longer answers; the name still leads to the server.
  connectTo("127.0.0.1:" + std::to_string(port()), "10.255.0.9", dead_port, "held-user");
  ASSERT_EQ(0, run());

  const ConnectionSetting stored = storedConnection();
  EXPECT_EQ("127.0.0.1", stored.server_ip);
  EXPECT_EQ(port(), stored.server_port);
  // The held settings replace the stored row whole, user name included.
  EXPECT_EQ("held-user", stored.username);
  const Connection held = heldConnection();
  EXPECT_EQ("127.0.0.1", held.settings().server_ip);
  EXPECT_EQ(port(), held.settings().server_port);
  EXPECT_EQ(serverPin(), held.pinnedSignature()) << "the rebuilt connection still authenticates the server";
  EXPECT_EQ(1, countLogLines("Update connection with new ip: 127.0.0.1"));

  // New requests go to the new address.
  PObject request;
  request["action"] = "get_log";
  PObject response;
  // Default options send through the held connection, so the server logging a get_log request
  // proves the rebuilt connection is in use.
  EXPECT_EQ(0, ServerRequester::request(ServerRequester::Options(), request, response));
  EXPECT_EQ(1u, requestsOf("get_log").size());
}

TEST_F(TestConnectionHandlerTest, NoAnswerKeepsTheConnection) {
  const int dead_port = closedPort();
  ASSERT_GT(dead_port, 0);
  storeConnection("127.0.0.1");
  connectTo("127.0.0.1:" + std::to_string(dead_port), "127.0.0.1", dead_port, "held-user");
  // The handler still returns 0 when no address answers; it only logs the failure.
  EXPECT_EQ(0, run());
  // Lines with the longer "through" text also contain the shorter one, so the difference counts
  // only the plain failure line.
  EXPECT_EQ(1, countLogLines("Failed to test connection") - countLogLines("Failed to test connection through"));
  EXPECT_EQ("stored-user", storedConnection().username);
  EXPECT_EQ(dead_port, heldConnection().settings().server_port);
}

}  // namespace
