#pragma once

#include <string>

namespace platform {

// An open file descriptor that closes itself; neither copied nor leaked.
class OwnedFd {
 public:
  OwnedFd() = default;
  explicit OwnedFd(int fd) : fd_(fd) {}
  ~OwnedFd();
  OwnedFd(OwnedFd&& other) noexcept : fd_(other.release()) {}
  OwnedFd& operator=(OwnedFd&& other) noexcept;
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;

  int get() const { return fd_; }
  int release();

 private:
  int fd_ = -1;
};

// Opens a Windows path ("C:\Users\x", '/' allowed) inside the folder its drive letter stands
// for, read-only with `flags` added (O_DIRECTORY, ...). The drive's folder is the root of the
// lookup: ".." never goes above it and a symbolic link never leads out of it (an absolute
// target counts from the drive's root, as on the drive itself).
// 0 with the descriptor; otherwise a Windows error code: 3 for an unmapped drive, a missing
// file or folder, or text that is not such a path; 5 when access is denied; others from
// WindowsErrorFromErrno.
int OpenWindowsPath(const std::string& path, int flags, OwnedFd* out);

}  // namespace platform
