#include "warden/service/loopback_listener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "tests/warden/support/loopback_ports.h"

namespace {

// Services starting side by side search from the same first port. Two sockets may both bind a
// free port when neither listens yet, and then only one of them can listen: the other must go on
// to the next port instead of failing the start.
TEST(LoopbackListener, ListenersStartedTogetherEachGetAPortOfTheirOwn) {
  constexpr int kListeners = 8;
  constexpr int kRounds = 150;
  for (int round = 0; round < kRounds; ++round) {
    const int first = warden_test::freePortPair();
    ASSERT_GT(first, 0);
    std::atomic<int> ready{0};
    std::vector<int> sockets(kListeners, -1);
    std::vector<int> ports(kListeners, first);
    std::vector<std::thread> threads;
    for (int i = 0; i < kListeners; ++i) {
      threads.emplace_back([&, i] {
        ++ready;
        while (ready.load() < kListeners) {
        }
        sockets[i] = WS::createListenSocket(ports[i]);
      });
    }
    for (auto& t : threads) t.join();
    std::set<int> distinct;
    for (int i = 0; i < kListeners; ++i) {
      EXPECT_GE(sockets[i], 0) << "round " << round << ", listener " << i;
      distinct.insert(ports[i]);
      if (sockets[i] >= 0) ::close(sockets[i]);
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kListeners)) << "round " << round;
    if (HasFailure()) return;
  }
}

}  // namespace
