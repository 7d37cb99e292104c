/*
 * Opens a Windows path inside the host folder mapped to its drive letter. The text is parsed into
 * a drive and names, the drive's folder is opened as the root, and the names are joined into a
 * "./a/b" path that openat2 resolves with that root treated as "/". On kernels without openat2 the
 * names are opened one at a time with O_NOFOLLOW instead. OwnedFd holds each descriptor along the
 * way, so every failure path closes what was opened.
 */
#include "platform/winpath/path_open.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "common/base/error_code.h"
#include "platform/winpath/windows_error.h"
#include "platform/winpath/windows_path.h"

namespace platform {
namespace {

// openat2 with the folder as root; ENOSYS on kernels before 5.6.
int openInRoot(int root, const std::string& relative, int flags) {
  // The value-initialised struct leaves mode at 0; openat2 refuses a nonzero mode unless O_CREAT
  // is given. sizeof(how) tells the kernel which layout of the struct is being passed.
  open_how how{};
  how.flags = static_cast<uint64_t>(flags);
  // With RESOLVE_IN_ROOT, ".." and absolute link targets are resolved against root.
  // RESOLVE_NO_MAGICLINKS refuses /proc-style links.
  how.resolve = RESOLVE_IN_ROOT | RESOLVE_NO_MAGICLINKS;
  return static_cast<int>(syscall(SYS_openat2, root, relative.c_str(), &how, sizeof(how)));
}

// Without openat2: one name at a time, following no link at all (safe, if stricter).
int openNameByName(int root, const WindowsPath& path, int flags) {
  // The root is duplicated so that replacing or destroying current never closes the caller's root
  // descriptor. When names is empty, this duplicate is what gets returned.
  OwnedFd current(dup(root));
  if (current.get() < 0) {
    return -1;
  }
  for (size_t i = 0; i < path.names.size(); ++i) {
    const bool last = i + 1 == path.names.size();
    const int next = openat(current.get(), path.names[i].c_str(),
                            (last ? flags : O_RDONLY | O_DIRECTORY | O_CLOEXEC) | O_NOFOLLOW);
    if (next < 0) {
      return -1;
    }
    current = OwnedFd(next);
  }
  return current.release();
}

}  // namespace

OwnedFd::~OwnedFd() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

OwnedFd& OwnedFd::operator=(OwnedFd&& other) noexcept {
  // Without the self check, a self-move would close the descriptor and then keep its dead number.
  if (this != &other) {
    if (fd_ >= 0) {
      close(fd_);
    }
    fd_ = other.release();
  }
  return *this;
}

int OwnedFd::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

int OpenWindowsPath(const std::string& text, int flags, OwnedFd* out) {
  WindowsPath path;
  std::string folder;
  if (ParseWindowsPath(text, &path) != 0 || DriveFolder(path.drive, &folder) != ERR_OK) {
    return kErrorPathNotFound;
  }
  OwnedFd root(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (root.get() < 0) {
    return WindowsErrorFromErrno(errno);
  }
  const int open_flags = O_RDONLY | O_CLOEXEC | flags;
  // Starting at "." keeps the path relative to root. For example, "C:\Users\x" becomes
  // "./Users/x", and "C:\" becomes "." (the root itself).
  std::string relative = ".";
  for (const std::string& name : path.names) {
    relative += "/" + name;
  }
  int fd = openInRoot(root.get(), relative, open_flags);
  // The name-by-name fallback is taken only when the kernel lacks openat2; any other failure is
  // reported as it is.
  if (fd < 0 && errno == ENOSYS) {
    fd = openNameByName(root.get(), path, open_flags);
  }
  if (fd < 0) {
    return WindowsErrorFromErrno(errno);
  }
  *out = OwnedFd(fd);
  return kErrorSuccess;
}

}  // namespace platform
