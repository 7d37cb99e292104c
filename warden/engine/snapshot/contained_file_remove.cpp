#include "warden/engine/snapshot/contained_file_remove.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// Splits the part of `path` below `root` into its components; false when it is not below it
// or a component is empty, "." or "..".
bool componentsBelow(const std::string& root, const std::string& path,
                     std::vector<std::string>* parts) {
  std::string top = root;
  while (top.size() > 1 && top.back() == '/') top.pop_back();
  if (top.empty() || top.front() != '/') return false;
  const std::string prefix = top == "/" ? top : top + "/";
  if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string rest = path.substr(prefix.size());
  size_t start = 0;
  for (;;) {
    const size_t slash = rest.find('/', start);
    const std::string part =
        rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    parts->push_back(part);
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

ContainedRemoveResult fromErrno(int error) {
  if (error == ENOENT) return CONTAINED_REMOVE_MISSING;
  // A link where a folder was expected, or something that is not a folder.
  if (error == ELOOP || error == ENOTDIR) return CONTAINED_REMOVE_REFUSED;
  return CONTAINED_REMOVE_FAILED;
}

}  // namespace

ContainedRemoveResult removeFileBelow(const std::string& root, const std::string& path) {
  std::vector<std::string> parts;
  if (!componentsBelow(root, path, &parts)) return CONTAINED_REMOVE_REFUSED;

  Fd dir(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return fromErrno(errno);
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    const int next =
        ::openat(dir.get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) return fromErrno(errno);
    dir.reset(next);
  }

  const std::string& name = parts.back();
  struct stat st;
  if (::fstatat(dir.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return fromErrno(errno);
  if (!S_ISREG(st.st_mode)) return CONTAINED_REMOVE_REFUSED;
  // Should the name be swapped for a link in between, unlinkat removes the link itself.
  if (::unlinkat(dir.get(), name.c_str(), 0) != 0) return fromErrno(errno);
  return CONTAINED_REMOVE_OK;
}
