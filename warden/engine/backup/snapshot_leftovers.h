#pragma once

#include <string>

#include "warden/engine/backup/shadow_storage_gate.h"

class SystemDB;

// Deletes what no snapshot record names: shadow copies with the files that a copy being made
// left behind (a service killed mid-copy), and disk-area image files in `data_dir`. Records of
// every task count. Nothing is deleted when the records cannot be read. Call it only while no
// snapshot is being made: at service start before the workers run, and at the end of a backup
// run on the running-task thread, which is the only one that makes snapshots.
// Shadow copies go only from the storage the system database adopted (shadow_storage_gate.h),
// and disk-area files only once one is adopted; each deletion is logged with its reason, a
// refusal is logged and told to `tell`.
void removeSnapshotLeftovers(SystemDB& db, const std::string& data_dir,
                             const StorageRefusalTeller& tell = StorageRefusalTeller());
