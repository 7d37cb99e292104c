// How much the snapshot folder holds: ShadowStorageUsedBytes of shadow_storage.h.
#include <dirent.h>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <tuple>
#include <utility>

#include "common/base/error_code.h"
#include "platform/files/unique_fd.h"
#include "platform/snapshot/shadow_storage.h"
#include "platform/volume/volume.h"

namespace platform {
namespace {

constexpr uint32_t kExtentsPerCall = 256;
constexpr uint64_t kBytesPerStatBlock = 512;

// A physical byte range [first, second).
using Range = std::pair<uint64_t, uint64_t>;

// The physical ranges of the file's bytes [start, end), split by whether the file system marks
// them shared; false when it gives no extent map.
bool physicalExtents(int fd, uint64_t start, uint64_t end, std::vector<Range>* alone,
                     std::vector<Range>* shared) {
  std::vector<unsigned char> buffer(sizeof(fiemap) + kExtentsPerCall * sizeof(fiemap_extent));
  auto* map = reinterpret_cast<fiemap*>(buffer.data());
  for (uint64_t next = start; next < end;) {
    std::fill(buffer.begin(), buffer.end(), 0);
    map->fm_start = next;
    map->fm_length = end - next;
    map->fm_extent_count = kExtentsPerCall;
    if (ioctl(fd, FS_IOC_FIEMAP, map) != 0) return false;
    if (map->fm_mapped_extents == 0) break;
    bool last = false;
    for (uint32_t i = 0; i < map->fm_mapped_extents; ++i) {
      const fiemap_extent& e = map->fm_extents[i];
      // Delayed or inline data has no place of its own yet: it is the file's alone.
      const bool placed = (e.fe_flags & (FIEMAP_EXTENT_UNKNOWN | FIEMAP_EXTENT_DATA_INLINE)) == 0;
      const bool isShared = placed && (e.fe_flags & FIEMAP_EXTENT_SHARED) != 0;
      (isShared ? shared : alone)->emplace_back(e.fe_physical, e.fe_physical + e.fe_length);
      next = std::max<uint64_t>(next, e.fe_logical + e.fe_length);
      last = last || (e.fe_flags & FIEMAP_EXTENT_LAST) != 0;
    }
    if (last) break;
  }
  return true;
}

// Sorted, with overlapping and touching ranges joined.
std::vector<Range> joined(std::vector<Range> ranges) {
  std::sort(ranges.begin(), ranges.end());
  std::vector<Range> out;
  for (const Range& r : ranges) {
    if (!out.empty() && r.first <= out.back().second) {
      out.back().second = std::max(out.back().second, r.second);
    } else {
      out.push_back(r);
    }
  }
  return out;
}

// The bytes of `ranges` that no range of `covered` holds; both joined.
uint64_t bytesOutside(const std::vector<Range>& ranges, const std::vector<Range>& covered) {
  uint64_t total = 0;
  size_t c = 0;
  for (const Range& r : ranges) {
    uint64_t at = r.first;
    while (c < covered.size() && covered[c].second <= at) ++c;
    for (size_t k = c; k < covered.size() && covered[k].first < r.second && at < r.second; ++k) {
      if (covered[k].first > at) total += covered[k].first - at;
      at = std::max(at, covered[k].second);
    }
    if (at < r.second) total += r.second - at;
  }
  return total;
}

uint64_t length(const Range& r) { return r.second - r.first; }

// What the sources of the folder's snapshots hold: blocks a snapshot shares with them cost it
// nothing. A source that cannot be found or mapped shares nothing.
std::vector<Range> sourceExtents(const SnapshotRegistry& registry) {
  std::vector<SnapshotRecord> records;
  if (registry.list(&records) != ERR_OK) return {};
  std::set<std::tuple<std::string, uint64_t, uint64_t>> sources;
  for (const SnapshotRecord& record : records) {
    Volume volume;
    if (record.method != SnapshotRecord::kClone ||
        FindVolume(record.sourceVolume, &volume, VolumeDetail::kExtents) != ERR_OK) {
      continue;
    }
    sources.emplace(volume.diskPath, volume.offset, volume.length);
  }
  std::vector<Range> held;
  for (const auto& [path, offset, bytes] : sources) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.valid()) physicalExtents(fd.get(), offset, offset + bytes, &held, &held);
  }
  return joined(std::move(held));
}

}  // namespace

int ShadowStorageUsedBytes(const SnapshotRegistry& registry, uint64_t* out) {
  *out = 0;
  DIR* dir = opendir(registry.folder().c_str());
  if (dir == nullptr) return errno == ENOENT ? ERR_OK : ERR_IO;
  uint64_t alone = 0;
  std::vector<Range> shared;
  bool readable = true;
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(dir);
    if (entry == nullptr) {
      readable = errno == 0;
      break;
    }
    if (entry->d_name[0] == '.') continue;
    UniqueFd fd(openat(dirfd(dir), entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat st {};
    if (!fd.valid() && (errno == ENOENT || errno == ELOOP)) continue;  // gone, or a link
    if (!fd.valid() || fstat(fd.get(), &st) != 0) {
      readable = false;
      break;
    }
    if (!S_ISREG(st.st_mode)) continue;
    std::vector<Range> own;
    if (physicalExtents(fd.get(), 0, static_cast<uint64_t>(st.st_size), &own, &shared)) {
      for (const Range& r : own) alone += length(r);
    } else {
      alone += static_cast<uint64_t>(st.st_blocks) * kBytesPerStatBlock;
    }
  }
  closedir(dir);
  if (!readable) return ERR_IO;
  *out = alone + (shared.empty() ? 0 : bytesOutside(joined(std::move(shared)), sourceExtents(registry)));
  return ERR_OK;
}

}  // namespace platform
