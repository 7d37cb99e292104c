#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/snapshot/snapshot_backend.h"
#include "platform/snapshot/snapshot_registry.h"

// The bound on the Linux provider's snapshot folder, as Windows bounds a volume's shadow storage:
// at most a set number of bytes, and old snapshots deleted to make room for a new one.
namespace platform {

// The most the registry folder may hold: the machine description's "shadow_storage_max_bytes",
// else what the file system that holds the folder can give while a reserve stays free (a tenth
// of the file system, at most kShadowStorageReserveMax), counting the `used` bytes the folder
// holds already. A copy holds all of a volume's data, so a share of the file system, as Windows
// gives its diff areas, would refuse most volumes. 0, or ERR_IO when the file system cannot be
// read.
// `fileSystems`, when given, says whether the bound is the file system's rather than a set one.
int ShadowStorageMaxBytes(const std::string& folder, uint64_t used, uint64_t* out, bool* fileSystems = nullptr);
constexpr uint64_t kShadowStorageReserveMax = 1ull << 30;

// The bytes the folder's files take, each block counted as what removing every snapshot would
// give back: blocks a snapshot holds alone, and blocks that snapshots share only among
// themselves (clones of clones), counted once; blocks shared with a snapshot's source volume
// count nothing (FIEMAP physical extents). A file without an extent map counts its allocated
// size. 0; ERR_IO when the folder or one of its files cannot be read (a missing folder holds 0).
int ShadowStorageUsedBytes(const SnapshotRegistry& registry, uint64_t* out);

// What a provider keeps of its folder between calls: the snapshots never removed to make room
// (those that later snapshots are compared against) and why the last room asked could not be
// made. Shared by a backend and the sessions it makes; thread-safe (lock_ guards every field).
class ShadowStorageNotes {
 public:
  ShadowStorageNotes() = default;
  ShadowStorageNotes(const ShadowStorageNotes&) = delete;
  ShadowStorageNotes& operator=(const ShadowStorageNotes&) = delete;

  // Replaces the names given before.
  void setKept(const std::vector<std::string>& ids);
  std::set<std::string> kept() const;
  // Notes the refusal as the last; ERR_DISKFULL.
  int refuse(uint64_t needed, uint64_t bound, const std::string& reason);
  // Notes that `needed` bytes were found room for under `bound`; ERR_OK.
  int grant(uint64_t needed, uint64_t bound);
  // The room granted last: false when none was.
  bool lastGrant(uint64_t* needed, uint64_t* bound) const;
  // False when the last room asked was made (or none was asked for).
  bool lastRefusal(vss::StorageRefusal* out) const;
  // Notes why the snapshot being taken failed other than for want of room (one line naming
  // the file); an empty reason forgets the last. ERR_IO.
  int fail(const std::string& reason);
  // False when the last snapshot taken did not fail so.
  bool lastFailure(std::string* reason) const;

 private:
  mutable std::mutex lock_;
  std::set<std::string> kept_;
  bool granted_ = false;
  uint64_t grantedBytes_ = 0;
  uint64_t grantedBound_ = 0;
  bool refused_ = false;
  vss::StorageRefusal refusal_;
  std::string failure_;
};

// Makes room for `needed` more bytes under the bound: while they do not fit, removes the oldest
// snapshot of the registry, skipping those `notes` keeps (what the next runs compare against),
// those in `keep` (the set being taken) and those whose copy a reader holds (copy_lock.h). 0 when
// they fit; ERR_DISKFULL when they cannot be made to fit or the folder cannot be measured (noted
// in `notes`; under the file system's own bound the refusal says which file system is full).
int MakeShadowStorageRoom(const SnapshotRegistry& registry, ShadowStorageNotes& notes, uint64_t needed,
                          const std::vector<std::string>& keep);

}  // namespace platform
