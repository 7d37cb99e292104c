#include "platform/installer/private_folder.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {
namespace {

constexpr mode_t kPrivateFileMode = 0600;
constexpr size_t kCopyChunk = 1 << 20;
constexpr char kDefaultTempFolder[] = "/tmp/";

int CopyInto(int in, int out) {
  std::vector<char> buffer(kCopyChunk);
  for (;;) {
    const ssize_t got = read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) return 0;
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = write(out, buffer.data() + done, static_cast<size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return -1;
      done += put;
    }
  }
}

// The copy half of a move across file systems.
int CopyAcross(const std::string& from, const std::string& to) {
  const int in = open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (in < 0) return -1;
  const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
  if (out < 0) {
    const int saved = errno;
    close(in);
    errno = saved;
    return -1;
  }
  int rc = CopyInto(in, out);
  if (rc == 0) rc = fsync(out);
  const int saved = errno;
  close(in);
  if (close(out) != 0 && rc == 0) rc = -1;
  if (rc != 0) {
    unlink(to.c_str());
    errno = saved;
    return -1;
  }
  if (unlink(from.c_str()) != 0) {
    const int unlink_error = errno;
    unlink(to.c_str());
    errno = unlink_error;
    return -1;
  }
  return 0;
}

}  // namespace

int TempFolder(std::string* out) {
  const char* configured = getenv("TMPDIR");
  std::string folder = (configured != nullptr && configured[0] == '/') ? configured : kDefaultTempFolder;
  if (folder.back() != '/') folder += '/';
  if (folder.size() > kMaxTempFolderLength) return -1;
  *out = folder;
  return 0;
}

int MakePrivateFolder(const std::string& parent, const std::string& prefix, std::string* out) {
  std::string pattern = parent + prefix + "XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) return -1;
  *out = pattern;
  return 0;
}

void RemovePrivateFolder(const std::string& folder) {
  const int dir_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir_fd < 0) return;
  DIR* dir = fdopendir(dir_fd);
  if (dir == nullptr) {
    close(dir_fd);
    return;
  }
  std::vector<std::string> names;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  for (const std::string& name : names) (void)unlinkat(dirfd(dir), name.c_str(), 0);
  closedir(dir);
  (void)rmdir(folder.c_str());
}

bool PathExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

int MoveFile(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EXDEV) return -1;
  return CopyAcross(from, to);
}

int DeleteFile(const std::string& path) { return unlink(path.c_str()); }

}  // namespace platform
