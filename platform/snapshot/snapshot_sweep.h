#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/snapshot/snapshot_registry.h"

namespace platform {

// Deletes every snapshot of this provider whose id (identifier text, snapshot_record.h) is not
// in `keep`, with whatever a snapshot that was being made left behind: every regular file of
// the registry folder named "<id>.<anything>" for an id not kept (copy, digests, their
// temporary files, record). Files of other names are left alone. The caller makes sure no
// snapshot is being made meanwhile. A snapshot goes only while the sweep holds its copy's
// exclusive lock (copy_lock.h): one a reader holds stays whole. 0; ERR_LOCKED_FILE when a
// reader held one; ERR_IO when the folder cannot be listed or a file stays. A Windows port deletes the provider's persistent snapshots not kept instead.
// With a `mark`, nothing is deleted (ERR_NOT_MOUNTED) unless the folder bears that mark
// (storage_mark.h), read through the descriptor the folder is listed and emptied through: a
// storage not mounted, or another one in its place, never loses what the records' storage holds.
// A snapshot whose record says it was made through another folder (another data folder whose
// shadow folder is this one, through a link or a bind) is another installation's, and stays.
// `removed` (when given) receives the ids of the snapshots deleted.
int RemoveSnapshotsExcept(const SnapshotRegistry& registry, const std::set<std::string>& keep,
                          const std::string& mark = std::string(), std::vector<std::string>* removed = nullptr);

}  // namespace platform
