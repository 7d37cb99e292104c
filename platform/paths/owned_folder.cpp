#include "platform/paths/owned_folder.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

namespace platform {
namespace {

constexpr mode_t kModeBits = 07777;
constexpr mode_t kForeignWriteBits = S_IWGRP | S_IWOTH;
constexpr uid_t kRootUid = 0;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Links followed on the way to one folder, as the kernel's own bound on a path.
constexpr int kMaxLinks = 40;
// Folders made on the way to the one asked for, as an administrator's mkdir would make them.
constexpr mode_t kMadeOnTheWayMode = 0755;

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

// The names of `path` in order, as a stack whose top is the first name.
void PushNames(const std::string& path, std::vector<std::string>* names) {
  std::vector<std::string> in_order;
  std::istringstream stream(path);
  std::string name;
  while (std::getline(stream, name, '/')) {
    if (!name.empty() && name != ".") in_order.push_back(name);
  }
  names->insert(names->end(), in_order.rbegin(), in_order.rend());
}

// Where a walk stands: the folder open, and its path with no link in it.
struct Place {
  UniqueFd folder;
  std::string real;  // "" for the root
};

int StartAtRoot(Place* place, std::string* refused_at) {
  place->folder = UniqueFd(::open("/", kFolderFlags));
  place->real.clear();
  if (!place->folder.valid()) return -errno;
  return Refuse(CheckAncestor(place->folder.get()), "/", refused_at);
}

// The link `name` in the folder of `place`, which was checked already: it counts only when it is
// root's or ours, as a folder on the way does, so that nobody else chose where it leads; what it
// holds is then walked name by name like the rest of the path, every further link checked alike.
int FollowLink(Place* place, const std::string& name, int* links, std::vector<std::string>* names,
               std::string* refused_at) {
  const std::string here = place->real + "/" + name;
  if (++*links > kMaxLinks) return Refuse(-ELOOP, here, refused_at);
  struct stat st;
  if (::fstatat(place->folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return -errno;
  if (!OwnedByUs(st)) return Refuse(-EPERM, here, refused_at);
  std::vector<char> target(static_cast<size_t>(PATH_MAX) + 1);
  const ssize_t length = ::readlinkat(place->folder.get(), name.c_str(), target.data(), target.size());
  if (length < 0) return -errno;
  if (static_cast<size_t>(length) >= target.size()) return Refuse(-ENAMETOOLONG, here, refused_at);
  const std::string leads_to(target.data(), static_cast<size_t>(length));
  if (leads_to.empty()) return -ENOENT;
  PushNames(leads_to, names);
  return leads_to[0] == '/' ? StartAtRoot(place, refused_at) : 0;
}

// The folder above the one of `place`: its real path has no link, so it was walked and is
// checked again as it stands now.
int StepUp(Place* place, std::string* refused_at) {
  if (place->real.empty()) return 0;
  UniqueFd up(::openat(place->folder.get(), "..", kFolderFlags));
  if (!up.valid()) return -errno;
  place->real.resize(place->real.rfind('/'));
  place->folder = std::move(up);
  return Refuse(CheckAncestor(place->folder.get()), place->real.empty() ? "/" : place->real, refused_at);
}

// Makes the missing folder `name` in the folder of `place`, which was checked already, so only
// root or we could have made anything at that name first; what stands there is checked as any
// folder on the way when it is opened.
int MakeMissing(const Place& place, const std::string& name) {
  if (::mkdirat(place.folder.get(), name.c_str(), kMadeOnTheWayMode) != 0 && errno != EEXIST) return -errno;
  return 0;
}

// The folder at the absolute `path`, reached from the root one name at a time, each folder and
// link checked on the way; with `make_missing` a folder missing on the way is made after its
// parent's check. `real` (when set) gets its path without links.
int Walk(const std::string& path, bool make_missing, UniqueFd* out, std::string* real, std::string* refused_at) {
  Place place;
  int rc = StartAtRoot(&place, refused_at);
  std::vector<std::string> names;
  PushNames(path, &names);
  int links = 0;
  while (rc == 0 && !names.empty()) {
    const std::string name = names.back();
    names.pop_back();
    if (name == "..") {
      rc = StepUp(&place, refused_at);
      continue;
    }
    UniqueFd next(::openat(place.folder.get(), name.c_str(), kFolderFlags));
    if (!next.valid() && errno == ENOENT && make_missing) {
      rc = MakeMissing(place, name);
      if (rc == 0) next = UniqueFd(::openat(place.folder.get(), name.c_str(), kFolderFlags));
    }
    struct stat st;
    if (next.valid()) {
      place.real += "/" + name;
      place.folder = std::move(next);
      rc = Refuse(CheckAncestor(place.folder.get()), place.real, refused_at);
    } else if (rc == 0 && (errno == ELOOP || errno == ENOTDIR) &&
               ::fstatat(place.folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
      rc = FollowLink(&place, name, &links, &names, refused_at);
    } else if (rc == 0) {
      rc = -errno;
    }
  }
  if (rc != 0) return rc;
  if (real != nullptr) *real = place.real.empty() ? "/" : place.real;
  *out = std::move(place.folder);
  return 0;
}

}  // namespace

namespace {

int OpenOwned(const std::string& path, mode_t mode, const std::function<void()>& after_open, bool make_missing,
              UniqueFd* folder, std::string* refused_at) {
  if (refused_at != nullptr) refused_at->clear();
  const size_t cut = path.rfind('/');
  if (path.empty() || path[0] != '/' || cut + 1 >= path.size()) return -EINVAL;
  const std::string name = path.substr(cut + 1);
  if (name == "." || name == "..") return -EINVAL;
  UniqueFd parent;
  int rc = Walk(path.substr(0, cut), make_missing, &parent, nullptr, refused_at);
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

}  // namespace

int OpenOwnedFolder(const std::string& path, mode_t mode, const std::function<void()>& after_open, UniqueFd* folder,
                    std::string* refused_at) {
  return OpenOwned(path, mode, after_open, false, folder, refused_at);
}

int OpenOwnedFolderMakingWay(const std::string& path, mode_t mode, UniqueFd* folder, std::string* refused_at) {
  return OpenOwned(path, mode, nullptr, true, folder, refused_at);
}

int ResolveOwnedPath(const std::string& path, std::string* real) {
  if (path.empty() || path[0] != '/') return -EINVAL;
  UniqueFd folder;
  return Walk(path, false, &folder, real, nullptr);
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
