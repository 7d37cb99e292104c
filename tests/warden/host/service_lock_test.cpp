// The lock a service holds on its data folder, and the directory-backed manager reading a held
// lock as the service running whatever its other files say.

#include "platform/service/service_lock.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/service/dir_service_files.h"
#include "platform/service/dir_service_manager.h"
#include "platform/service/process_identity.h"
#include "tests/support/file_text.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::ProcessIdentity;
using platform::ServiceState;
using platform::ServiceStatus;
namespace files = platform::dir_service_files;

bool sameProcess(const ProcessIdentity& a, const ProcessIdentity& b) {
  return a.pid == b.pid && a.start_time == b.start_time && a.boot_id == b.boot_id;
}

TEST(ServiceLock, OneHolderAtATimeAndTheFileSaysWhichOne) {
  testsupport::TempDir dir;
  const std::string path = dir.file(platform::kServiceLockFileName);
  ProcessIdentity holder;
  EXPECT_EQ(-ESRCH, platform::ReadLockHolder(path, &holder));
  ProcessIdentity self;
  ASSERT_EQ(0, platform::ReadOwnIdentity(&self));
  {
    platform::ServiceLock first;
    ASSERT_EQ(0, first.Take(path));
    ASSERT_EQ(0, platform::ReadLockHolder(path, &holder));
    EXPECT_TRUE(sameProcess(self, holder));
    const std::string written = testsupport::readFile(path);
    struct stat st;
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);
    // A second take, even in this process, fails and leaves the file as it was.
    platform::ServiceLock second;
    EXPECT_EQ(-EALREADY, second.Take(path));
    EXPECT_EQ(written, testsupport::readFile(path));
    // A file others could write is no word of the holder's.
    ASSERT_EQ(0, ::chmod(path.c_str(), 0644));
    EXPECT_EQ(-EPERM, platform::ReadLockHolder(path, &holder));
    ASSERT_EQ(0, ::chmod(path.c_str(), 0600));
  }
  EXPECT_EQ(-ESRCH, platform::ReadLockHolder(path, &holder));
  platform::ServiceLock again;
  EXPECT_EQ(0, again.Take(path));
  EXPECT_EQ(0, platform::ReadLockHolder(path, &holder));
}

// The holder is proven only when the identity the file holds runs now and that process holds
// the lock: a holder that wrote nothing leaves the last holder's words, which prove nothing.
TEST(ServiceLock, TheHolderIsProvenOnlyByAnIdentityThatRunsAndHoldsTheLock) {
  testsupport::TempDir dir;
  const std::string path = dir.file(platform::kServiceLockFileName);
  ProcessIdentity holder;
  EXPECT_EQ(-ESRCH, platform::ProvenLockHolder(path, &holder));
  ProcessIdentity self;
  ASSERT_EQ(0, platform::ReadOwnIdentity(&self));
  {
    platform::ServiceLock lock;
    ASSERT_EQ(0, lock.Take(path));
    ASSERT_EQ(0, platform::ProvenLockHolder(path, &holder));
    EXPECT_TRUE(sameProcess(self, holder));
  }
  struct Case {
    const char* what;
    std::string text;
  };
  ProcessIdentity gone = self;
  gone.start_time += 1;
  const Case cases[] = {
      {"this process, which holds no lock", files::IdentityText(self)},
      {"an identity that runs no more", files::IdentityText(gone)},
      {"nothing", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(testsupport::writeFile(path, c.text));
    ASSERT_EQ(0, ::chmod(path.c_str(), 0600));
    int ready[2];
    ASSERT_EQ(0, ::pipe(ready));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const int fd = ::open(path.c_str(), O_RDWR);
      struct flock lock = {};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      const char said = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 'y' : 'n';
      (void)!::write(ready[1], &said, 1);
      ::pause();
      ::_exit(0);
    }
    ::close(ready[1]);
    char said = 'n';
    EXPECT_EQ(1, ::read(ready[0], &said, 1));
    ::close(ready[0]);
    EXPECT_EQ('y', said);
    EXPECT_EQ(0, platform::ReadLockHolder(path, &holder));
    EXPECT_EQ(-EPERM, platform::ProvenLockHolder(path, &holder));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
}

TEST(ServiceLock, NeitherALinkNorAFolderIsTaken) {
  testsupport::TempDir dir;
  const std::string target = dir.file("target");
  testsupport::writeFile(target, "kept");
  const std::string link = dir.file("link");
  ASSERT_EQ(0, ::symlink(target.c_str(), link.c_str()));
  const std::string folder = dir.file("folder");
  ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
  for (const std::string& path : {link, folder}) {
    platform::ServiceLock lock;
    EXPECT_NE(0, lock.Take(path)) << path;
    ProcessIdentity holder;
    EXPECT_NE(0, platform::ReadLockHolder(path, &holder)) << path;
  }
  EXPECT_EQ("kept", testsupport::readFile(target));
}

// Another user's lock file says nothing of this user's services and may be rewritten by its owner:
// it is neither taken nor changed.
TEST(ServiceLock, AFileOfAnotherUserIsNotTaken) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
  testsupport::TempDir dir;
  const std::string path = dir.file(platform::kServiceLockFileName);
  testsupport::writeFile(path, "theirs");
  ASSERT_EQ(0, ::chmod(path.c_str(), 0600));
  ASSERT_EQ(0, ::chown(path.c_str(), testsupport::kOtherUid, testsupport::kOtherUid));
  platform::ServiceLock lock;
  EXPECT_EQ(-EPERM, lock.Take(path));
  EXPECT_EQ("theirs", testsupport::readFile(path));
}

