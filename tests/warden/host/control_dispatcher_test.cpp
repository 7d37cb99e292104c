#include "platform/service/control_dispatcher.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// What the handler received, and the dispatcher thread the service main signals.
std::mutex g_mutex;
std::condition_variable g_changed;
std::vector<uint32_t> g_controls;
pthread_t g_dispatcher;
std::atomic<bool> g_signals_blocked_in_main{false};

void recordControl(uint32_t control) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_controls.push_back(control);
  g_changed.notify_all();
}

bool waitForControls(size_t n) {
  std::unique_lock<std::mutex> lock(g_mutex);
  return g_changed.wait_for(lock, std::chrono::seconds(10), [&] { return g_controls.size() >= n; });
}

// Sends the three signals, one at a time, to the dispatcher's thread and returns once each
// has been handed on.
void signallingMain(int, char**) {
  sigset_t mask;
  pthread_sigmask(SIG_SETMASK, nullptr, &mask);
  g_signals_blocked_in_main = sigismember(&mask, SIGTERM) == 1 && sigismember(&mask, SIGINT) == 1 &&
                              sigismember(&mask, SIGHUP) == 1;
  size_t expected = 0;
  for (int signo : {SIGHUP, SIGINT, SIGTERM}) {
    pthread_kill(g_dispatcher, signo);
    if (!waitForControls(++expected)) return;
  }
}

TEST(ControlDispatcher, SignalsBecomeControlsOnTheDispatcherThread) {
  g_controls.clear();
  g_dispatcher = pthread_self();
  std::atomic<platform::ServiceControlHandler> handler{&recordControl};
  ASSERT_EQ(0, platform::RunControlDispatcher(&signallingMain, "svc", &handler));
  EXPECT_TRUE(g_signals_blocked_in_main);
  std::lock_guard<std::mutex> lock(g_mutex);
  EXPECT_EQ((std::vector<uint32_t>{platform::kServiceControlInterrogate,
                                   platform::kServiceControlStop, platform::kServiceControlStop}),
            g_controls);
}

std::atomic<int> g_argc{0};
std::string g_argv0;

void namingMain(int argc, char** argv) {
  g_argc = argc;
  g_argv0 = argv[0];
  // Dropped: no handler yet.
  pthread_kill(g_dispatcher, SIGHUP);
}

TEST(ControlDispatcher, MainGetsTheServiceNameAndControlsWithoutHandlerAreDropped) {
  g_dispatcher = pthread_self();
  std::atomic<platform::ServiceControlHandler> handler{nullptr};
  ASSERT_EQ(0, platform::RunControlDispatcher(&namingMain, "Windows Warden", &handler));
  EXPECT_EQ(1, g_argc.load());
  EXPECT_EQ("Windows Warden", g_argv0);
}

}  // namespace
