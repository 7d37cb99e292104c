#include "platform/service/service_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/durable_write.h"
#include "platform/files/lock_holders.h"
#include "platform/paths/data_directory.h"
#include "platform/service/dir_service_files.h"

namespace platform {
namespace {

constexpr mode_t kLockFileMode = 0600;
constexpr size_t kMaxLockText = 512;
constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;

// The whole file, write-locked: a lock of the open file description, so that no other descriptor
// closed in this process lets it go, as one of a process-wide record lock would.
struct flock WholeFile(short type) {
  struct flock lock = {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  return lock;
}

int OpenRegular(int folder, const std::string& path, int flags, UniqueFd* out) {
  UniqueFd fd(::openat(folder, path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kLockFileMode));
  if (!fd.valid()) return -errno;
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return -errno;
  if (!S_ISREG(st.st_mode)) return -EINVAL;
  *out = std::move(fd);
  return 0;
}

}  // namespace

std::string DataFolderLockPath() { return DataDirectory() + "/" + kServiceLockFileName; }

int ServiceLock::Take(const std::string& path) { return Take(AT_FDCWD, path); }

int ServiceLock::Take(int folder, const std::string& name) {
  UniqueFd fd;
  int rc = OpenRegular(folder, name, O_RDWR | O_CREAT, &fd);
  if (rc != 0) return rc;
  // Never used as found: its holder is no service of ours, and its owner may rewrite it.
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return -errno;
  if (st.st_uid != ::geteuid()) return -EPERM;
  struct flock lock = WholeFile(F_WRLCK);
  if (::fcntl(fd.get(), F_OFD_SETLK, &lock) != 0) {
    return errno == EAGAIN || errno == EACCES ? -EALREADY : -errno;
  }
  ProcessIdentity self;
  if (ReadOwnIdentity(&self) != 0) self.pid = ::getpid();
  // A file left more open than ours would not be believed.
  if (::fchmod(fd.get(), kLockFileMode) != 0 || ::ftruncate(fd.get(), 0) != 0) return -errno;
  rc = -WriteAllAt(fd.get(), dir_service_files::IdentityText(self), 0);
  if (rc != 0) return rc;
  m_fd = std::move(fd);
  return 0;
}

int ReadLockHolder(const std::string& path, ProcessIdentity* holder) {
  UniqueFd fd;
  int rc = OpenRegular(AT_FDCWD, path, O_RDONLY, &fd);
  if (rc == -ENOENT) return -ESRCH;
  if (rc != 0) return rc;
  // The identity in it chooses what a manager signals: only a file of this user's own, which no
  // one else may read or write, is believed.
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return -errno;
  if (st.st_uid != ::geteuid() || (st.st_mode & kOthersBits) != 0) return -EPERM;
  struct flock lock = WholeFile(F_WRLCK);
  if (::fcntl(fd.get(), F_OFD_GETLK, &lock) != 0) return -errno;
  if (lock.l_type == F_UNLCK) return -ESRCH;
  char text[kMaxLockText];
  ssize_t n;
  do {
    n = ::pread(fd.get(), text, sizeof(text), 0);
  } while (n < 0 && errno == EINTR);
  ProcessIdentity read;
  if (n <= 0 || dir_service_files::ParseIdentityText(std::string(text, static_cast<size_t>(n)), &read) != 0) {
    read = ProcessIdentity();
  }
  *holder = read;
  return 0;
}

int ProvenLockHolder(const std::string& path, ProcessIdentity* holder) {
  ProcessIdentity written;
  const int rc = ReadLockHolder(path, &written);
  if (rc != 0) return rc;
  // A process that took the lock without writing itself leaves what an earlier holder wrote.
  if (!IsRunning(written)) return -EPERM;
  for (const LockHolder& one : AllLockHolders(path)) {
    if (one.pid != written.pid) continue;
    *holder = written;
    return 0;
  }
  return -EPERM;
}

}  // namespace platform
