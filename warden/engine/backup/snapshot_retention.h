#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/snapshot/snapshot_backend.h"
#include "warden/engine/backup/shadow_storage_gate.h"

class SystemDB;

// Which snapshot records a backup keeps, and what goes with those it does not: their shadow
// copies, disk-area files and rows. Called on the running-task thread, the only one that makes
// snapshots; records of every task count.

// Deletes the task's records of versions before `version`, with what they name, once the
// shadow copies' listing speaks for the records (shadow_storage_gate.h; a refusal is logged and
// told to `tell`, and the records stay). False when the records cannot be read.
bool removeRecordsBefore(SystemDB& db, const std::shared_ptr<platform::vss::SnapshotBackend>& backend,
                         const std::string& task_uuid, uint64_t version,
                         const StorageRefusalTeller& tell = StorageRefusalTeller());

// Deletes the records (of any task) that name a shadow copy the backend no longer lists: they
// can be neither uploaded again nor compared against, and their disk-area files would stay for
// good. Only a listing that speaks for them (shadow_storage_gate.h: whole, and read from the
// storage that bears their mark) does: nothing is deleted when the backend cannot list its
// shadow copies, when its list is not whole (each reason logged, a record that cannot be read
// by its name), or when it was read from another storage (a file system not mounted, or another
// in its place). Where their storage is not there at all, the records of a task the server no
// longer has go with it.
void removeRecordsWithoutSnapshots(SystemDB& db, const std::shared_ptr<platform::vss::SnapshotBackend>& backend,
                                   const StorageRefusalTeller& tell = StorageRefusalTeller());

// Before a snapshot is made: where the shadow folder's mark is damaged, the gate writes it again
// when the folder provably is the records' storage, or says its file and what to do
// (shadow_storage_gate.h). Nothing is deleted.
void checkShadowStorageMark(SystemDB& db, const std::shared_ptr<platform::vss::SnapshotBackend>& backend,
                            const StorageRefusalTeller& tell = StorageRefusalTeller());

// Tells the snapshot provider which shadow copies the next incrementals compare against, never
// to be removed to make room: those of `base_version` of `task_uuid` (0, a full: none of that
// task's) and those of every other task's newest version. Where nothing else can go, the snapshot
// is refused for want of room rather than an incremental left without its base.
void keepBaseSnapshots(SystemDB& db, platform::vss::SnapshotBackend& backend, const std::string& task_uuid,
                       uint64_t base_version);
