// The fake warden that the GUI's tests talk to, through lantern's own loopback client: like
// warden, it serves every connection on its own, so one client cannot stop it answering others.
#include "tests/lantern/support/fake_warden.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <cerrno>

#include "common/ipc/ipc_listener.h"
#include "common/kov/socket.h"
#include "tests/lantern/support/loopback_fixture.h"

namespace fake_warden_test {
namespace {

constexpr int kConnectSeconds = 10;

using FakeWardenTest = lanterntest::LoopbackFixture;

PObject Request(const char* action) {
  PObject request;
  request["action"] = action;
  return request;
}

// Whether the peer of `socket` has closed it or sent something: false while it holds it open.
bool PeerClosedOrSpoke(kov::socket_type socket) {
  char byte = 0;
  const ssize_t got = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  return !(got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

// A client that connects and sends nothing (a program stopped or killed between its connect and
// its request, a stray connection) used to hold the fake until its read time-out, as long as the
// tests wait for a poll: the polls of the program under test went unanswered meanwhile.
TEST_F(FakeWardenTest, AClientThatSendsNothingKeepsNoOtherWaiting) {
  const kov::socket_type silent =
      kov::Socket::connectIPv4(IPCListener::kLoopbackAddress, warden->port(), kConnectSeconds, nullptr);
  ASSERT_NE(silent, kov::kInvalidSocket);
  QObject requester;
  EXPECT_TRUE(ask(&requester, Request("get_status")).has_value());
  EXPECT_TRUE(ask(&requester, Request("get_status")).has_value());
  EXPECT_EQ(warden->requests().size(), 2u);
  // Answered while the silent client still held its connection, not after the fake gave up on it.
  EXPECT_FALSE(PeerClosedOrSpoke(silent));
  IPCListener::CloseSocket(silent);
}

}  // namespace
}  // namespace fake_warden_test
