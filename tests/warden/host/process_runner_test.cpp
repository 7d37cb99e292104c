// What the spawner tells of the processes it starts: a child ended by a signal names it (left
// unreaped for whoever waits next), any other end or a running child says nothing; and the
// environment handed on drops exactly the variables named.
#include "platform/service/process_runner.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// Waits, without reaping, until the child has ended; false after the bound.
bool endedUnreaped(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    siginfo_t info = {};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(ChildKilledBy, NamesTheSignalThatEndedAChildAndNothingElse) {
  struct Case {
    const char* what;
    int signal;     // sent to the child; 0 for none
    int exit_code;  // the child's own exit when no signal is sent
    const char* said;
  };
  const Case cases[] = {
      {"killed", SIGKILL, 0, "killed by signal 9 (Killed)"},
      {"terminated", SIGTERM, 0, "killed by signal 15 (Terminated)"},
      {"exited", 0, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (c.signal != 0) ::pause();
      ::_exit(c.exit_code);
    }
    EXPECT_EQ("", platform::ChildKilledBy(c.signal != 0 ? child : -1));
    if (c.signal != 0) ::kill(child, c.signal);
    ASSERT_TRUE(endedUnreaped(child));
    EXPECT_EQ(c.said, platform::ChildKilledBy(child));
    EXPECT_EQ(c.said, platform::ChildKilledBy(child)) << "the child was reaped by the look";
    ASSERT_EQ(child, ::waitpid(child, nullptr, 0));
    EXPECT_EQ("", platform::ChildKilledBy(child)) << "once reaped";
  }
  EXPECT_EQ("", platform::ChildKilledBy(1)) << "no child of this process";
}

TEST(EnvironmentWithout, DropsExactlyTheNamedVariables) {
  ::setenv("HARBRIX_DROP_ME", "1", 1);
  ::setenv("HARBRIX_DROP_ME_NOT", "2", 1);
  const std::vector<std::string> env = platform::EnvironmentWithout({"HARBRIX_DROP_ME", "HARBRIX_NOT_SET"});
  const auto has = [&env](const std::string& entry) { return std::find(env.begin(), env.end(), entry) != env.end(); };
  EXPECT_FALSE(has("HARBRIX_DROP_ME=1"));
  EXPECT_TRUE(has("HARBRIX_DROP_ME_NOT=2"));
  EXPECT_EQ(env.size() + 1, platform::EnvironmentWithout({}).size());
  ::unsetenv("HARBRIX_DROP_ME");
  ::unsetenv("HARBRIX_DROP_ME_NOT");
}

}  // namespace
