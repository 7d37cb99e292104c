#include "platform/volume/disk_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

// A machine has few disks; beyond this the image kept longest is closed.
constexpr size_t kMaxKeptImages = 16;

struct KeptImage {
  std::string path;
  DiskFile disk;
  uint64_t checkedInView = 0;  // the view in which the path last named this file, 0 for none
};

// The thread's open views, and the number of the current one (0 while none is open).
thread_local int openViews = 0;
thread_local uint64_t currentView = 0;
thread_local uint64_t lastView = 0;

// The image files this thread keeps open; no other thread sees them, so no lock.
std::vector<KeptImage>& keptImages() {
  thread_local std::vector<KeptImage> kept;
  return kept;
}

void forget(const std::string& path) {
  std::vector<KeptImage>& kept = keptImages();
  kept.erase(std::remove_if(kept.begin(), kept.end(),
                            [&](const KeptImage& k) { return k.path == path; }),
             kept.end());
}

bool identify(int fd, const struct stat& st, DiskIdentity* out) {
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

// The kept image at `path`, if the path names the file it was opened from; its length as the
// status says now.
bool findKept(const std::string& path, const struct stat& st, DiskFile* out) {
  for (KeptImage& k : keptImages()) {
    if (k.path != path) {
      continue;
    }
    if (!S_ISREG(st.st_mode) || k.disk.identity.device != static_cast<uint64_t>(st.st_dev) ||
        k.disk.identity.inode != static_cast<uint64_t>(st.st_ino)) {
      return false;
    }
    k.disk.identity.size = static_cast<uint64_t>(st.st_size);
    k.checkedInView = currentView;
    *out = k.disk;
    return true;
  }
  return false;
}

// The kept image at `path` already checked in the current view.
bool findChecked(const std::string& path, DiskFile* out) {
  if (currentView == 0) {
    return false;
  }
  for (const KeptImage& k : keptImages()) {
    if (k.path == path && k.checkedInView == currentView) {
      *out = k.disk;
      return true;
    }
  }
  return false;
}

}  // namespace

DiskFileView::DiskFileView() {
  if (openViews++ == 0) {
    currentView = ++lastView;
  }
}

DiskFileView::~DiskFileView() {
  if (--openViews == 0) {
    currentView = 0;
  }
}

bool OpenDiskFile(const std::string& path, DiskFile* out) {
  if (findChecked(path, out)) {
    return true;
  }
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    forget(path);
    return false;
  }
  if (findKept(path, st, out)) {
    return true;
  }
  forget(path);
  // Non-blocking, so that opening a drive without a medium does not wait for one.
  auto fd = std::make_shared<UniqueFd>(
      open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!fd->valid() || fstat(fd->get(), &st) != 0) {
    return false;
  }
  DiskFile disk;
  disk.fd = fd;
  if (!identify(fd->get(), st, &disk.identity)) {
    return false;
  }
  if (S_ISREG(st.st_mode)) {
    std::vector<KeptImage>& kept = keptImages();
    if (kept.size() >= kMaxKeptImages) {
      kept.erase(kept.begin());
    }
    kept.push_back(KeptImage{path, disk, currentView});
  }
  *out = std::move(disk);
  return true;
}

void KeepDiskFilesOnly(const std::vector<std::string>& paths) {
  std::vector<KeptImage>& kept = keptImages();
  kept.erase(std::remove_if(kept.begin(), kept.end(),
                            [&](const KeptImage& k) {
                              return std::find(paths.begin(), paths.end(), k.path) == paths.end();
                            }),
             kept.end());
}

}  // namespace platform
