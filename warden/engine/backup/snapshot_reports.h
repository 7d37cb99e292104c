#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/snapshot/snapshot_backend.h"
#include "warden/records/snapshot_record.h"

class VolumeInfoManager;

// The activity entries and ERROR lines that say what became of a run's volume snapshots. Each
// entry names the running task (the low 32 bits of its id, as the activity keeps it) and the
// volume; none changes the run's status, which the caller sets.
namespace snapshot_reports {

// A snapshot's error code as the activity carries it: the HRESULT in lower-case hex.
std::string errorCodeText(int32_t code);

// The event of an activity entry of running task `running_task_id` about `volume_text`.
Json::Value volumeEvent(uint64_t running_task_id, const std::string& volume_text);

// Adds to the `event` of a snapshot that failed with `code` what the provider said of it: the
// file of its own that failed (and what to do, where there is a remedy), or for want of shadow
// storage how much it needed and what the bound was; each said once in an ERROR line too.
void addStorageShortfall(const platform::vss::SnapshotBackend& backend, int32_t code, Json::Value& event);

// Activity 7004 with `error_code` for `volume_name`: the volume is short in the backup.
void reportVolumeShortfall(uint64_t running_task_id, const std::string& volume_name, int32_t error_code);

// Activity 7004 with 8004231f, and an ERROR line, once for each volume of `images` whose snapshot
// was taken but cannot be kept, its row refused for want of room; `reason` names the full file
// system. The activity names each volume by its alias in `volumes`.
void reportSnapshotsWithoutRoom(uint64_t running_task_id, const std::vector<DiskImage>& images,
                                const VolumeInfoManager& volumes, const std::string& reason);

}  // namespace snapshot_reports
