#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/snapshot/snapshot_backend.h"

class SystemDB;

// Which snapshot records a backup keeps, and what goes with those it does not: their shadow
// copies, disk-area files and rows. Called on the running-task thread, the only one that makes
// snapshots; records of every task count.

// Deletes the task's records of versions before `version`, with what they name. False when the
// records cannot be read.
bool removeRecordsBefore(SystemDB& db, const std::string& task_uuid, uint64_t version);

// Deletes the records (of any task) that name a shadow copy the backend no longer lists: they
// can be neither uploaded again nor compared against, and their disk-area files would stay for
// good. Only a listing known to be whole, read from the storage the records' shadow copies
// were made on (kept in the system table once a listing found them all), speaks for them:
// nothing is deleted when the backend cannot list its shadow copies, when its list is not whole
// (each reason logged, a record that cannot be read by its name), or when it was read elsewhere
// (a file system not mounted).
void removeRecordsWithoutSnapshots(SystemDB& db, const std::shared_ptr<platform::vss::SnapshotBackend>& backend);

// Tells the snapshot provider which shadow copies the next incrementals compare against: those of
// each task's newest version, and those of `base_version` of `task_uuid` (0: none). They are
// removed last when the shadow storage must make room.
void keepBaseSnapshotsLongest(SystemDB& db, platform::vss::SnapshotBackend& backend, const std::string& task_uuid,
                              uint64_t base_version);