// A process of the test that holds the lock until it is signalled, as a running service does.
class LockHolder {
 public:
  explicit LockHolder(const std::string& path) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      platform::ServiceLock lock;
      const char taken = lock.Take(path) == 0 ? 1 : 0;
      if (::write(ready[1], &taken, 1) != 1 || taken == 0) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char taken = 0;
    held_ = pid_ > 0 && ::read(ready[0], &taken, 1) == 1 && taken == 1;
    ::close(ready[0]);
  }
  ~LockHolder() {
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool held() const { return held_; }
  pid_t pid() const { return pid_; }
  // The signal that ended it, once it has; 0 when it ended otherwise.
  int waitForEnd() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reaped_ = true;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }

 private:
  pid_t pid_ = -1;
  bool held_ = false;
  bool reaped_ = false;
};

std::string statusText(int state, pid_t pid) {
  return "state=" + std::to_string(state) + "\ncontrols=5\nexit_code=0\ncheck_point=0\nwait_hint=0\npid=" +
         std::to_string(pid) + "\n";
}

class HeldLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager_ = std::make_unique<platform::DirServiceManager>(dir_.file("scm"));
    ASSERT_EQ(0, manager_->Open());
    ASSERT_EQ(0, manager_->Install("svc", "/bin/true"));
    lock_path_ = dir_.file(platform::kServiceLockFileName);
    ASSERT_TRUE(testsupport::writeFile(manager_->FilePath("svc", files::kLockPathSuffix), "path=" + lock_path_ + "\n"));
  }
  std::string file(const char* suffix) const { return manager_->FilePath("svc", suffix); }

  testsupport::TempDir dir_;
  std::unique_ptr<platform::DirServiceManager> manager_;
  std::string lock_path_;
};

// Whatever the status and pid files say (files of an older build without identities, none at
// all after an uninstall and install, a start killed before its pid file, a damaged status), a
// held lock is the service running: a start refuses, and a stop signals the holder, proven by
// the identity it wrote.
TEST_F(HeldLockTest, AHeldLockIsTheServiceRunningWhateverTheFilesSay) {
  LockHolder service(lock_path_);
  ASSERT_TRUE(service.held());
  struct Case {
    const char* what;
    std::string status;  // no file when empty
    std::string pid;     // no file when empty
  };
  const std::vector<Case> cases = {
      {"no status file", "", ""},
      {"the manager's stopped status", statusText(1, 0), ""},
      {"files of a build without identities", statusText(4, service.pid()), std::to_string(service.pid()) + "\n"},
      {"a start killed before its pid file", statusText(2, 0), ""},
      {"a damaged status", "state=4\ncontr", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::unlink(file(files::kStatusSuffix).c_str());
    ::unlink(file(files::kPidSuffix).c_str());
    if (!c.status.empty()) testsupport::writeFile(file(files::kStatusSuffix), c.status);
    if (!c.pid.empty()) testsupport::writeFile(file(files::kPidSuffix), c.pid);
    ServiceStatus status;
    ASSERT_EQ(0, manager_->Query("svc", &status));
    EXPECT_EQ(ServiceState::kRunning, status.state);
    EXPECT_EQ(-EALREADY, manager_->Start("svc"));
    manager_->TakeWarnings();
  }
  EXPECT_EQ(0, manager_->Stop("svc"));
  EXPECT_EQ(SIGTERM, service.waitForEnd());
  ServiceStatus status;
  ASSERT_EQ(0, manager_->Query("svc", &status));
  EXPECT_EQ(ServiceState::kStopped, status.state);
}

// An uninstall leaves a running service running; an install of its name refuses until it ends.
TEST_F(HeldLockTest, InstallRefusesWhileAServiceOfThatNameRuns) {
  LockHolder service(lock_path_);
  ASSERT_TRUE(service.held());
  ASSERT_EQ(0, manager_->Uninstall("svc"));
  EXPECT_EQ(-EBUSY, manager_->Install("svc", "/bin/true"));
  EXPECT_EQ(-ENOENT, manager_->Exists("svc"));
  ::kill(service.pid(), SIGTERM);
  EXPECT_EQ(SIGTERM, service.waitForEnd());
  EXPECT_EQ(0, manager_->Install("svc", "/bin/true"));
}

}  // namespace
