#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/snapshot/snapshot_registry.h"

// The bound on the Linux provider's snapshot folder, as Windows bounds a volume's shadow storage:
// at most a set number of bytes, and the oldest snapshots deleted to make room for a new one.
namespace platform {

// The most the registry folder may hold: the machine description's "shadow_storage_max_bytes",
// else a tenth of the file system that holds the folder (Windows' default for shadow storage).
// 0 when neither can be read.
uint64_t ShadowStorageMaxBytes(const std::string& folder);

// The bytes the folder's files take, each counted as what removing it would give back: the
// extents the file system does not mark shared (FIEMAP), else its allocated size.
uint64_t ShadowStorageUsedBytes(const std::string& folder);

// Makes room for `needed` more bytes under the bound: while they do not fit, removes the oldest
// snapshot of the registry, skipping those in `keep` (the set being taken) and those whose copy
// a reader holds (a shared lock on "<id>.vol", as OpenDevice takes it). 0 when they fit;
// ERR_DISKFULL when they cannot be made to fit.
int MakeShadowStorageRoom(const SnapshotRegistry& registry, uint64_t needed,
                          const std::vector<std::string>& keep);

}  // namespace platform
