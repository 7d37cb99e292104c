#include "tests/support/syscall_kill.h"

#include <errno.h>
#include <signal.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/wait.h>

#include <algorithm>

#include "tests/support/changing_calls.h"

namespace testsupport {
namespace {

// What waitpid's status says at a system-call stop once PTRACE_O_TRACESYSGOOD is set.
constexpr int kSyscallStop = SIGTRAP | 0x80;
constexpr int kEventShift = 16;

std::string Shown(const ChangingCall& call) {
  std::string text = call.name;
  for (size_t i = 0; i < call.places.size(); ++i) text += (i == 0 ? " " : " -> ") + call.places[i];
  return text;
}

}  // namespace

std::unique_ptr<SyscallKill> SyscallKill::Attach(pid_t pid, pid_t tid, int n, Counts counts, std::string* why) {
  std::unique_ptr<SyscallKill> killer(new SyscallKill(pid, tid, n, std::move(counts)));
  SyscallKill* self = killer.get();
  auto failure = std::make_shared<std::string>();
  killer->thread_ = std::thread([self, failure] { self->trace(failure.get()); });
  std::unique_lock<std::mutex> lock(killer->mutex_);
  killer->changed_.wait(lock, [self] { return self->attached_ || self->ended_; });
  if (killer->attached_) return killer;
  lock.unlock();
  killer->thread_.join();
  *why = *failure;
  return nullptr;
}

SyscallKill::SyscallKill(pid_t pid, pid_t tid, int n, Counts counts)
    : pid_(pid), tid_(tid), n_(n), counts_(std::move(counts)) {}

SyscallKill::~SyscallKill() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The only way to end a wait for a traced thread that goes on running.
    if (!ended_) ::kill(pid_, SIGKILL);
  }
  thread_.join();
}

bool SyscallKill::waitForEnd(std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, limit, [this] { return ended_; });
}

bool SyscallKill::killed() {
  std::lock_guard<std::mutex> lock(mutex_);
  return killed_;
}

std::vector<std::string> SyscallKill::calls() {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

void SyscallKill::trace(std::string* why) {
  // With EXITKILL a test that dies leaves no thread stopped at a call for good.
  if (ptrace(PTRACE_SEIZE, tid_, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
    *why = std::string("tracing a thread is not permitted here: ") + strerror(errno);
    finish();
    return;
  }
  // The thread stops where it is, or as the call it is in returns, and is then stepped from call
  // to call. Only then may a hold on that call be let go, or calls after it would go uncounted.
  const bool interrupted = ptrace(PTRACE_INTERRUPT, tid_, nullptr, nullptr) == 0;
  if (interrupted) {
    std::lock_guard<std::mutex> lock(mutex_);
    attached_ = true;
  }
  changed_.notify_all();
  if (!interrupted) {
    *why = std::string("cannot stop the traced thread: ") + strerror(errno);
    finish();
    return;
  }
  for (;;) {
    int status = 0;
    if (waitpid(tid_, &status, __WALL) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
    if (!WIFSTOPPED(status)) continue;
    int signal = 0;
    if (WSTOPSIG(status) == kSyscallStop) {
      enter(tid_);
    } else if ((status >> kEventShift) != PTRACE_EVENT_STOP) {
      signal = WSTOPSIG(status);  // a signal on its way to the thread: it goes on
    }
    // After the kill the thread is gone or going: the next wait tells.
    ptrace(PTRACE_SYSCALL, tid_, nullptr, signal);
  }
  finish();
}

void SyscallKill::enter(pid_t tid) {
  __ptrace_syscall_info info;
  memset(&info, 0, sizeof(info));
  if (ptrace(PTRACE_GET_SYSCALL_INFO, tid, sizeof(info), &info) <= 0 || info.op != PTRACE_SYSCALL_INFO_ENTRY) return;
  uint64_t args[6];
  std::copy(std::begin(info.entry.args), std::end(info.entry.args), std::begin(args));
  ChangingCall call;
  if (!DescribeChangingCall(pid_, info.entry.nr, args, &call)) return;
  if (std::none_of(call.places.begin(), call.places.end(), counts_)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (killed_) return;
  calls_.push_back(Shown(call));
  if (static_cast<int>(calls_.size()) == n_) killed_ = ::kill(pid_, SIGKILL) == 0;
}

void SyscallKill::finish() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
  }
  changed_.notify_all();
}

}  // namespace testsupport
