#include "platform/paths/folder_mode.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {
constexpr mode_t kModeBits = 07777;
}  // namespace

int MakeFolder(const std::string& path, mode_t mode) {
  if (::mkdir(path.c_str(), mode) != 0 && errno != EEXIST) return -errno;
  // Looked at without following a link: only a folder of our own gets its mode set. Whoever
  // could swap it for a link afterwards could write the parent, and so owns the folder anyway.
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return -errno;
  if (!S_ISDIR(st.st_mode)) return -ENOTDIR;
  if (st.st_uid != ::geteuid()) return -EPERM;
  if ((st.st_mode & kModeBits) != mode && ::chmod(path.c_str(), mode) != 0) return -errno;
  return 0;
}

}  // namespace platform
