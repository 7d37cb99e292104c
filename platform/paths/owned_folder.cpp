#include "platform/paths/owned_folder.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

namespace platform {
namespace {

constexpr mode_t kModeBits = 07777;
constexpr mode_t kForeignWriteBits = S_IWGRP | S_IWOTH;
constexpr uid_t kRootUid = 0;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Links followed on the way to one folder, as the kernel's own bound on a path.
constexpr int kMaxLinks = 40;

bool OwnedByUs(const struct stat& st) { return st.st_uid == kRootUid || st.st_uid == ::geteuid(); }

// A folder on the way that no other user can change under us.
int CheckAncestor(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return -errno;
  if (!OwnedByUs(st)) return -EPERM;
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

int Refuse(int rc, const std::string& where, std::string* refused_at) {
  if (rc != 0 && refused_at != nullptr && refused_at->empty()) *refused_at = where;
  return rc;
}

int Walk(const std::string& path, int links, UniqueFd* out, std::string* refused_at);

// The folder a link (or "..") at `here` leads to: walked again from the root by its real path,
// since the folders it passes are not those walked so far. The link itself must be beyond others'
// reach; the folder holding it was checked already.
int Resolve(int holder, const std::string& name, const std::string& here, int links, UniqueFd* out,
            std::string* refused_at) {
  if (links >= kMaxLinks) return -ELOOP;
  struct stat st;
  if (name != ".." && (::fstatat(holder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !OwnedByUs(st))) {
    return Refuse(-EPERM, here, refused_at);
  }
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(here.c_str(), nullptr), &std::free);
  if (!real) return -errno;
  return Walk(real.get(), links + 1, out, refused_at);
}

// The folder at the absolute `path`, reached from the root one name at a time, each checked on
// its descriptor.
int Walk(const std::string& path, int links, UniqueFd* out, std::string* refused_at) {
  UniqueFd current(::open("/", kFolderFlags));
  if (!current.valid()) return -errno;
  int rc = Refuse(CheckAncestor(current.get()), "/", refused_at);
  std::string walked;
  std::istringstream names(path);
  std::string name;
  while (rc == 0 && std::getline(names, name, '/')) {
    if (name.empty() || name == ".") continue;
    const std::string here = walked + "/" + name;
    UniqueFd next(name == ".." ? -1 : ::openat(current.get(), name.c_str(), kFolderFlags));
    struct stat st;
    if (next.valid()) {
      rc = Refuse(CheckAncestor(next.get()), here, refused_at);
    } else if (name == ".." || ((errno == ELOOP || errno == ENOTDIR) &&
                                ::fstatat(current.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                                S_ISLNK(st.st_mode))) {
      rc = Resolve(current.get(), name, here, links, &next, refused_at);
    } else {
      return -errno;
    }
    current = std::move(next);
    walked = here;
  }
  if (rc == 0) *out = std::move(current);
  return rc;
}

}  // namespace

int OpenOwnedFolder(const std::string& path, mode_t mode, const std::function<void()>& after_open, UniqueFd* folder,
                    std::string* refused_at) {
  if (refused_at != nullptr) refused_at->clear();
  const size_t cut = path.rfind('/');
  if (path.empty() || path[0] != '/' || cut + 1 >= path.size()) return -EINVAL;
  const std::string name = path.substr(cut + 1);
  if (name == "." || name == "..") return -EINVAL;
  UniqueFd parent;
  int rc = Walk(path.substr(0, cut), 0, &parent, refused_at);
  if (rc != 0) return rc;
  if (::mkdirat(parent.get(), name.c_str(), mode) != 0 && errno != EEXIST) return -errno;
  UniqueFd opened(::openat(parent.get(), name.c_str(), kFolderFlags));
  if (!opened.valid()) return Refuse(errno == ELOOP ? -ENOTDIR : -errno, path, refused_at);
  if (after_open) after_open();
  rc = Refuse(CheckOwnFolder(opened.get()), path, refused_at);
  if (rc != 0) return rc;
  // Checked first: a folder others could write stays refused rather than quietly closed.
  struct stat st;
  if (::fstat(opened.get(), &st) != 0) return -errno;
  // A read-only file system keeps the checked folder as it is: nobody can change what is in it,
  // and what the service must write there fails on its own, saying so.
  if ((st.st_mode & kModeBits) != mode && ::fchmod(opened.get(), mode) != 0 && errno != EROFS) return -errno;
  *folder = std::move(opened);
  return 0;
}

namespace {

std::string ModeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof(text), "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

std::string UidText(uid_t uid) { return std::to_string(uid); }

// The clause for the folder itself, or for a folder or link on the way (`on_the_way`, whose own
// name then starts the clause).
std::string RefusedEntry(const std::string& at, bool on_the_way) {
  const std::string subject = on_the_way ? "'" + at + "' above it" : "it";
  struct stat st;
  if (::lstat(at.c_str(), &st) != 0) return subject + " cannot be read (" + std::strerror(errno) + ")";
  if (!on_the_way && S_ISLNK(st.st_mode)) return "a link stands at its name";
  if (!on_the_way && !S_ISDIR(st.st_mode)) return "a file that is no folder stands at its name";
  if (on_the_way && !OwnedByUs(st)) {
    return subject + " belongs to user " + UidText(st.st_uid) + ", neither root nor this user (" + UidText(::geteuid()) +
           ")";
  }
  if (!on_the_way && st.st_uid != ::geteuid()) {
    return "it belongs to user " + UidText(st.st_uid) + ", not to this user (" + UidText(::geteuid()) + ")";
  }
  if ((st.st_mode & kForeignWriteBits) != 0) {
    if (!on_the_way) return "other users may write it (mode " + ModeText(st.st_mode) + ")";
    return subject + " may be written by other users (mode " + ModeText(st.st_mode) + ") and has no sticky bit";
  }
  return subject + " was changed while it was checked";
}

}  // namespace

std::string OwnedFolderRefusal(int rc, const std::string& path, const std::string& refused_at) {
  if ((rc == -EPERM || rc == -ENOTDIR) && !refused_at.empty()) return RefusedEntry(refused_at, refused_at != path);
  return std::string("it cannot be made or opened (") + std::strerror(-rc) + ")";
}

}  // namespace platform
