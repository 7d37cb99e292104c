#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/snapshot/snapshot_backend.h"
#include "warden/records/snapshot_record.h"

class SystemDB;

// The one gate every deletion of snapshot records or shadow copies passes: a listing of shadow
// copies speaks for the records (what it lacks is gone, what no record names is a leftover)
// only when it is whole and was read from the storage the records' copies were made on, known
// by the mark the agent wrote into it (platform/snapshot/storage_mark.h) and kept in the system
// table. Called on the running-task thread, or at start-up before the workers run.

// Says a refusal at the run (an activity entry); empty where there is no run.
using StorageRefusalTeller = std::function<void(const std::string& refusal)>;

struct ShadowStorageVerdict {
  bool speaks = false;
  // Refused because the storage in place holds none of the records' copies and bears another
  // mark, or none: the records' storage is not there (not mounted, or replaced).
  bool elsewhere = false;
};

// Judges `listing` (which found the shadow copies `live`, by lower-case GUID text) for every
// task's `records`. A storage that holds every copy the records name is theirs: its mark (one
// written when it bears none) is kept as theirs. A refusal is logged naming the storage the
// records belong to: an ERROR, with what to do, and told to `tell`, the first time it is met; a
// WARNING while it lasts.
ShadowStorageVerdict judgeShadowListing(SystemDB& db, const platform::vss::ListingCompleteness& listing,
                                        const std::vector<SnapshotRecord>& records,
                                        const std::map<std::string, std::wstring>& live,
                                        const StorageRefusalTeller& tell);

// The mark of the storage that holds the records' copies; empty when none is kept yet.
std::string keptShadowStorageMark(SystemDB& db);

// The shadow copies a record names, as lower-case GUID text.
std::vector<std::string> shadowCopiesOf(const SnapshotRecord& record);

// How the storage of the mark `kept` is named in a line: "marked <mark>", or what stands for
// an empty one.
std::string describeShadowStorage(const std::string& kept);

// Logs a refusal to delete: an ERROR with what to do (`remedy`, if any), told to `tell`, the
// first time `situation` is met; a WARNING without it while it lasts.
void sayStorageRefusal(SystemDB& db, const std::string& situation, const std::string& text,
                       const StorageRefusalTeller& tell, const std::string& remedy = std::string());
