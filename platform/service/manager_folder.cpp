#include "platform/service/manager_folder.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <sstream>

namespace platform {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kForeignWriteBits = S_IWGRP | S_IWOTH;
constexpr uid_t kRootUid = 0;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A folder above the manager's that no other user can change under it.
int CheckAncestor(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return -errno;
  if (st.st_uid != kRootUid && st.st_uid != ::geteuid()) return -EPERM;
  if ((st.st_mode & kForeignWriteBits) != 0 && (st.st_mode & S_ISVTX) == 0) return -EPERM;
  return 0;
}

int CheckOwnFolder(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return -errno;
  if (!S_ISDIR(st.st_mode)) return -ENOTDIR;
  if (st.st_uid != ::geteuid() || (st.st_mode & kForeignWriteBits) != 0) return -EPERM;
  return 0;
}

// The parent folder, reached from the root one name at a time and each checked on its
// descriptor; links in `parent` are resolved first, since the system's own paths hold some.
int OpenParent(const std::string& parent, UniqueFd* out) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(parent.c_str(), nullptr), &std::free);
  if (!real) return -errno;
  UniqueFd current(::open("/", kFolderFlags));
  if (!current.valid()) return -errno;
  int rc = CheckAncestor(current.get());
  std::istringstream names(real.get());
  std::string name;
  while (rc == 0 && std::getline(names, name, '/')) {
    if (name.empty()) continue;
    UniqueFd next(::openat(current.get(), name.c_str(), kFolderFlags));
    if (!next.valid()) return -errno;
    rc = CheckAncestor(next.get());
    current = std::move(next);
  }
  if (rc == 0) *out = std::move(current);
  return rc;
}

}  // namespace

int OpenManagerFolder(const std::string& path, const std::function<void()>& after_open, UniqueFd* folder) {
  const size_t cut = path.rfind('/');
  if (path.empty() || path[0] != '/' || cut + 1 >= path.size()) return -EINVAL;
  const std::string name = path.substr(cut + 1);
  UniqueFd parent;
  int rc = OpenParent(cut == 0 ? "/" : path.substr(0, cut), &parent);
  if (rc != 0) return rc;
  if (::mkdirat(parent.get(), name.c_str(), kFolderMode) != 0 && errno != EEXIST) return -errno;
  UniqueFd opened(::openat(parent.get(), name.c_str(), kFolderFlags));
  if (!opened.valid()) return errno == ELOOP ? -ENOTDIR : -errno;
  if (after_open) after_open();
  rc = CheckOwnFolder(opened.get());
  if (rc == 0) *folder = std::move(opened);
  return rc;
}

}  // namespace platform
