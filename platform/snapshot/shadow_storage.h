#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
int ShadowStorageMaxBytes(const std::string& folder, uint64_t used, uint64_t* out);
constexpr uint64_t kShadowStorageReserveMax = 1ull << 30;

// The bytes the folder's files take, each block counted as what removing every snapshot would
// give back: blocks a snapshot holds alone, and blocks that snapshots share only among
// themselves (clones of clones), counted once; blocks shared with a snapshot's source volume
// count nothing (FIEMAP physical extents). A file without an extent map counts its allocated
// size. 0; ERR_IO when the folder or one of its files cannot be read (a missing folder holds 0).
int ShadowStorageUsedBytes(const SnapshotRegistry& registry, uint64_t* out);

// Names the snapshots of the folder that are removed last to make room (those that later
// snapshots are compared against); replaces the names given before. Kept by this process.
void SetSnapshotsRemovedLast(const std::string& folder, const std::vector<std::string>& ids);

// Why the last room asked of the folder could not be made, in this process.
struct ShadowStorageRefusal {
  uint64_t needed = 0;  // the bytes asked for
  uint64_t bound = 0;   // the bound they had to fit under (0 when it could not be read)
  std::string reason;   // one line
};
// False when the folder's last room was made (or none was asked for).
bool LastShadowStorageRefusal(const std::string& folder, ShadowStorageRefusal* out);

// Holds a snapshot's copy, open as `fd`, against removal to make room while `fd` stays open: the
// readers' shared lock, taken without waiting. 0; ERR_LOCKED_FILE while the copy is being
// removed (which holds the exclusive lock); ERR_IO when the lock cannot be taken. Every reader
// of a snapshot's copy, its digests or its extents takes it for as long as it reads.
int HoldSnapshotCopy(int fd);

// Makes room for `needed` more bytes under the bound: while they do not fit, removes the oldest
// snapshot of the registry, those named by SetSnapshotsRemovedLast after all others, skipping
// those in `keep` (the set being taken) and those whose copy a reader holds (a shared lock on
// "<id>.vol", as OpenDevice takes it). 0 when they fit; ERR_DISKFULL when they cannot be made to
// fit or the folder cannot be measured (see LastShadowStorageRefusal).
int MakeShadowStorageRoom(const SnapshotRegistry& registry, uint64_t needed,
                          const std::vector<std::string>& keep);

}  // namespace platform
