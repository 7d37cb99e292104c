// A copy of the real warden that may not have its data folder ends with a failure and says why:
// run by hand it exits non-zero, and under the directory-backed manager `warden start` ends with
// the copy's own sentence (who holds the folder, or why its lock cannot be taken) instead of an
// exit code alone. Nothing is made in the data folder by the refused copy.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/service/dir_service_files.h"
#include "platform/service/dir_service_manager.h"
#include "platform/service/process_identity.h"
#include "platform/service/service_lock.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/service_process_fixture.h"

namespace {

using platform::ProcessIdentity;
using warden_test::RunResult;
namespace files = platform::dir_service_files;

// Passed with "refused" to ServiceProcessTest as this fixture's identifier; it only has to differ
// from the other service-process tests' values.
constexpr const char kRefusedUuid[] = "8C4A2E6B-1D3F-4B57-9A0C-7E5D3B1F9A26";
// A second registration name under the same manager folder; the test expects its copy to meet the
// same data folder as the running service.
constexpr const char kSecondName[] = "Other Warden";
// Size of the tmpfs mounted for the read-only and full faults; a small file system lets
// fillFileSystem reach ENOSPC after little writing.
constexpr uint64_t kRefusedTmpfsBytes = 1 << 20;
// Bound and poll interval while waiting for the DataFolderHolder child to take the lock; past the
// bound the case is skipped, not failed.
constexpr auto kRefusedHolderLimit = std::chrono::seconds(10);
constexpr auto kRefusedPoll = std::chrono::milliseconds(20);

class RefusedCopy : public warden_test::ServiceProcessTest {
 protected:
  RefusedCopy() : ServiceProcessTest("refused", kRefusedUuid) {}

