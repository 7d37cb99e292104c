// A proxy that accepts the connection and then says nothing: every wait of the client is bounded,
// so each attempt ends after its sixth time-out.

#include <gtest/gtest.h>

#include <chrono>

#include "tests/warden/proxy/support/loopback_server.h"
#include "warden/connection/proxy/proxy_client.h"
#include "warden/connection/proxy/proxy_socket_io.h"

namespace {

TEST(ProxyTimeouts, SilentProxyEndsEveryAttempt) {
  LoopbackServer silent([](int) {});  // accepts, never answers; the connection stays open
  ProxyEndpoint proxy{"127.0.0.1", silent.port()};
  ProxyEndpoint target{"127.0.0.1", 5510};
  ProxyCredentials credentials{"alice", "pw", "", ""};
  auto start = std::chrono::steady_clock::now();
  ProxyClient client(ProxyClient::kAuto, &proxy, &target, &credentials);
  EXPECT_EQ(client.Connect(), -1);
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(kProxyWaitMs * (kProxyMaxTimeouts - 1)));
  EXPECT_EQ(silent.connections(), 4);
}

}  // namespace
