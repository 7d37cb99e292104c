#include "warden/engine/backup/snapshot_reports.h"

#include <algorithm>
#include <cstdio>

#include "common/activity/log_type.h"
#include "warden/control/activity_log.h"
#include "warden/engine/volume/volume_info_manager.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"

namespace snapshot_reports {
namespace {

constexpr const char* kComponent = "snapshot";
// The activity keeps the low half of a running task's id.
constexpr uint64_t kActivityTaskIdMask = 0xffffffffu;

}  // namespace

std::string errorCodeText(int32_t code) {
  char text[16];
  std::snprintf(text, sizeof(text), "%x", static_cast<uint32_t>(code));
  return text;
}

Json::Value volumeEvent(uint64_t running_task_id, const std::string& volume_text) {
  Json::Value event;
  event["running_task_id"] = static_cast<Json::Int>(static_cast<uint32_t>(running_task_id & kActivityTaskIdMask));
  event["volume_name"] = volume_text;
  return event;
}

// A snapshot refused for want of shadow storage says how much it needed and what the bound was,
// so that whoever reads the activity can make room or raise the bound.
void addStorageShortfall(const platform::vss::SnapshotBackend& backend, int32_t code, Json::Value& event) {
  std::string failure;
  // A failure of the provider's own files names the file, and what to do where there is a remedy.
  if (code == platform::vss::kUnexpectedProviderError && backend.LastSnapshotFailure(&failure)) {
    event["reason"] = failure;
    WLOG_ERROR(kComponent, "shadow storage: %s\n", failure.c_str());
    return;
  }
  platform::vss::StorageRefusal refusal;
  if (code != platform::vss::kInsufficientStorage || !backend.LastStorageRefusal(&refusal)) {
    return;
  }
  event["needed_bytes"] = Json::UInt64(refusal.needed);
  event["bound_bytes"] = Json::UInt64(refusal.bound);
  event["reason"] = refusal.reason;
  WLOG_ERROR(kComponent, "shadow storage: %llu bytes needed, bound %llu bytes: %s\n",
             static_cast<unsigned long long>(refusal.needed), static_cast<unsigned long long>(refusal.bound),
             refusal.reason.c_str());
}

void reportVolumeShortfall(uint64_t running_task_id, const std::string& volume_name, int32_t error_code) {
  Json::Value event = volumeEvent(running_task_id, volume_name);
  event["error_code"] = errorCodeText(error_code);
  addActivityLog(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR, json_text::styled(event), true);
}

void reportSnapshotsWithoutRoom(uint64_t running_task_id, const std::vector<DiskImage>& images,
                                const VolumeInfoManager& volumes, const std::string& reason) {
  std::vector<std::string> said;
  for (const DiskImage& image : images) {
    for (const SnapshotInterval& interval : image.intervals) {
      if (interval.snapshot_id.empty() ||
          std::find(said.begin(), said.end(), interval.volume_name) != said.end()) {
        continue;
      }
      said.push_back(interval.volume_name);
      Json::Value event = volumeEvent(running_task_id, volumes.getAliasName(interval.volume_name));
      event["error_code"] = errorCodeText(platform::vss::kInsufficientStorage);
      event["reason"] = reason;
      WLOG_ERROR(kComponent, "snapshot of '%s' cannot be kept: %s\n", interval.volume_name.c_str(),
                 reason.c_str());
      addActivityLog(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR, json_text::styled(event), true);
    }
  }
}

}  // namespace snapshot_reports
