#include "platform/service/control_dispatcher.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "default_controls.h"
#include "platform/service/process_runner.h"

namespace {

using host_test::DefaultControlsAfter;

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
  const DefaultControlsAfter restore;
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
  const DefaultControlsAfter restore;
  g_dispatcher = pthread_self();
  std::atomic<platform::ServiceControlHandler> handler{nullptr};
  ASSERT_EQ(0, platform::RunControlDispatcher(&namingMain, "Windows Warden", &handler));
  EXPECT_EQ(1, g_argc.load());
  EXPECT_EQ("Windows Warden", g_argv0);
}

// Whether a program started now through the platform's runner ends by a SIGTERM it sends itself,
// that is, whether it begins with SIGTERM neither blocked nor ignored.
bool programTakesSigterm() {
  int status = 0;
  return platform::RunProgram({"/bin/sh", "-c", "kill -TERM $$; exit 3"}, nullptr, &status) == 0 && status == -1;
}

int g_spawned_status = 0;  // written by the service main, read after it was joined

// A program the service starts ends by its own SIGTERM, whatever the service's threads block.
void spawningMain(int, char**) {
  platform::RunProgram({"/bin/sh", "-c", "kill -TERM $$; exit 3"}, nullptr, &g_spawned_status);
}

TEST(ControlDispatcher, ProcessesStartedDuringAndAfterItBeginWithACleanMask) {
  const DefaultControlsAfter restore;
  std::atomic<platform::ServiceControlHandler> handler{nullptr};
  ASSERT_EQ(0, platform::RunControlDispatcher(&spawningMain, "svc", &handler));
  EXPECT_EQ(-1, g_spawned_status);  // ended by the signal, not by its exit
  sigset_t mask;
  pthread_sigmask(SIG_SETMASK, nullptr, &mask);
  EXPECT_EQ(0, sigismember(&mask, SIGTERM));
  EXPECT_EQ(0, sigismember(&mask, SIGINT));
  EXPECT_EQ(0, sigismember(&mask, SIGHUP));
  EXPECT_TRUE(programTakesSigterm());
}

// The exit statuses of a process that ran the dispatcher and then wound down.
constexpr int kWoundDown = 0;
constexpr int kDispatcherFailed = 10;
constexpr int kProgramKeptTheStop = 11;

void returningMain(int, char**) {}

// A stop that comes once the service main is over, while the process winds down, neither ends it
// by the signal's default action nor reaches the programs it starts afterwards. Run in a process
// of its own, whose exit shows which.
TEST(ControlDispatcher, ALateStopCannotCutTheWindDownShort) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::atomic<platform::ServiceControlHandler> handler{nullptr};
    if (platform::RunControlDispatcher(&returningMain, "svc", &handler) != 0) ::_exit(kDispatcherFailed);
    for (int signo : {SIGTERM, SIGINT, SIGHUP}) ::kill(::getpid(), signo);
    if (!programTakesSigterm()) ::_exit(kProgramKeptTheStop);
    ::_exit(kWoundDown);
  }
  int status = 0;
  ASSERT_EQ(child, ::waitpid(child, &status, 0));
  EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(kWoundDown, WEXITSTATUS(status));
}

}  // namespace
