// Who a process is, beyond its id, and the look at whether a process has ended, against real
// child processes of the test.

#include "platform/service/process_identity.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/service/process_runner.h"

namespace {

using platform::ProcessIdentity;

constexpr int kNoTrace = 2;

// A child that waits until its pipe closes, then exits; reaped at the end unless reaped before.
class Child {
 public:
  Child() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[1]);
      char byte;
      while (::read(fds[0], &byte, 1) < 0) {
      }
      ::_exit(0);
    }
    ::close(fds[0]);
    release_ = fds[1];
  }
  ~Child() {
    end();
    reap();
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  // Lets it exit and waits until it is a zombie, not yet reaped.
  void end() {
    if (release_ >= 0) ::close(release_);
    release_ = -1;
    siginfo_t info;
    if (pid_ > 0) ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT);
  }
  // The status it ended with.
  int reap() {
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
};

TEST(ProcessIdentity, AProcessIsKnownByItsIdStartAndBoot) {
  Child child;
  ProcessIdentity identity;
  ASSERT_EQ(0, platform::ReadProcessIdentity(child.pid(), &identity));
  EXPECT_EQ(child.pid(), identity.pid);
  ProcessIdentity own;
  ASSERT_EQ(0, platform::ReadOwnIdentity(&own));
  EXPECT_EQ(::getpid(), own.pid);
  EXPECT_EQ(own.boot_id, identity.boot_id);
  EXPECT_LE(own.start_time, identity.start_time);
  EXPECT_TRUE(platform::IsRunning(identity));

  // Another process at the id, one of another boot, or an identity with a part missing.
  ProcessIdentity later = identity;
  ++later.start_time;
  ProcessIdentity other_boot = identity;
  other_boot.boot_id = "00000000-0000-0000-0000-000000000000";
  ProcessIdentity id_alone;
  id_alone.pid = identity.pid;
  for (const ProcessIdentity& other : {later, other_boot, id_alone}) {
    EXPECT_FALSE(platform::IsRunning(other)) << other.start_time << " " << other.boot_id;
    EXPECT_EQ(-ESRCH, platform::SignalIfRunning(other, SIGTERM));
  }

  child.end();  // a zombie has ended
  EXPECT_EQ(-ESRCH, platform::ReadProcessIdentity(child.pid(), &identity));
  EXPECT_FALSE(platform::IsRunning(identity));
  EXPECT_EQ(-ESRCH, platform::SignalIfRunning(identity, SIGTERM));
  EXPECT_EQ(0, child.reap()) << "no signal reached it";
  EXPECT_FALSE(platform::IsRunning(identity));
}

TEST(ProcessIdentity, TheProvenProcessGetsTheSignal) {
  Child child;
  ProcessIdentity identity;
  ASSERT_EQ(0, platform::ReadProcessIdentity(child.pid(), &identity));
  ASSERT_EQ(0, platform::SignalIfRunning(identity, SIGTERM));
  const int status = child.reap();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
}

// ProcessAlive runs in a traced child, and the zombie is reaped as that child enters its first
// open after its kill(): a reaped zombie's /proc file is gone while /proc itself answers.
TEST(ProcessAlive, AZombieReapedWhileItIsLookedAtHasEnded) {
  Child zombie;
  zombie.end();
  const pid_t looker = ::fork();
  ASSERT_GE(looker, 0);
  if (looker == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kNoTrace);
    ::raise(SIGSTOP);
    ::_exit(platform::ProcessAlive(zombie.pid()) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(looker, ::waitpid(looker, &status, 0));
  if (WIFEXITED(status)) {
    ASSERT_EQ(kNoTrace, WEXITSTATUS(status));
    GTEST_SKIP() << "processes may not be traced here";
  }
  ASSERT_EQ(0, ::ptrace(PTRACE_SETOPTIONS, looker, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
  bool seen_kill = false;
  bool reaped = false;
  int deliver = 0;
  for (;;) {
    ASSERT_EQ(0, ::ptrace(PTRACE_SYSCALL, looker, nullptr, deliver));
    ASSERT_EQ(looker, ::waitpid(looker, &status, 0));
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
    deliver = 0;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      if (WSTOPSIG(status) != SIGSTOP) deliver = WSTOPSIG(status);
      continue;
    }
    __ptrace_syscall_info info;
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, looker, sizeof(info), &info) <= 0 ||
        info.op != PTRACE_SYSCALL_INFO_ENTRY) {
      continue;
    }
    if (info.entry.nr == SYS_kill && static_cast<pid_t>(info.entry.args[0]) == zombie.pid()) seen_kill = true;
    if (seen_kill && !reaped && info.entry.nr == SYS_openat) {
      zombie.reap();
      reaped = true;
    }
  }
  EXPECT_TRUE(reaped) << "ProcessAlive never opened a file after its kill()";
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(0, WEXITSTATUS(status)) << "the reaped zombie was taken for a live process";
}

}  // namespace
