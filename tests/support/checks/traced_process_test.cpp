// strace attached to a running process by the test support: only a tracer that may not attach
// here lets a case skip; one that does not hold the process in time, or ends for another reason,
// is a fault of the run and fails the case.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/traced_process.h"

namespace {

constexpr auto kAttachLimit = std::chrono::seconds(20);
// Far shorter than strace takes to start: the wait runs out before it can attach.
constexpr auto kNoTime = std::chrono::milliseconds(0);
constexpr pid_t kNoProcess = 0x3fffffff;

// A child that waits to be killed; killed and reaped when the object goes.
class IdleChild {
 public:
  IdleChild() : pid_(fork()) {
    if (pid_ == 0) {
      for (;;) pause();
    }
  }
  ~IdleChild() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  IdleChild(const IdleChild&) = delete;
  IdleChild& operator=(const IdleChild&) = delete;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_;
};

class AttachedStraceCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::haveProgram("strace")) GTEST_SKIP() << "strace is missing";
    ASSERT_GT(child_.pid(), 0);
  }
  // A tracer ends with the process it traces, and its object waits for that: the child goes
  // first, whatever the case did.
  void TearDown() override { kill(child_.pid(), SIGKILL); }

  testsupport::AttachedStrace& traceOf(pid_t pid) {
    tracers_.push_back(std::make_unique<testsupport::AttachedStrace>(std::vector<std::string>{"-qq", "-o", "/dev/null"}, pid));
    return *tracers_.back();
  }

  IdleChild child_;
  std::vector<std::unique_ptr<testsupport::AttachedStrace>> tracers_;
};

TEST_F(AttachedStraceCheck, AttachesToARunningProcess) {
  std::string why;
  EXPECT_EQ(testsupport::TraceAttach::kAttached, traceOf(child_.pid()).waitAttached(kAttachLimit, &why)) << why;
}

// The kernel refuses a second tracer as it refuses one where ptrace is not permitted (EPERM):
// the case cannot run, and skips.
TEST_F(AttachedStraceCheck, APtraceRefusedIsUnavailable) {
  std::string why;
  ASSERT_EQ(testsupport::TraceAttach::kAttached, traceOf(child_.pid()).waitAttached(kAttachLimit, &why)) << why;
  EXPECT_EQ(testsupport::TraceAttach::kUnavailable, traceOf(child_.pid()).waitAttached(kAttachLimit, &why));
  EXPECT_NE(std::string::npos, why.find("not permitted")) << why;
}

// A wait that runs out is no reason to skip: it fails, and says what the process was doing.
TEST_F(AttachedStraceCheck, AWaitThatRunsOutFails) {
  std::string why;
  EXPECT_EQ(testsupport::TraceAttach::kFailed, traceOf(child_.pid()).waitAttached(kNoTime, &why));
  EXPECT_NE(std::string::npos, why.find("did not hold every thread")) << why;
}

// strace that ends for another reason than a refusal (no such process) fails the case too.
TEST_F(AttachedStraceCheck, AStraceThatEndsOtherwiseFails) {
  std::string why;
  EXPECT_EQ(testsupport::TraceAttach::kFailed, traceOf(kNoProcess).waitAttached(kAttachLimit, &why));
  EXPECT_NE(std::string::npos, why.find("ended without attaching")) << why;
}

}  // namespace