  // argv[0] is the warden program and args follow it; the run's working directory is the test's
  // scratch folder.
  RunResult wardenWith(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<std::string> argv = {testsupport::kWardenProgram};
    argv.insert(argv.end(), args.begin(), args.end());
    return warden_test::runWithEnv(argv, env, dir_.path());
  }
  // `warden start NAME` under the manager folder `scm` after its install: the output, expected to
  // fail.
  RunResult startRefused(const std::string& scm, const std::string& name) {
    std::vector<std::string> env = env_;
    // The first entry of the fixture's environment is replaced by the manager selection for scm;
    // every other entry is passed on unchanged.
    env[0] = "WARDEN_SCM=dir:" + scm;
    const RunResult install = wardenWith({"install", name}, env);
    // The install must succeed so that the failure checked next comes from the refused copy, not
    // from a missing registration.
    EXPECT_EQ(0, install.exit_status) << install.output;
    const RunResult run = wardenWith({"start", name}, env);
    EXPECT_EQ(1, run.exit_status) << run.output;
    return run;
  }
  // The exact sentence a copy writes when a live process holds the lock; callers compare it whole,
  // so every character must match the program's text.
  std::string anotherRuns(pid_t holder) const {
    return "Another service runs on the data folder '" + data_ + "' (process " + std::to_string(holder) + " holds '" +
           lockPath() + "'); this one ends without touching it";
  }
  // error is the system's message text, for example "Is a directory" when a folder sits at the
  // lock path.
  std::string cannotLock(const std::string& error) const {
    return "Cannot lock the data folder '" + data_ + "' at '" + lockPath() + "' (" + error +
           "); the service ends without touching it";
  }
  // What `warden start` says last of a copy that wrote `sentence`, with the output file of the
  // service `name` in `scm`.
  static std::string startSays(const std::string& sentence, const std::string& scm, const std::string& name) {
    // For sentence S, scm "/t/scm" and name "svc" this gives "warden: the service did not start:
    // S. Its output: /t/scm/svc" followed by kLogSuffix and a final ".".
    return "warden: the service did not start: " + sentence + ". Its output: " + scm + "/" + name + files::kLogSuffix +
           ".";
  }
  // True only when neither database file exists; a failing stat for any reason counts as absent.
  bool noDatabases() const {
    struct stat st {};
    return ::stat((data_ + "/system-db.sqlite").c_str(), &st) != 0 && ::stat((data_ + "/log-db.sqlite").c_str(), &st) != 0;
  }
};

// --- Beside a running service ---

enum class Beside { kByHandWithItsName, kASecondRegistration, kASecondManagerFolder };

// The parameter's first member names the case in the instantiation; the second picks the route by
// which the copy is run.
class BesideTheService : public RefusedCopy, public ::testing::WithParamInterface<std::pair<const char*, Beside>> {};

TEST_P(BesideTheService, TheCopyFailsAndSaysWhoHoldsTheFolder) {
  ASSERT_EQ(0, warden("install").exit_status);
  const RunResult started = warden("start");
  ASSERT_EQ(0, started.exit_status) << started.output;
  files::StatusRecord before;
  ASSERT_EQ(0, files::ReadStatus(manager_->FilePath(warden_test::kServiceName, files::kStatusSuffix), &before));
  const ProcessIdentity service = before.process;
  // The final IsRunning check compares the full identity, so all its parts must be present.
  ASSERT_TRUE(service.Complete());

  switch (GetParam().second) {
    case Beside::kByHandWithItsName: {
      std::vector<std::string> env = env_;
      // The variable gives the hand-run copy the registered service's name; timeout ends it after
      // 120 seconds if it runs instead of refusing.
      env.push_back(std::string(platform::kServiceNameVariable) + "=" + warden_test::kServiceName);
      const RunResult run = warden_test::runWithEnv({"/usr/bin/timeout", "120", testsupport::kWardenProgram}, env,
                                                    dir_.path());
      EXPECT_EQ(1, run.exit_status) << run.output;
      EXPECT_TRUE(warden_test::hasLine(run.output, "ws-service", anotherRuns(service.pid))) << run.output;
      break;
    }
    case Beside::kASecondRegistration: {
      // Same manager folder, different name: the copy still reaches the data folder the running
      // service holds.
      const RunResult run = startRefused(scm_, kSecondName);
      EXPECT_EQ(startSays(anotherRuns(service.pid), scm_, kSecondName), warden_test::lastLine(run.output))
          << run.output;
      break;
    }
    case Beside::kASecondManagerFolder: {
      // A fresh manager folder with the same service name, so the two registrations share nothing
      // but the data folder.
      const std::string scm = dir_.file("second-scm");
      const RunResult run = startRefused(scm, warden_test::kServiceName);
      EXPECT_EQ(startSays(anotherRuns(service.pid), scm, warden_test::kServiceName), warden_test::lastLine(run.output))
          << run.output;
      break;
    }
  }
  // The running service's own status is left as it wrote it.
  files::StatusRecord after;
  ASSERT_EQ(0, files::ReadStatus(manager_->FilePath(warden_test::kServiceName, files::kStatusSuffix), &after));
  EXPECT_EQ(service.pid, after.process.pid);
  EXPECT_EQ(platform::ServiceState::kRunning, after.status.state);
  EXPECT_TRUE(platform::IsRunning(service));
  // Stopping ends the real service so it does not outlive the test.
  const RunResult stop = warden("stop");
  EXPECT_EQ(0, stop.exit_status) << stop.output;
}

const std::pair<const char*, Beside> kBeside[] = {
    {"ByHandWithItsName", Beside::kByHandWithItsName},
    {"ASecondRegistration", Beside::kASecondRegistration},
    {"ASecondManagerFolder", Beside::kASecondManagerFolder},
};

INSTANTIATE_TEST_SUITE_P(Each, BesideTheService, ::testing::ValuesIn(kBeside),
                         [](const ::testing::TestParamInfo<std::pair<const char*, Beside>>& route) {
                           return std::string(route.param.first);
                         });

// --- A lock that cannot be taken ---

enum class LockFault { kAFolder, kALink, kAFifo, kAnotherHolder, kReadOnly, kFull };

// A process of the test that holds the data folder's lock, as another service would.
class DataFolderHolder {
 public:
  explicit DataFolderHolder(const std::string& path) {
    // The parent does not wait for the child to take the lock; makeFault polls the lock file until
    // the child's identity appears.
    pid_ = ::fork();
    if (pid_ == 0) {
      platform::ServiceLock lock;
      // If the take fails the child exits at once and the wait in makeFault runs out.
      if (lock.Take(path) != 0) ::_exit(1);
      for (;;) ::pause();
    }
  }
  ~DataFolderHolder() {
    // A failed fork leaves pid_ at -1, so there is nothing to kill or reap.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  DataFolderHolder(const DataFolderHolder&) = delete;
  DataFolderHolder& operator=(const DataFolderHolder&) = delete;
  // The pid the copy's sentence must name as the holder.
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

class ALockThatCannotBeTaken : public RefusedCopy,
                               public ::testing::WithParamInterface<std::pair<const char*, LockFault>> {
 protected:
  // A small file system of its own as the common application-data folder, holding the data folder.
  bool mountCommonFolder() {
    std::string why;
    // On failure why_not_ holds the reason and the case is skipped.
    mount_ = testsupport::ScratchMount::Tmpfs(common_, kRefusedTmpfsBytes, &why);
    if (!mount_) {
      why_not_ = "no tmpfs can be mounted here: " + why;
      return false;
    }
    // The mount hides the data folder made before it, so the folder is made again on the new file
    // system.
    return ::mkdir(data_.c_str(), 0700) == 0;
  }
  // Puts the fault in place and returns the sentence the copy says; "" when the fault cannot be
  // made here (why_not_ says why).
  std::string makeFault(LockFault fault) {
    ::mkdir(common_.c_str(), 0755);
    ::mkdir(data_.c_str(), 0700);
    const std::string lock = lockPath();
    // Each case leaves something at the lock path, or around it, that the copy cannot lock, and
    // returns the message text the copy is expected to give.
    switch (fault) {
      case LockFault::kAFolder:
        ::mkdir(lock.c_str(), 0700);
        return cannotLock("Is a directory");
      case LockFault::kALink:
        testsupport::writeFile(dir_.file("elsewhere"), "kept");
        ::symlink(dir_.file("elsewhere").c_str(), lock.c_str());
        // The link points at a file outside the data folder; the test later checks that file still
        // reads "kept".
        return cannotLock("Too many levels of symbolic links");
      case LockFault::kAFifo:
        ::mkfifo(lock.c_str(), 0600);
        return cannotLock("Invalid argument");
      case LockFault::kAnotherHolder: {
        holder_ = std::make_unique<DataFolderHolder>(lock);
        ProcessIdentity held;
        // Waiting until the lock file names a pid keeps the copy from starting before the child
        // holds the lock and taking it itself.
        if (!warden_test::waitUntil([&] { return platform::ReadLockHolder(lock, &held) == 0 && held.pid > 0; },
                                    kRefusedHolderLimit, kRefusedPoll)) {
          why_not_ = "the test's holder did not take the lock";
          return "";
        }
        return anotherRuns(holder_->pid());
      }
      case LockFault::kReadOnly:
        if (!mountCommonFolder()) return "";
        if (!mount_->setReadOnly(true)) {
          why_not_ = "the tmpfs cannot be made read-only";
          return "";
        }
        return cannotLock("Read-only file system");
      case LockFault::kFull:
        if (!mountCommonFolder()) return "";
        // fillFileSystem writes until a write fails and returns that error; anything other than
        // ENOSPC means the folder is not full, so the case is skipped.
        if (testsupport::fillFileSystem(common_ + "/filler") != ENOSPC) {
          why_not_ = "the tmpfs did not fill";
          return "";
        }
        return cannotLock("No space left on device");
    }
    // A value outside the listed faults gives "", which skips the case.
    return "";
  }

  std::unique_ptr<testsupport::ScratchMount> mount_;
  std::unique_ptr<DataFolderHolder> holder_;
  std::string why_not_;
};

TEST_P(ALockThatCannotBeTaken, StartSaysWhyAndNothingIsMade) {
  const std::string sentence = makeFault(GetParam().second);
  // An empty sentence means the fault could not be made on this machine.
  if (sentence.empty()) GTEST_SKIP() << why_not_;
  const RunResult run = startRefused(scm_, warden_test::kServiceName);
  EXPECT_EQ(startSays(sentence, scm_, warden_test::kServiceName), warden_test::lastLine(run.output)) << run.output;
  // The refused start must leave the manager's status at stopped rather than running or pending.
  EXPECT_EQ(platform::ServiceState::kStopped, query().state);
  EXPECT_TRUE(noDatabases());
  if (GetParam().second == LockFault::kALink) {
    EXPECT_EQ("kept", testsupport::readFile(dir_.file("elsewhere")));
  }
}

// The first member of each pair becomes the test name suffix, for example
// Each/ALockThatCannotBeTaken.StartSaysWhyAndNothingIsMade/AFifo.
const std::pair<const char*, LockFault> kLockFaults[] = {
    {"AFolder", LockFault::kAFolder},       {"ALink", LockFault::kALink},       {"AFifo", LockFault::kAFifo},
    {"AnotherHolder", LockFault::kAnotherHolder}, {"ReadOnly", LockFault::kReadOnly}, {"Full", LockFault::kFull},
};

INSTANTIATE_TEST_SUITE_P(Each, ALockThatCannotBeTaken, ::testing::ValuesIn(kLockFaults),
                         [](const ::testing::TestParamInfo<std::pair<const char*, LockFault>>& fault) {
                           return std::string(fault.param.first);
                         });

}  // namespace
