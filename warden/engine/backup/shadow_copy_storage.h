#pragma once

#include <string>

#include "warden/records/snapshot_record.h"

class SystemDB;

// Which shadow storage each shadow copy of the snapshot rows was made on, kept in the system
// table beside the rows (one value per copy, named by the copy's id): a copy is judged only by
// a listing of that storage (shadow_storage_gate.h), so the rows of a storage that is away wait
// while those of the storage in place rotate. Rows from before storages were marked keep none;
// their storage is the one kept for the whole system database. Called on the running-task
// thread, or at start-up before the workers run.

// The mark of the storage the copy `copy` (lower-case GUID text) was made on; empty when none is
// kept for it.
std::string storageOfShadowCopy(SystemDB& db, const std::string& copy);

// Keeps `mark` as the storage of `copy`. False, with an ERROR naming the copy, when it cannot be
// kept.
bool keepStorageOfShadowCopy(SystemDB& db, const std::string& copy, const std::string& mark);

// Keeps the mark that the folder of each copy the new row `record` names bears now (the folder of
// the copy's device path) as that copy's storage: it was made there just before. Nothing is kept
// for a copy whose folder bears no readable mark; the gate then learns its storage where it is
// listed.
void keepStorageOfNewRecord(SystemDB& db, const SnapshotRecord& record);

// Forgets the storage of each copy `record` names, once its row is gone.
void forgetStorageOfRecord(SystemDB& db, const SnapshotRecord& record);
