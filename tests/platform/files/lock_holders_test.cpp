// Who holds a lock on a file, read from the kernel's list: another process's record lock or
// flock names it; this process's own lock, a lock on another file, or no file names nobody. Read
// from each process's descriptors, every kind of lock names its holder and its command, and a
// process that only has the file open names nobody.
#include "platform/files/lock_holders.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

enum class LockKind { kRecord, kFlock, kOpenFileDescription, kOpenOnly };

bool takeLock(int fd, LockKind kind) {
  if (kind == LockKind::kOpenOnly) return true;
  if (kind == LockKind::kFlock) return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, kind == LockKind::kRecord ? F_SETLK : F_OFD_SETLK, &lock) == 0;
}

// A child process that holds a lock of `kind` on `path` until it is killed.
class LockingChild {
 public:
  LockingChild(const std::string& path, LockKind kind) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(path.c_str(), O_RDWR);
      const char said = fd >= 0 && takeLock(fd, kind) ? 'y' : 'n';
      (void)!::write(ready[1], &said, 1);
      ::pause();
      ::_exit(0);
    }
    ::close(ready[1]);
    char said = 'n';
    locked_ = ::read(ready[0], &said, 1) == 1 && said == 'y';
    ::close(ready[0]);
  }
  ~LockingChild() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  LockingChild(const LockingChild&) = delete;
  LockingChild& operator=(const LockingChild&) = delete;

  bool locked() const { return locked_; }
  int pid() const { return static_cast<int>(pid_); }

 private:
  pid_t pid_ = -1;
  bool locked_ = false;
};

TEST(OtherLockHolders, NamesAnotherProcesssRecordLockOrFlock) {
  for (const LockKind kind : {LockKind::kRecord, LockKind::kFlock}) {
    SCOPED_TRACE(kind == LockKind::kRecord ? "record lock" : "flock");
    testsupport::TempDir dir;
    const std::string path = dir.file("held.sqlite");
    const std::string other = dir.file("other.sqlite");
    ASSERT_TRUE(testsupport::writeFile(path, "x"));
    ASSERT_TRUE(testsupport::writeFile(other, "x"));
    const LockingChild child(path, kind);
    ASSERT_TRUE(child.locked());
    EXPECT_EQ(std::vector<int>{child.pid()}, platform::OtherLockHolders(path));
    EXPECT_TRUE(platform::OtherLockHolders(other).empty()) << "a lock on another file";
  }
}

TEST(OtherLockHolders, NamesNobodyForItsOwnLockOrNoFile) {
  testsupport::TempDir dir;
  const std::string path = dir.file("own.sqlite");
  ASSERT_TRUE(testsupport::writeFile(path, "x"));
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(takeLock(fd, LockKind::kRecord));
  EXPECT_TRUE(platform::OtherLockHolders(path).empty());
  ::close(fd);
  EXPECT_TRUE(platform::OtherLockHolders(dir.file("missing")).empty());
}

TEST(AllLockHolders, NamesTheHolderOfEveryKindOfLockWithItsCommand) {
  struct Case {
    const char* what;
    LockKind kind;
    bool named;
  };
  const Case cases[] = {
      {"record lock", LockKind::kRecord, true},
      {"flock", LockKind::kFlock, true},
      {"open file description's lock", LockKind::kOpenFileDescription, true},
      {"open without a lock", LockKind::kOpenOnly, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    const std::string path = dir.file("service.lock");
    const std::string other = dir.file("other.lock");
    ASSERT_TRUE(testsupport::writeFile(path, "x"));
    ASSERT_TRUE(testsupport::writeFile(other, "x"));
    const LockingChild child(path, c.kind);
    ASSERT_TRUE(child.locked());
    const std::vector<platform::LockHolder> holders = platform::AllLockHolders(path);
    if (!c.named) {
      EXPECT_TRUE(holders.empty()) << platform::LockHoldersText(holders);
      continue;
    }
    ASSERT_EQ(1u, holders.size()) << platform::LockHoldersText(holders);
    EXPECT_EQ(child.pid(), holders[0].pid);
    // A forked copy of this program: its command line is this program's.
    const std::string own = testsupport::readFile("/proc/self/cmdline");
    EXPECT_EQ(own.substr(0, own.find('\0')), holders[0].command.substr(0, holders[0].command.find(' ')));
    EXPECT_EQ("process " + std::to_string(child.pid()) + " (" + holders[0].command + ")",
              platform::LockHoldersText(holders));
    EXPECT_TRUE(platform::AllLockHolders(other).empty()) << "a lock on another file";
  }
  EXPECT_TRUE(platform::AllLockHolders("/nonexistent/service.lock").empty());
  EXPECT_EQ("", platform::LockHoldersText({}));
}

}  // namespace
