#include "platform/volume/disk_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace platform {
namespace {

struct OpenedInView {
  std::string path;
  DiskFile disk;
};

// The thread's open views and what they opened; no other thread sees them, so no lock.
struct ThreadViews {
  int open = 0;
  std::vector<OpenedInView> opened;
};

ThreadViews& threadViews() {
  thread_local ThreadViews views;
  return views;
}

bool identify(int fd, DiskIdentity* out) {
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    return false;
  }
  // A folder opens for reading, but holds no disk: said as what it is, not as a failed read.
  if (S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return false;
  }
  // A block device's length is not in its node; a file's is.
  const off_t end = S_ISBLK(st.st_mode) ? lseek(fd, 0, SEEK_END) : st.st_size;
  if (end < 0) {
    return false;
  }
  out->device = static_cast<uint64_t>(st.st_dev);
  out->inode = static_cast<uint64_t>(st.st_ino);
  out->rdev = S_ISBLK(st.st_mode) ? static_cast<uint64_t>(st.st_rdev) : 0;
  out->size = static_cast<uint64_t>(end);
  return true;
}

}  // namespace

DiskFileView::DiskFileView() { ++threadViews().open; }

DiskFileView::~DiskFileView() {
  ThreadViews& views = threadViews();
  if (--views.open == 0) {
    views.opened.clear();
  }
}

bool OpenDiskFile(const std::string& path, DiskFile* out) {
  ThreadViews& views = threadViews();
  if (views.open > 0) {
    for (const OpenedInView& o : views.opened) {
      if (o.path == path) {
        *out = o.disk;
        return true;
      }
    }
  }
  // Non-blocking, so that opening a drive without a medium does not wait for one.
  auto fd = std::make_shared<UniqueFd>(
      open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  DiskFile disk;
  if (!fd->valid() || !identify(fd->get(), &disk.identity)) {
    const int error = errno;
    fd.reset();  // closed here, so that the close cannot change errno on the way out
    errno = error;
    return false;
  }
  disk.fd = std::move(fd);
  if (views.open > 0) {
    views.opened.push_back(OpenedInView{path, disk});
  }
  *out = std::move(disk);
  return true;
}

}  // namespace platform
