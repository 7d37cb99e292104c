#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/snapshot/snapshot_backend.h"
#include "warden/engine/backup/shadow_storage_refusal.h"
#include "warden/records/snapshot_record.h"

class SystemDB;

// The one gate every deletion of snapshot records or shadow copies passes. A listing of shadow
// copies speaks for a copy a record names (missing from it, the copy is gone) only when it is
// whole and was read from the storage the copy was made on, known by the mark the agent wrote
// into it (platform/snapshot/storage_mark.h) and kept beside the rows (shadow_copy_storage.h).
// A copy listed is on the storage listed: copy ids are random, no stand-in can hold them. The
// storage whose unnamed copies may go (snapshot_leftovers.h) is one the system database adopted:
// one holding only copies its records name, or, for rows from before storages were marked, the
// one holding any of their copies. Called on the running-task thread, or at start-up before the
// workers run.

struct ShadowStorageVerdict {
  // The listing speaks for every copy the records name.
  bool speaks = false;
  // Some copies are refused, and the storage in place holds none of the records' copies: the
  // records' storage is not there (not mounted, or replaced).
  bool elsewhere = false;
  // The listing was whole and read from a storage known by its mark.
  bool read = false;
  // The copies (lower-case GUID text) the listing speaks for.
  std::set<std::string> judged;

  // Whether the listing speaks for every copy `record` names (true when it names none).
  bool speaksFor(const SnapshotRecord& record) const;
  // Whether it speaks for none of them (and the record names some).
  bool speaksForNone(const SnapshotRecord& record) const;
};

// Judges `listing` (which found the shadow copies `live`, by lower-case GUID text) for every
// task's `records`. Learns the storage of each copy listed; marks an unmarked storage that holds
// any of the records' copies; writes a damaged mark again where the folder holds every copy the
// records name. A refusal is logged (sayStorageRefusal) naming the storage or file and what to
// do, and told to `tell` the first time.
ShadowStorageVerdict judgeShadowListing(SystemDB& db, const platform::vss::ListingCompleteness& listing,
                                        const std::vector<SnapshotRecord>& records,
                                        const std::map<std::string, std::wstring>& live,
                                        const StorageRefusalTeller& tell);

// The mark of the storage the system database adopted; empty when none is adopted yet.
std::string keptShadowStorageMark(SystemDB& db);
// The same, telling a failed read from none adopted: false when it cannot be read.
bool readKeptShadowStorageMark(SystemDB& db, std::string* kept);

// The shadow copies a record names, as lower-case GUID text.
std::vector<std::string> shadowCopiesOf(const SnapshotRecord& record);
