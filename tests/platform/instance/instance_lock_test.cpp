/*
 * Checks the single-instance lock from outside in three ways: two locks of one name in this
 * process, a probe program run as a child that holds the lock or is killed while holding it, and
 * the same probe copied for another user and run as that user. Each test takes a fresh name from
 * UniqueName so runs do not collide. Probe talks to the child over pipes: the child prints one
 * status line and, in hold mode, keeps the lock until its standard input ends. OtherUserProbe
 * first proves the copied probe really runs, and the cross-user test skips otherwise.
 */
#include "platform/instance/instance_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "tests/support/build_paths.h"
#include "tests/support/other_user.h"
#include "tests/support/process.h"
#include "tests/support/scoped_env.h"

namespace {

using platform::InstanceLock;
using State = InstanceLock::State;

using testsupport::kOtherUid;

// A name no other test (or running program) uses.
std::string UniqueName(const char* what) {
  // Static and atomic so each call in one process gets a new number, while the pid keeps
  // concurrent test processes apart: the third call with "owner" in pid 4242 ends in
  // "-owner-4242-2".
  static std::atomic<int> counter{0};
  return std::string("harbrix-test-") + what + "-" + std::to_string(getpid()) + "-" +
         std::to_string(counter++);
}

// The probe program as a child with pipes on standard input and output; killed at the end.
class Probe {
 public:
  explicit Probe(const std::vector<std::string>& argv) {
    int in[2];
    int out[2];
    // If a pipe cannot be made, pid_ and both descriptors stay -1: line() then fails its first
    // read and returns "", and the destructor does nothing.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
    pid_ = fork();
    // Child side: the pipes were made O_CLOEXEC, but dup2 does not copy that flag, so only the new
    // standard input and output survive execv.
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      std::vector<char*> args;
      for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
      args.push_back(nullptr);
      execv(args[0], args.data());
      // _exit rather than exit, so a failed exec ends the forked copy without running this
      // process's atexit handlers or flushing its copied stdio buffers.
      _exit(127);
    }
    // The parent keeps only the write end of the child's input and the read end of its output;
    // closing the other ends lets line() see end of file once the child is gone, and lets the
    // child see end of input when input_ is closed.
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }
  // Closing input first is what lets a holding probe return on its own; SIGKILL and waitpid then
  // make sure the child is gone and reaped whatever it was doing.
  ~Probe() {
    if (input_ >= 0) close(input_);
    if (output_ >= 0) close(output_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  // The first line it prints ("" when it ends first).
  std::string line() {
    // One byte per read so nothing past the first newline is taken from the pipe; a failed read,
    // or end of file before a newline, returns whatever was read so far.
    std::string text;
    char c;
    while (read(output_, &c, 1) == 1 && c != '\n') text += c;
    return text;
  }
  // Ends it as a crash would, and waits for its end.
  void kill9() {
    // The pipes stay open, so the lock can only be freed by the process dying, not by a release;
    // pid_ = -1 keeps the destructor from killing and waiting a second time.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
};

// The probe program copied where the other user can run it, wherever the build folder is.
class OtherUserProbe {
 public:
  OtherUserProbe() {
    // The program is copied only when the other-user folder is usable; otherwise program_ stays
    // empty and unavailable() reports the folder's own reason.
    if (folder_.unavailable().empty()) program_ = folder_.addProgram(testsupport::kInstanceProbe, "instance_probe");
  }
  // Why the other-user cases cannot run here, or "" when they can.
  std::string unavailable() {
    if (!folder_.unavailable().empty()) return folder_.unavailable();
    std::string output;
    // Runs the copy through the other-user command on a fresh name nobody holds; anything but exit
    // status 0 and exactly "owned\n" means the cross-user cases cannot run here.
    if (testsupport::runProgram(command({UniqueName("can-run")}), &output) != 0 || output != "owned\n") {
      return "the probe program cannot run as uid 65534";
    }
    return "";
  }
  std::vector<std::string> command(const std::vector<std::string>& args) const {
    return folder_.command(program_, args);
  }

 private:
  testsupport::OtherUserFolder folder_;
  std::string program_;
};

// Acquire by the owner can be repeated and still returns kOwned; a second lock of the same name in
// the same process is told kHeldByThisUser, with holder_uid equal to getuid. After Release,
// ownership goes to whichever lock calls Acquire next, and the former owner becomes the one told
// it is held.
TEST(InstanceLockTest, OneOwnerAtATimeAndTheOthersLearnItIsThisUser) {
  const std::string name = UniqueName("owner");
  InstanceLock first(name);
  InstanceLock second(name);
  ASSERT_EQ(first.Acquire(), State::kOwned);
  EXPECT_TRUE(first.owned());
  EXPECT_EQ(first.Acquire(), State::kOwned);
  EXPECT_EQ(second.Acquire(), State::kHeldByThisUser);
  EXPECT_FALSE(second.owned());
  EXPECT_EQ(second.holder_uid(), getuid());

  first.Release();
  EXPECT_FALSE(first.owned());
  EXPECT_EQ(second.Acquire(), State::kOwned);
  EXPECT_EQ(first.Acquire(), State::kHeldByThisUser);
}

// Each of the 200 probes is destroyed at the end of its iteration, and every one must be answered
// as held by this user, never failed.
TEST(InstanceLockTest, ManyMoreProbesThanTheQueueHoldsAreAllAnswered) {
  const std::string name = UniqueName("probes");
  InstanceLock owner(name);
  ASSERT_EQ(owner.Acquire(), State::kOwned);
  for (int i = 0; i < 200; ++i) {
    InstanceLock probe(name);
    ASSERT_EQ(probe.Acquire(), State::kHeldByThisUser) << "probe " << i;
  }
}

TEST(InstanceLockTest, AProcessThatDiesLeavesTheLockFree) {
  const std::string name = UniqueName("crash");
  // The child prints "owned" only after its Acquire, so waiting for that line guarantees the child
  // holds the lock before this process asks.
  Probe holder({testsupport::kInstanceProbe, name, "hold"});
  ASSERT_EQ(holder.line(), "owned");
  InstanceLock lock(name);
  EXPECT_EQ(lock.Acquire(), State::kHeldByThisUser);
  // The killed holder never released the lock, yet the next Acquire here must own it.
  holder.kill9();
  EXPECT_EQ(lock.Acquire(), State::kOwned);

  // Without "hold" the probe only asks and exits, and must name this process's uid as the holder.
  Probe later({testsupport::kInstanceProbe, name});
  EXPECT_EQ(later.line(), "this_user " + std::to_string(getuid()));
}

TEST(InstanceLockTest, NameComesFromTheEnvironmentElseTheDefault) {
  {
    // Unset and set-but-empty must both give the default name.
    testsupport::ScopedEnv unset(InstanceLock::kNameVariable, std::nullopt);
    EXPECT_EQ(InstanceLock::DefaultName(), "Global\\velmarin-harbrix-agent");
  }
  {
    testsupport::ScopedEnv empty(InstanceLock::kNameVariable, std::string());
    EXPECT_EQ(InstanceLock::DefaultName(), "Global\\velmarin-harbrix-agent");
  }
  testsupport::ScopedEnv set(InstanceLock::kNameVariable, std::string("test-lock"));
  EXPECT_EQ(InstanceLock::DefaultName(), "test-lock");
}

TEST(InstanceLockTest, NamesThatDoNotFitAnAddressFail) {
  struct Case {
    std::string name;
    State expected;
  };
  // Padding the unique base with 'x' tests the limit at exactly kMaxNameBytes (owned) and one byte
  // over (failed), alongside the empty name, which fails.
  const std::string base = UniqueName("len");
  const std::vector<Case> cases = {
      {"", State::kFailed},
      {base + std::string(InstanceLock::kMaxNameBytes - base.size(), 'x'), State::kOwned},
      {base + std::string(InstanceLock::kMaxNameBytes + 1 - base.size(), 'x'), State::kFailed},
  };
  for (const Case& c : cases) {
    InstanceLock lock(c.name);
    EXPECT_EQ(lock.Acquire(), c.expected) << c.name.size() << " bytes";
  }
}

TEST(InstanceLockTest, AnotherUserSeesTheLockHeldByAnotherUser) {
  OtherUserProbe other;
  const std::string unavailable = other.unavailable();
  if (!unavailable.empty()) GTEST_SKIP() << unavailable;
  const std::string name = UniqueName("users");

  // This user holds it; the other user's probe learns that someone else does.
  {
    // Scoped to the block so this process's lock is destroyed before the other user's probe takes
    // the same name.
    InstanceLock lock(name);
    ASSERT_EQ(lock.Acquire(), State::kOwned);
    std::string output;
    // The other user's probe, run without "hold", must report another_user followed by this
    // process's uid.
    ASSERT_EQ(testsupport::runProgram(other.command({name}), &output), 0);
    EXPECT_EQ(output, "another_user " + std::to_string(getuid()) + "\n");
  }

  // The other user holds it; this user is told so, with the holder's id.
  Probe holder(other.command({name, "hold"}));
  // Waiting for "owned" makes sure the other user's probe holds the lock before this process asks;
  // it keeps holding until holder is destroyed at the end of the test.
  ASSERT_EQ(holder.line(), "owned");
  InstanceLock lock(name);
  EXPECT_EQ(lock.Acquire(), State::kHeldByAnotherUser);
  EXPECT_EQ(lock.holder_uid(), kOtherUid);
}

}  // namespace
