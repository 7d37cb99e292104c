// Who holds a lock on a file, read from the kernel's list: another process's record lock or
// flock names it; this process's own lock, a lock on another file, or no file names nobody.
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

enum class LockKind { kRecord, kFlock };

bool takeLock(int fd, LockKind kind) {
  if (kind == LockKind::kFlock) return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, F_SETLK, &lock) == 0;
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

}  // namespace
