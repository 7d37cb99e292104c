// A process that is no service holding the data folder's lock, as a stray tool or a copy left
// hung would: `warden start`, `warden stop` and `warden forget-server` each give up, fail, and
// name the holder's pid and command, which is never signalled.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <string>
#include <vector>

#include "platform/service/dir_service_files.h"
#include "platform/service/process_identity.h"
#include "platform/service/service_lock.h"
#include "tests/support/build_paths.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/service_process_fixture.h"

namespace {

using warden_test::RunResult;

constexpr const char kHolderUuid[] = "3E7A1C95-6B2D-4F08-8A1E-5C9D2B4F7E63";

// A child that takes the lock of `kind` on `path` and then becomes `sleep 600`, keeping it: an
// open file description's lock goes with the inherited descriptor, a record lock with the process.
pid_t holdLock(const std::string& path, int kind) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const int fd = ::open(path.c_str(), O_RDWR);
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (fd < 0 || ::fcntl(fd, kind, &lock) != 0) ::_exit(126);
  ::execl("/bin/sleep", "sleep", "600", static_cast<char*>(nullptr));
  ::_exit(127);
}

// Whether `path`'s lock is held by a process other than the service.
bool lockTaken(const std::string& path) {
  struct flock probe = {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const bool taken = fd >= 0 && ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  if (fd >= 0) ::close(fd);
  return taken;
}

class LockHolderNamed : public warden_test::ServiceProcessTest {
 protected:
  LockHolderNamed() : ServiceProcessTest("holder", kHolderUuid) {}

  // Runs the command in a folder of its own, so that several can run at once.
  std::future<RunResult> runAside(const std::string& command) {
    const std::string folder = dir_.file("run-" + command + "-" + std::to_string(++runs_));
    EXPECT_EQ(0, ::mkdir(folder.c_str(), 0700));
    return std::async(std::launch::async, [this, command, folder] {
      return warden_test::runWithEnv({testsupport::kWardenProgram, command}, env_, folder);
    });
  }

    // The service started and stopped, so that its lock file is there, then a holder of `kind`
  // takes the lock; its pid once it holds it.
  pid_t holderAfterAStop(int kind) {
    RunResult run = warden("start");
    EXPECT_EQ(0, run.exit_status) << run.output;
    const pid_t service = servicePid();
    EXPECT_EQ(0, warden("stop").exit_status);
    waitForKilledService(service);
    const pid_t holder = holdLock(lockPath(), kind);
    EXPECT_GT(holder, 0);
    EXPECT_TRUE(warden_test::waitUntil(
        [&] { return lockTaken(lockPath()) || ::waitpid(holder, nullptr, WNOHANG) != 0; }, std::chrono::seconds(30),
        std::chrono::milliseconds(20)));
    return holder;
  }
  std::string named(pid_t holder) const {
    return "lock '" + lockPath() + "' is held by process " + std::to_string(holder) + " (sleep 600)";
  }

  int runs_ = 0;
};

// The service ran and stopped, then the holder took its lock: the manager reads a service still
// ending, and each command gives up on it after its wait, naming the holder.
TEST_F(LockHolderNamed, EachCommandNamesTheHolderWhenItGivesUp) {
  struct Case {
    const char* what;
    int kind;
  };
  const Case cases[] = {{"an open file description's lock", F_OFD_SETLK}, {"a record lock", F_SETLK}};
  ASSERT_EQ(0, warden("install").exit_status);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const pid_t holder = holderAfterAStop(c.kind);
    platform::ProcessIdentity identity;
    ASSERT_EQ(0, platform::ReadProcessIdentity(holder, &identity)) << "the holder ended";
    std::vector<std::future<RunResult>> runs;
    // Only root may run forget-server at all.
    for (const char* command : {"start", "stop", "forget-server"}) {
      if (::geteuid() == 0 || std::string(command) != "forget-server") runs.push_back(runAside(command));
    }
    for (std::future<RunResult>& one : runs) {
      const RunResult done = one.get();
      EXPECT_NE(0, done.exit_status) << done.output;
      EXPECT_TRUE(warden_test::hasLine(done.output, "ws-service", "Timeout waiting for status 3")) << done.output;
      const std::string said = "warden: the data folder's " + named(holder) + ", which is not proven to be the service.";
      EXPECT_NE(std::string::npos, done.output.find(said)) << done.output;
    }
    EXPECT_TRUE(platform::IsRunning(identity)) << "the holder was signalled";
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
  }
  EXPECT_EQ(0, warden("start").exit_status);
  EXPECT_EQ(0, warden("stop").exit_status);
}

// The manager's files lost, the holder of the lock no service: `warden stop` names it, signals
// nothing and fails at once.
TEST_F(LockHolderNamed, AStopWithTheFilesLostLeavesAHolderThatIsNoServiceAlone) {
  ASSERT_EQ(0, warden("install").exit_status);
  const pid_t holder = holderAfterAStop(F_OFD_SETLK);
  ASSERT_GT(holder, 0);
  platform::ProcessIdentity identity;
  ASSERT_EQ(0, platform::ReadProcessIdentity(holder, &identity)) << "the holder ended";
  for (const char* suffix : {platform::dir_service_files::kStatusSuffix, platform::dir_service_files::kPidSuffix,
                             platform::dir_service_files::kLockPathSuffix}) {
    ::unlink(manager_->FilePath(warden_test::kServiceName, suffix).c_str());
  }
  const RunResult run = warden("stop");
  EXPECT_EQ(1, run.exit_status) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("yet the data folder's " + named(holder) +
                                               "; it is not proven to be the service, so nothing was stopped."))
      << run.output;
  EXPECT_EQ(std::string::npos, run.output.find("Service stopped successfully")) << run.output;
  EXPECT_TRUE(platform::IsRunning(identity)) << "the holder was signalled";
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
}

}  // namespace
