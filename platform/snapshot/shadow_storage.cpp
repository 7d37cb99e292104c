#include "platform/snapshot/shadow_storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>

#include "common/base/error_code.h"
#include "platform/files/unique_fd.h"
#include "platform/snapshot/snapshot_files.h"
#include "platform/volume/machine_description.h"

namespace platform {
namespace {

// Windows gives a volume's shadow storage a tenth of the volume unless told otherwise.
constexpr uint64_t kDefaultShareDivisor = 10;
constexpr uint32_t kExtentsPerCall = 256;

// The bytes of the file's extents that the file system does not mark shared; false when it
// gives no extent map. A clone shares every block with its source until one side rewrites it,
// so it costs only the blocks the source has rewritten since, which is what a shadow-copy store
// keeps of a volume; a copy shares nothing and counts whole. Blocks that only snapshots share
// among themselves count in none of them: removing one of those snapshots frees none of them,
// and they count again once one snapshot alone holds them.
bool unsharedBytes(int fd, uint64_t* out) {
  std::vector<unsigned char> buffer(sizeof(fiemap) + kExtentsPerCall * sizeof(fiemap_extent));
  auto* map = reinterpret_cast<fiemap*>(buffer.data());
  uint64_t next = 0;
  uint64_t total = 0;
  for (;;) {
    std::fill(buffer.begin(), buffer.end(), 0);
    map->fm_start = next;
    map->fm_length = FIEMAP_MAX_OFFSET - next;
    map->fm_extent_count = kExtentsPerCall;
    if (ioctl(fd, FS_IOC_FIEMAP, map) != 0) return false;
    if (map->fm_mapped_extents == 0) break;
    bool last = false;
    for (uint32_t i = 0; i < map->fm_mapped_extents; ++i) {
      const fiemap_extent& e = map->fm_extents[i];
      if ((e.fe_flags & FIEMAP_EXTENT_SHARED) == 0) total += e.fe_length;
      next = e.fe_logical + e.fe_length;
      last = last || (e.fe_flags & FIEMAP_EXTENT_LAST) != 0;
    }
    if (last) break;
  }
  *out = total;
  return true;
}

uint64_t fileBytes(int dir, const char* name) {
  UniqueFd fd(openat(dir, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  struct stat st {};
  if (!fd.valid() || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  uint64_t bytes = 0;
  if (unsharedBytes(fd.get(), &bytes)) return bytes;
  return static_cast<uint64_t>(st.st_blocks) * 512;
}

// Removes the snapshot unless a reader holds its copy: the exclusive lock, taken without
// waiting, fails while any shared one is held, and is kept while its files go.
bool removeUnheld(const SnapshotRegistry& registry, const std::string& id) {
  UniqueFd copy(::open(registry.volumePath(id).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (copy.valid() && flock(copy.get(), LOCK_EX | LOCK_NB) != 0) return false;
  return RemoveSnapshotFiles(registry, id) == ERR_OK;
}

// When the file was last written, in nanoseconds; 0 when it cannot be read.
uint64_t written(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return 0;
  return static_cast<uint64_t>(st.st_mtim.tv_sec) * 1000000000ull + static_cast<uint64_t>(st.st_mtim.tv_nsec);
}

}  // namespace

uint64_t ShadowStorageMaxBytes(const std::string& folder) {
  MachineDescription machine;
  if (LoadMachineDescription(&machine) == ERR_OK && machine.shadowStorageMaxBytes > 0) {
    return machine.shadowStorageMaxBytes;
  }
  struct statvfs vfs {};
  if (statvfs(folder.c_str(), &vfs) != 0) return 0;
  return static_cast<uint64_t>(vfs.f_blocks) * vfs.f_frsize / kDefaultShareDivisor;
}

uint64_t ShadowStorageUsedBytes(const std::string& folder) {
  UniqueFd dirFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dirFd.valid()) return 0;
  DIR* dir = fdopendir(dup(dirFd.get()));
  if (dir == nullptr) return 0;
  uint64_t total = 0;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    total += fileBytes(dirFd.get(), entry->d_name);
  }
  closedir(dir);
  return total;
}

int MakeShadowStorageRoom(const SnapshotRegistry& registry, uint64_t needed,
                          const std::vector<std::string>& keep) {
  const uint64_t max = ShadowStorageMaxBytes(registry.folder());
  if (max == 0 || needed > max) return ERR_DISKFULL;  // nothing removed can make it fit
  auto fits = [&] { return ShadowStorageUsedBytes(registry.folder()) <= max - needed; };
  if (fits()) return ERR_OK;
  std::vector<SnapshotRecord> records;
  if (registry.list(&records) != ERR_OK) return ERR_DISKFULL;
  // Oldest first. Creation times count whole seconds, so snapshots of one second are told
  // apart by when their records were written. The count is measured again after each removal,
  // since a removed clone may leave blocks that another snapshot now holds alone.
  std::stable_sort(records.begin(), records.end(), [&](const SnapshotRecord& a, const SnapshotRecord& b) {
    if (a.creationTime != b.creationTime) return a.creationTime < b.creationTime;
    return written(registry.recordPath(a.id)) < written(registry.recordPath(b.id));
  });
  for (const SnapshotRecord& record : records) {
    if (std::find(keep.begin(), keep.end(), record.id) != keep.end()) continue;
    if (removeUnheld(registry, record.id) && fits()) return ERR_OK;
  }
  return fits() ? ERR_OK : ERR_DISKFULL;
}

}  // namespace platform
