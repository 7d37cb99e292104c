#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
  std::shared_ptr<const UniqueFd> fd;  // shared with the thread's kept images and other readers
  DiskIdentity identity;
};

// Opens the disk at `path`. An image file stays open on the calling thread after the last
// reader lets go of it, and the next open of the same path on that thread takes it again while
// the path names the same file (one status read instead of an open); a block device is opened
// anew every time, since a descriptor held on one keeps a mapper or loop device busy and a
// removable drive's door locked. False, with errno set, when the disk cannot be opened or
// measured.
bool OpenDiskFile(const std::string& path, DiskFile* out);

// While one lives on a thread, an image file that thread opened or checked since the view began
// is taken again without reading its path's status: one operation sees each disk as it was
// when the operation first looked at it. Views nest; the outermost one ends it.
class DiskFileView {
 public:
  DiskFileView();
  ~DiskFileView();
  DiskFileView(const DiskFileView&) = delete;
  DiskFileView& operator=(const DiskFileView&) = delete;
};

// Closes the image files this thread keeps open, but those at `paths` (the disks of the
// machine now), so a disk taken out of the machine's description is not held open.
void KeepDiskFilesOnly(const std::vector<std::string>& paths);

}  // namespace platform
