#include "platform/snapshot/shadow_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <set>

#include "common/base/error_code.h"
#include "platform/files/unique_fd.h"
#include "platform/snapshot/snapshot_files.h"
#include "platform/volume/machine_description.h"

namespace platform {
namespace {

constexpr uint64_t kReserveDivisor = 10;

// What this process was told and found, per folder.
struct FolderNotes {
  std::set<std::string> removedLast;
  bool refused = false;
  ShadowStorageRefusal refusal;
};

std::mutex& notesLock() {
  static std::mutex lock;
  return lock;
}

// Guarded by notesLock().
std::map<std::string, FolderNotes>& notes() {
  static std::map<std::string, FolderNotes> kept;
  return kept;
}

std::set<std::string> removedLast(const std::string& folder) {
  std::lock_guard<std::mutex> guard(notesLock());
  return notes()[folder].removedLast;
}

int refuse(const std::string& folder, uint64_t needed, uint64_t bound, const std::string& reason) {
  std::lock_guard<std::mutex> guard(notesLock());
  FolderNotes& folderNotes = notes()[folder];
  folderNotes.refused = true;
  folderNotes.refusal = ShadowStorageRefusal{needed, bound, reason};
  return ERR_DISKFULL;
}

int granted(const std::string& folder) {
  std::lock_guard<std::mutex> guard(notesLock());
  notes()[folder].refused = false;
  return ERR_OK;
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

// The order in which snapshots go: those removed last after all others, each part oldest
// first. Creation times count whole seconds, so snapshots of one second are told apart by when
// their records were written.
void orderForRemoval(const SnapshotRegistry& registry, std::vector<SnapshotRecord>* records) {
  const std::set<std::string> last = removedLast(registry.folder());
  std::map<std::string, uint64_t> writtenAt;
  for (const SnapshotRecord& record : *records) writtenAt[record.id] = written(registry.recordPath(record.id));
  std::stable_sort(records->begin(), records->end(), [&](const SnapshotRecord& a, const SnapshotRecord& b) {
    const bool aLast = last.count(a.id) != 0;
    const bool bLast = last.count(b.id) != 0;
    if (aLast != bLast) return bLast;
    if (a.creationTime != b.creationTime) return a.creationTime < b.creationTime;
    return writtenAt[a.id] < writtenAt[b.id];
  });
}

}  // namespace

int HoldSnapshotCopy(int fd) {
  if (flock(fd, LOCK_SH | LOCK_NB) == 0) return ERR_OK;
  return errno == EWOULDBLOCK ? ERR_LOCKED_FILE : ERR_IO;
}

int ShadowStorageMaxBytes(const std::string& folder, uint64_t used, uint64_t* out) {
  MachineDescription machine;
  if (LoadMachineDescription(&machine) == ERR_OK && machine.shadowStorageMaxBytes > 0) {
    *out = machine.shadowStorageMaxBytes;
    return ERR_OK;
  }
  struct statvfs vfs {};
  if (statvfs(folder.c_str(), &vfs) != 0) return ERR_IO;
  const uint64_t size = static_cast<uint64_t>(vfs.f_blocks) * vfs.f_frsize;
  const uint64_t free = static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
  const uint64_t reserve = std::min(size / kReserveDivisor, kShadowStorageReserveMax);
  *out = used + (free > reserve ? free - reserve : 0);
  return ERR_OK;
}

void SetSnapshotsRemovedLast(const std::string& folder, const std::vector<std::string>& ids) {
  std::lock_guard<std::mutex> guard(notesLock());
  notes()[folder].removedLast = std::set<std::string>(ids.begin(), ids.end());
}

bool LastShadowStorageRefusal(const std::string& folder, ShadowStorageRefusal* out) {
  std::lock_guard<std::mutex> guard(notesLock());
  const auto found = notes().find(folder);
  if (found == notes().end() || !found->second.refused) return false;
  *out = found->second.refusal;
  return true;
}

int MakeShadowStorageRoom(const SnapshotRegistry& registry, uint64_t needed,
                          const std::vector<std::string>& keep) {
  const std::string& folder = registry.folder();
  uint64_t used = 0;
  uint64_t max = 0;
  // A folder that cannot be measured could hold anything: it has no room.
  if (ShadowStorageUsedBytes(registry, &used) != ERR_OK) {
    return refuse(folder, needed, 0, "the shadow folder cannot be read");
  }
  if (ShadowStorageMaxBytes(folder, used, &max) != ERR_OK) {
    return refuse(folder, needed, 0, "the shadow folder's file system cannot be read");
  }
  if (needed > max) return refuse(folder, needed, max, "larger than the bound");
  if (used <= max - needed) return granted(folder);
  std::vector<SnapshotRecord> records;
  if (registry.list(&records) != ERR_OK) return refuse(folder, needed, max, "the shadow folder cannot be read");
  orderForRemoval(registry, &records);
  // The count is measured again after each removal, since a removed clone may leave blocks
  // that another snapshot now holds alone.
  for (const SnapshotRecord& record : records) {
    if (std::find(keep.begin(), keep.end(), record.id) != keep.end()) continue;
    if (!removeUnheld(registry, record.id)) continue;
    if (ShadowStorageUsedBytes(registry, &used) != ERR_OK) {
      return refuse(folder, needed, max, "the shadow folder cannot be read");
    }
    if (used <= max - needed) return granted(folder);
  }
  return refuse(folder, needed, max, "the snapshots that may go do not free enough");
}

}  // namespace platform
