#include "platform/snapshot/shadow_storage.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <map>
#include <set>

#include "common/base/error_code.h"
#include "platform/snapshot/snapshot_files.h"
#include "platform/volume/machine_description.h"

namespace platform {
namespace {

constexpr uint64_t kReserveDivisor = 10;

// When the file was last written, in nanoseconds; 0 when it cannot be read.
uint64_t written(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return 0;
  return static_cast<uint64_t>(st.st_mtim.tv_sec) * 1000000000ull + static_cast<uint64_t>(st.st_mtim.tv_nsec);
}

// The order in which snapshots go: oldest first. Creation times count whole seconds, so
// snapshots of one second are told apart by when their records were written.
void orderForRemoval(const SnapshotRegistry& registry, std::vector<SnapshotRecord>* records) {
  std::map<std::string, uint64_t> writtenAt;
  for (const SnapshotRecord& record : *records) writtenAt[record.id] = written(registry.recordPath(record.id));
  std::stable_sort(records->begin(), records->end(), [&](const SnapshotRecord& a, const SnapshotRecord& b) {
    if (a.creationTime != b.creationTime) return a.creationTime < b.creationTime;
    return writtenAt[a.id] < writtenAt[b.id];
  });
}

// Why room could not be made, in words: under the file system's own bound, its file system is
// full, and the words say which.
std::string refusalReason(const std::string& folder, bool fileSystems, const std::string& why) {
  return fileSystems ? "the file system holding '" + folder + "' is full: " + why : why;
}

}  // namespace

int ShadowStorageMaxBytes(const std::string& folder, uint64_t used, uint64_t* out, bool* fileSystems) {
  MachineDescription machine;
  const bool set = LoadMachineDescription(&machine) == ERR_OK && machine.shadowStorageMaxBytes > 0;
  if (fileSystems != nullptr) *fileSystems = !set;
  if (set) {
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

void ShadowStorageNotes::setKept(const std::vector<std::string>& ids) {
  std::lock_guard<std::mutex> guard(lock_);
  kept_ = std::set<std::string>(ids.begin(), ids.end());
}

std::set<std::string> ShadowStorageNotes::kept() const {
  std::lock_guard<std::mutex> guard(lock_);
  return kept_;
}

int ShadowStorageNotes::refuse(uint64_t needed, uint64_t bound, const std::string& reason) {
  std::lock_guard<std::mutex> guard(lock_);
  refused_ = true;
  refusal_ = vss::StorageRefusal{needed, bound, reason};
  return ERR_DISKFULL;
}

int ShadowStorageNotes::grant(uint64_t needed, uint64_t bound) {
  std::lock_guard<std::mutex> guard(lock_);
  refused_ = false;
  granted_ = true;
  grantedBytes_ = needed;
  grantedBound_ = bound;
  return ERR_OK;
}

bool ShadowStorageNotes::lastGrant(uint64_t* needed, uint64_t* bound) const {
  std::lock_guard<std::mutex> guard(lock_);
  *needed = grantedBytes_;
  *bound = grantedBound_;
  return granted_;
}

bool ShadowStorageNotes::lastRefusal(vss::StorageRefusal* out) const {
  std::lock_guard<std::mutex> guard(lock_);
  if (!refused_) return false;
  *out = refusal_;
  return true;
}

int ShadowStorageNotes::fail(const std::string& reason) {
  std::lock_guard<std::mutex> guard(lock_);
  failure_ = reason;
  return ERR_IO;
}

bool ShadowStorageNotes::lastFailure(std::string* reason) const {
  std::lock_guard<std::mutex> guard(lock_);
  if (failure_.empty()) return false;
  *reason = failure_;
  return true;
}

int MakeShadowStorageRoom(const SnapshotRegistry& registry, ShadowStorageNotes& notes, uint64_t needed,
                          const std::vector<std::string>& keep) {
  const std::string& folder = registry.folder();
  uint64_t used = 0;
  uint64_t max = 0;
  bool fileSystems = false;
  // A folder that cannot be measured could hold anything: it has no room.
  if (ShadowStorageUsedBytes(registry, &used) != ERR_OK) {
    return notes.refuse(needed, 0, "the shadow folder cannot be read");
  }
  if (ShadowStorageMaxBytes(folder, used, &max, &fileSystems) != ERR_OK) {
    return notes.refuse(needed, 0, "the shadow folder's file system cannot be read");
  }
  if (needed > max) return notes.refuse(needed, max, refusalReason(folder, fileSystems, "larger than the bound"));
  if (used <= max - needed) return notes.grant(needed, max);
  std::vector<SnapshotRecord> records;
  if (registry.list(&records) != ERR_OK) return notes.refuse(needed, max, "the shadow folder cannot be read");
  orderForRemoval(registry, &records);
  // What the next runs compare against never goes: without it an incremental would read every
  // block, and find the room short again at the next run.
  const std::set<std::string> kept = notes.kept();
  bool keptAny = false;
  // The count is measured again after each removal, since a removed clone may leave blocks
  // that another snapshot now holds alone.
  for (const SnapshotRecord& record : records) {
    if (std::find(keep.begin(), keep.end(), record.id) != keep.end()) continue;
    if (kept.count(record.id) != 0) {
      keptAny = true;
      continue;
    }
    // A copy a reader holds, or one that cannot be locked, stays whole (copy_lock.h).
    if (RemoveSnapshotFiles(registry, record.id) != ERR_OK) continue;
    if (ShadowStorageUsedBytes(registry, &used) != ERR_OK) {
      return notes.refuse(needed, max, "the shadow folder cannot be read");
    }
    if (used <= max - needed) return notes.grant(needed, max);
  }
  return notes.refuse(needed, max,
                      refusalReason(folder, fileSystems,
                                    keptAny ? "the snapshots that may go do not free enough, and those the next "
                                              "backups compare against are kept"
                                            : "the snapshots that may go do not free enough"));
}

}  // namespace platform
