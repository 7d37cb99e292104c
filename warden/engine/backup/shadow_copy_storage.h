#pragma once

#include <map>
#include <set>
#include <string>

#include "warden/records/snapshot_record.h"

class SystemDB;

// Which shadow storage each shadow copy of the snapshot rows was made on, kept in the system
// table beside the rows (one value per copy, named by the copy's id): a copy is judged only by
// a listing of that storage (shadow_storage_gate.h), so the rows of a storage that is away wait
// while those of the storage in place rotate. Rows from before storages were marked keep none;
// their storage is the one kept for the whole system database. Called on the running-task
// thread, or at start-up before the workers run.

// The marks kept for `copies` (lower-case GUID text), read all at once: a copy with none kept is
// absent from *out. False, with an ERROR, when one cannot be read: nothing may be judged by
// what was read then.
bool readStoragesOfShadowCopies(SystemDB& db, const std::set<std::string>& copies,
                                std::map<std::string, std::string>* out);

// The mark kept for `copy`; empty when none is kept or it cannot be read. For what is said of a
// copy only: whatever decides a deletion reads with readStoragesOfShadowCopies.
std::string storageOfShadowCopy(SystemDB& db, const std::string& copy);

// Keeps `mark` as the storage of `copy`. False, with an ERROR naming the copy, when it cannot be
// kept.
bool keepStorageOfShadowCopy(SystemDB& db, const std::string& copy, const std::string& mark);

// What keeps the storage of each copy the new row `record` names, as system values to store with
// the row: the mark that the folder of the copy (of its device path) bears now, since it was made
// there just before. Nothing is kept for a copy whose folder bears no readable mark; the gate
// then learns its storage where it is listed.
std::map<std::string, std::string> storagesOfNewRecord(const SnapshotRecord& record);

// Forgets the storage of each copy `record` names, once its row is gone.
void forgetStorageOfRecord(SystemDB& db, const SnapshotRecord& record);
