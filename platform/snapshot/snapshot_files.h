#pragma once

#include <string>
#include <vector>

#include "platform/snapshot/snapshot_record.h"
#include "platform/snapshot/shadow_storage.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/volume/volume.h"

namespace platform {

// The files of one snapshot made by the Linux provider, all in the registry folder:
// "<id>.vol" (the volume's bytes), "<id>.digest" (copied snapshots only) and "<id>.json".

// Takes the snapshot `record.id` of `volume`: the copy (clone or copy, volume_copy.h), the
// digests of a copied one, then the record with `devicePath` and `method` filled in. The record
// comes last, so a snapshot is listed only once it is whole.
// Room is made for it under the folder's bound (shadow_storage.h, with what `notes` keeps),
// never by removing the snapshots `keep` names. A copy whose source changed while it was copied
// is taken again, up to kCopyRetakes times; if the source never held still, the last copy is
// kept with kAttrNotPointInTime added to its attributes, so that its user can tell.
// 0 with *record completed; ERR_DISKFULL when no room could be made or the folder's file system
// (or quota) filled up while it was made, with the refusal in `notes`; ERR_IO, with the file
// that failed (and what to do where there is a remedy) in `notes` (lastFailure); on failure
// none of its files is left.
int TakeVolumeSnapshot(const SnapshotRegistry& registry, ShadowStorageNotes& notes, const Volume& volume,
                       const std::vector<std::string>& keep, SnapshotRecord* record);
constexpr int kCopyRetakes = 3;

// Removes a snapshot's files, the record last, so a snapshot that cannot be removed whole stays
// listed, and only while it holds the copy's exclusive lock (copy_lock.h): a copy a reader
// holds, or one that cannot be opened to be locked, is kept with all its files. Only regular
// files named after `id` inside the folder are removed; `id` must be identifier text. 0 (also
// when some were already gone); ERR_LOCKED_FILE while a reader holds the copy; ERR_INVAL for
// another `id`; ERR_IO.
int RemoveSnapshotFiles(const SnapshotRegistry& registry, const std::string& id);

}  // namespace platform
