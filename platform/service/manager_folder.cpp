#include "platform/service/manager_folder.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

namespace platform {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kForeignWriteBits = S_IWGRP | S_IWOTH;
constexpr uid_t kRootUid = 0;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Sets *why (when given) to `text` and returns `rc`.
int Refuse(int rc, std::string* why, const std::string& text) {
  if (why != nullptr) *why = text;
  return rc;
}

// The same with the system error in hand, said after `what`.
int RefuseErrno(std::string* why, const std::string& what) {
  const int error = errno;
  return Refuse(-error, why, what + " (" + std::strerror(error) + ")");
}

std::string ModeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof(text), "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// A folder above the manager's (`path`) that no other user can change under it.
int CheckAncestor(int fd, const std::string& path, std::string* why) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return RefuseErrno(why, "'" + path + "' above it cannot be read");
  if (st.st_uid != kRootUid && st.st_uid != ::geteuid()) {
    return Refuse(-EPERM, why, "'" + path + "' above it belongs to user " + std::to_string(st.st_uid) +
                                   ", neither root nor this user (" + std::to_string(::geteuid()) + ")");
  }
  if ((st.st_mode & kForeignWriteBits) != 0 && (st.st_mode & S_ISVTX) == 0) {
    return Refuse(-EPERM, why, "'" + path + "' above it may be written by other users (mode " + ModeText(st.st_mode) +
                                   ") and has no sticky bit");
  }
  return 0;
}

int CheckOwnFolder(int fd, std::string* why) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return RefuseErrno(why, "it cannot be read");
  if (!S_ISDIR(st.st_mode)) return Refuse(-ENOTDIR, why, "it is not a folder");
  if (st.st_uid != ::geteuid()) {
    return Refuse(-EPERM, why, "it belongs to user " + std::to_string(st.st_uid) + ", not to this user (" +
                                   std::to_string(::geteuid()) + ")");
  }
  if ((st.st_mode & kForeignWriteBits) != 0) {
    return Refuse(-EPERM, why, "other users may write it (mode " + ModeText(st.st_mode) + ")");
  }
  return 0;
}

// What stands at `name` in `parent` instead of a folder, in words; only said, never acted on.
std::string NotAFolder(int parent, const std::string& name) {
  struct stat st;
  if (::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
    return "a link stands at its name";
  }
  return "a file that is no folder stands at its name";
}

// The parent folder, reached from the root one name at a time and each checked on its
// descriptor; links in `parent` are resolved first, since the system's own paths hold some.
int OpenParent(const std::string& parent, UniqueFd* out, std::string* why) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(parent.c_str(), nullptr), &std::free);
  if (!real) return RefuseErrno(why, "'" + parent + "' above it cannot be found");
  UniqueFd current(::open("/", kFolderFlags));
  if (!current.valid()) return RefuseErrno(why, "'/' cannot be opened");
  std::string reached = "/";
  int rc = CheckAncestor(current.get(), reached, why);
  std::istringstream names(real.get());
  std::string name;
  while (rc == 0 && std::getline(names, name, '/')) {
    if (name.empty()) continue;
    reached += (reached.size() > 1 ? "/" : "") + name;
    UniqueFd next(::openat(current.get(), name.c_str(), kFolderFlags));
    if (!next.valid()) return RefuseErrno(why, "'" + reached + "' above it cannot be opened");
    rc = CheckAncestor(next.get(), reached, why);
    current = std::move(next);
  }
  if (rc == 0) *out = std::move(current);
  return rc;
}

}  // namespace

int OpenManagerFolder(const std::string& path, const std::function<void()>& after_open, UniqueFd* folder,
                      std::string* why) {
  const size_t cut = path.rfind('/');
  if (path.empty() || path[0] != '/' || cut + 1 >= path.size()) return Refuse(-EINVAL, why, "it is no absolute path");
  const std::string name = path.substr(cut + 1);
  UniqueFd parent;
  int rc = OpenParent(cut == 0 ? "/" : path.substr(0, cut), &parent, why);
  if (rc != 0) return rc;
  if (::mkdirat(parent.get(), name.c_str(), kFolderMode) != 0 && errno != EEXIST) {
    return RefuseErrno(why, "it cannot be made");
  }
  UniqueFd opened(::openat(parent.get(), name.c_str(), kFolderFlags));
  if (!opened.valid() && (errno == ELOOP || errno == ENOTDIR)) return Refuse(-ENOTDIR, why, NotAFolder(parent.get(), name));
  if (!opened.valid()) return RefuseErrno(why, "it cannot be opened");
  if (after_open) after_open();
  rc = CheckOwnFolder(opened.get(), why);
  if (rc == 0) *folder = std::move(opened);
  return rc;
}

}  // namespace platform
