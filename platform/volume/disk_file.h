#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/files/unique_fd.h"

namespace platform {

// A disk as opened now: its file or device node, and its length.
struct DiskIdentity {
  uint64_t device = 0;  // st_dev of the node
  uint64_t inode = 0;
  uint64_t rdev = 0;    // the device number of a block device, else 0
  uint64_t size = 0;    // bytes

  bool operator==(const DiskIdentity& other) const {
    return device == other.device && inode == other.inode && rdev == other.rdev &&
           size == other.size;
  }
};

// A disk (image file or block device) open read-only, to be read with pread only.
struct DiskFile {
  std::shared_ptr<const UniqueFd> fd;  // closed when the last holder lets go
  DiskIdentity identity;
};

// Opens the disk at `path`. Within a DiskFileView the thread opens each path once and is given
// that descriptor again. False, with errno set, when the disk cannot be opened or measured (a
// folder: EISDIR).
bool OpenDiskFile(const std::string& path, DiskFile* out);

// While one lives on a thread, a disk the thread opened since the view began is given again for
// the same path: one operation (an Init) opens each disk once, however many of its volumes it
// reads, and sees it as it was then. What the view holds is closed when the outermost view ends
// (and its readers let go); nothing stays open between operations, so no file system is kept
// from being unmounted.
class DiskFileView {
 public:
  DiskFileView();
  ~DiskFileView();
  DiskFileView(const DiskFileView&) = delete;
  DiskFileView& operator=(const DiskFileView&) = delete;
};

}  // namespace platform
