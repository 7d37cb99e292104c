/*
 * Reads a regular file's extent map with repeated FIEMAP calls, asking the file system to flush
 * dirty data first. Each extent is marked inexact when its flags say its device offset cannot be
 * compared.
 */
#include "platform/snapshot/extent_map.h"

#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "common/base/error_code.h"

namespace platform {
namespace {

constexpr uint32_t kExtentsPerCall = 512;
// Extents whose place on the device does not say where the bytes are.
constexpr uint32_t kInexactFlags = FIEMAP_EXTENT_UNKNOWN | FIEMAP_EXTENT_DELALLOC |
                                   FIEMAP_EXTENT_ENCODED | FIEMAP_EXTENT_DATA_ENCRYPTED |
                                   FIEMAP_EXTENT_NOT_ALIGNED | FIEMAP_EXTENT_DATA_INLINE |
                                   FIEMAP_EXTENT_DATA_TAIL;
// Bounds a map of a damaged or hostile file.
constexpr size_t kMaxExtents = 1u << 24;

}  // namespace

int ReadExtentMap(const std::string& path, std::vector<FileExtent>* out, uint64_t* fileSize) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    return ERR_IO;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return ERR_IO;
  }
  // Room for one fiemap header plus kExtentsPerCall extents, reused for every call.
  std::vector<unsigned char> buffer(sizeof(fiemap) + kExtentsPerCall * sizeof(fiemap_extent));
  auto* map = reinterpret_cast<fiemap*>(buffer.data());
  std::vector<FileExtent> extents;
  uint64_t next = 0;
  bool last = false;
  int rc = ERR_OK;
  while (!last && rc == ERR_OK) {
    // Zeroed each time so no extent or count from the previous call is mistaken for new output.
    std::fill(buffer.begin(), buffer.end(), 0);
    map->fm_start = next;
    // Each call asks from the end of the last extent seen up to the largest offset FIEMAP allows.
    map->fm_length = FIEMAP_MAX_OFFSET - next;
    map->fm_flags = FIEMAP_FLAG_SYNC;
    map->fm_extent_count = kExtentsPerCall;
    if (ioctl(fd, FS_IOC_FIEMAP, map) != 0) {
      rc = ERR_IO;
      break;
    }
    // No extents past `next`: the file has no more data, even if no extent carried the last flag.
    if (map->fm_mapped_extents == 0) {
      break;
    }
    for (uint32_t i = 0; i < map->fm_mapped_extents; ++i) {
      const fiemap_extent& e = map->fm_extents[i];
      extents.push_back({e.fe_logical, e.fe_physical, e.fe_length, (e.fe_flags & kInexactFlags) == 0});
      next = e.fe_logical + e.fe_length;
      last = last || (e.fe_flags & FIEMAP_EXTENT_LAST) != 0;
    }
    // Checked after each batch, so the map can exceed the cap by up to one batch before the read
    // fails.
    if (extents.size() > kMaxExtents) {
      rc = ERR_IO;
    }
  }
  ::close(fd);
  // The outputs are touched only on success; the size is the one taken when the file was opened.
  if (rc == ERR_OK) {
    *out = std::move(extents);
    *fileSize = static_cast<uint64_t>(st.st_size);
  }
  return rc;
}

}  // namespace platform
