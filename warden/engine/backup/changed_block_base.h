#pragma once

#include <cstdint>
#include <string>

#include "warden/records/snapshot_record.h"

class BackupContext;
class SystemDB;

// The two shadow copies between which a volume's changed blocks are asked for.
struct ChangedBlockBase {
  std::string base_snapshot_id;
  std::string current_snapshot_id;
};

// Whether the base snapshot of an incremental run can serve for the changed blocks of
// `volume_name` (a volume GUID path): the task names a base version, the snapshot table holds a
// record of it for this task, both records have an interval for the volume and the volume sits
// on the same disk at the same offset in both. 0 with the two snapshot ids; -1 when every used
// block must be read (a full run gives no log line; every other case logs its reason under
// "snapshot").
int findChangedBlockBase(SystemDB& db, const BackupContext& context,
                         const SnapshotRecord& current, const std::string& volume_name,
                         ChangedBlockBase* out);
