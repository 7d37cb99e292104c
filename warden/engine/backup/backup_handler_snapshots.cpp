// The backup run's snapshot records: the record of a version found (its shadow copies looked up
// again), stale records of the version dropped, and the warning of a base that is gone.
#include <json/json.h>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "common/activity/log_type.h"
#include "platform/device/device_reader.h"
#include "warden/control/activity_log.h"
#include "warden/control/snapshot_cleanup.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup/backup_handler.h"
#include "warden/engine/backup/run_reason.h"
#include "warden/engine/backup/shadow_copy_storage.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/snapshot/shadow_copy.h"
#include "warden/log/log.h"
#include "warden/log/text_convert.h"
#include "warden/records/json_text.h"

namespace {

constexpr char kComponent[] = "running_task_backup";

}  // namespace

bool BackupHandler::dropStaleRecords(const BackupTask& backup, SnapshotRecord& snapshot, int& found) {
  // A record whose shadow copy is gone can never be read again; left in place it would be the
  // one found after the new snapshot, and every retry of the version would fail on it.
  while (found == 0 && snapshot.id != 0) {
    WLOG_INFO(kComponent, "Cleanup Snapshot %llu: a shadow copy of it is gone\n",
              static_cast<unsigned long long>(snapshot.id));
    cleanupSnapshotRecord(snapshot);
    if (services_.db->removeSnapshot(snapshot.id) != 0) {
      WLOG_ERROR(kComponent, "Failed to remove snapshot %llu from db\n", static_cast<unsigned long long>(snapshot.id));
      return false;
    }
    forgetStorageOfRecord(*services_.db, snapshot);
    snapshot = SnapshotRecord();
    std::string alias;
    found = findLastSnapshot(backup.task_uuid, backup.version_id, snapshot, true, alias);
  }
  return true;
}

bool BackupHandler::shadowCopiesOpen(const SnapshotRecord& record) const {
  for (const DiskImage& image : record.disk_images) {
    for (const SnapshotInterval& interval : image.intervals) {
      if (interval.snapshot_id.empty()) continue;
      std::unique_ptr<platform::DeviceReader> reader;
      const int error = platform::OpenDevice(interval.path, &reader);
      if (error != 0) {
        WLOG_WARNING(kComponent, "The shadow copy %s at '%s' cannot be opened: %s\n", interval.snapshot_id.c_str(),
                     interval.path.c_str(), std::strerror(error));
        return false;
      }
    }
  }
  return true;
}

StorageRefusalTeller BackupHandler::storageTeller() const {
  return [this](const std::string& refusal) {
    // An error of the agent's storage, not of the task: the run goes on without what it keeps.
    addRunReason(velmhbx::INTERNAL_ERROR, context_->getRunningTask().id, refusal);
  };
}

bool BackupHandler::listingSpeaks(ShadowCopy& shadow_copy, const std::string& copy) {
  const platform::vss::ListingCompleteness listing = shadow_copy.lastListing();
  std::map<std::string, std::wstring> live;
  std::vector<SnapshotRecord> records;
  // The gate judges the listing for every task's records, as read now.
  if (!listing.whole || !shadow_copy.listSnapshots(&live) ||
      services_.db->getSnapshotList(std::string(), &records) != 0) {
    return false;
  }
  platform::vss::Guid id;
  if (!platform::vss::ParseGuid(copy, &id)) return false;
  const ShadowStorageVerdict verdict =
      judgeShadowListing(*services_.db, shadow_copy.lastListing(), records, live, storageTeller());
  return verdict.judged.count(platform::vss::GuidText(id)) != 0;
}

void BackupHandler::warnIfBaseIsGone(const BackupTask& backup) {
  if (backup.base_version_id == 0) return;
  SnapshotRecord base;
  std::string alias;
  const int found = findLastSnapshot(backup.task_uuid, backup.base_version_id, base, true, alias);
  if (found == 1 && shadowCopiesOpen(base)) return;
  // Whatever kept the base from being found (gone, or missing from a listing that cannot say
  // so), the read finds no base to compare against.
  const char* reason =
      found == 1   ? "the base version's snapshot cannot be opened: this version reads every used block"
      : found == 0 ? "the base version's snapshot is gone: this version reads every used block"
                   : "the base version's snapshot cannot be found: this version reads every used block";
  WLOG_WARNING(kComponent, "The snapshot of base version %lld of task '%s' cannot be used (%s)\n",
               static_cast<long long>(backup.base_version_id), backup.task_uuid.c_str(), reason);
  Json::Value event;
  event["running_task_id"] =
      static_cast<Json::Int>(static_cast<uint32_t>(context_->getRunningTask().id & 0xffffffffu));
  event["task_name"] = backup.task_name;
  event["task_uuid"] = backup.task_uuid;
  event["version_id"] = Json::Int64(backup.version_id);
  event["base_version_id"] = Json::Int64(backup.base_version_id);
  event["reason"] = reason;
  addActivityLog(velmhbx::TASK_WARNING, json_text::styled(event), true);
}

int BackupHandler::findLastSnapshot(const std::string& task_uuid, int64_t version, SnapshotRecord& record,
                                    bool remap, std::string& alias) {
  if (task_uuid.empty()) {
    WLOG_ERROR(kComponent, "task_uuid empty, invalid\n");
    return -1;
  }
  std::vector<SnapshotRecord> records;
  if (services_.db->getSnapshotList(task_uuid, &records) != 0) {
    WLOG_ERROR(kComponent, "Failed to get snapshot list\n");
    return -1;
  }
  const SnapshotRecord* match = nullptr;
  for (const SnapshotRecord& candidate : records) {
    if (static_cast<int64_t>(candidate.version_id) == version) {
      match = &candidate;
      break;
    }
  }
  if (match == nullptr) return 0;
  record = *match;
  if (!remap) return 1;
  ShadowCopy shadow_copy(services_.backend);
  shadow_copy.initializeCOM();
  for (DiskImage& image : record.disk_images) {
    for (SnapshotInterval& interval : image.intervals) {
      if (interval.snapshot_id.empty()) continue;
      interval.path = wideToUtf8(shadow_copy.GetSnapshotPath(utf8ToWide(interval.snapshot_id)));
      WLOG_INFO(kComponent, "re-map snapshot id '%s' to path '%s'\n", interval.snapshot_id.c_str(),
                interval.path.c_str());
      if (interval.path.empty()) {
        // Gone only if a listing that speaks for the records lacks it (whole, and read from
        // their storage); otherwise nothing can be concluded, and a record is never dropped on
        // a guess.
        const platform::vss::ListingCompleteness listing = shadow_copy.lastListing();
        const bool speaks = listingSpeaks(shadow_copy, interval.snapshot_id);
        shadow_copy.destroyCOM();
        if (!speaks) {
          for (const std::string& problem : listing.problems) WLOG_ERROR(kComponent, "%s\n", problem.c_str());
          WLOG_ERROR(kComponent, "The shadow copy %s of version %lld cannot be told gone: its listing does not speak "
                     "for the snapshot records\n", interval.snapshot_id.c_str(), static_cast<long long>(version));
          return -1;
        }
        alias = interval.alias_name;
        return 0;
      }
    }
  }
  shadow_copy.destroyCOM();
  return 1;
}
