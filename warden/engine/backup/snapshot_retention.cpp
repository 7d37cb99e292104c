#include "warden/engine/backup/snapshot_retention.h"

#include <map>
#include <vector>

#include "platform/snapshot/shadow_storage.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/snapshot/vss_types.h"
#include "warden/control/snapshot_cleanup.h"
#include "warden/db/system_db.h"
#include "warden/engine/snapshot/shadow_copy.h"
#include "warden/log/log.h"
#include "warden/records/snapshot_record.h"

namespace {

constexpr char kComponent[] = "snapshot";

// The shadow copies a record names, as lower-case GUID text.
std::vector<std::string> shadowCopiesOf(const SnapshotRecord& record) {
  std::vector<std::string> out;
  for (const DiskImage& image : record.disk_images) {
    for (const SnapshotInterval& interval : image.intervals) {
      platform::vss::Guid id;
      if (interval.type == SnapshotInterval::kShadowCopy && platform::vss::ParseGuid(interval.snapshot_id, &id)) {
        out.push_back(platform::vss::GuidText(id));
      }
    }
  }
  return out;
}

bool allRecords(SystemDB& db, std::vector<SnapshotRecord>* records) {
  // An empty uuid lists every task's records.
  if (db.getSnapshotList(std::string(), records) == 0) return true;
  WLOG_ERROR(kComponent, "Failed to get snapshot list\n");
  return false;
}

void removeRecord(SystemDB& db, const SnapshotRecord& record) {
  cleanupSnapshotRecord(record);
  if (db.removeSnapshot(record.id) != 0) {
    WLOG_ERROR(kComponent, "Failed to remove snapshot %llu from db\n", static_cast<unsigned long long>(record.id));
  }
}

}  // namespace

bool removeRecordsBefore(SystemDB& db, const std::string& task_uuid, uint64_t version) {
  std::vector<SnapshotRecord> records;
  if (db.getSnapshotList(task_uuid, &records) != 0) return false;
  for (const SnapshotRecord& record : records) {
    if (record.task_uuid != task_uuid || record.version_id >= version) continue;
    WLOG_INFO(kComponent, "Cleanup Snapshot %llu\n", static_cast<unsigned long long>(record.id));
    removeRecord(db, record);
  }
  return true;
}

void removeRecordsWithoutSnapshots(SystemDB& db, const std::shared_ptr<platform::vss::SnapshotBackend>& backend) {
  std::map<std::string, std::wstring> live;
  std::vector<SnapshotRecord> records;
  {
    ShadowCopy shadow_copy(backend);
    if (!shadow_copy.listSnapshots(&live) || !allRecords(db, &records)) return;
  }
  for (const SnapshotRecord& record : records) {
    for (const std::string& id : shadowCopiesOf(record)) {
      if (live.count(id) != 0) continue;
      WLOG_INFO(kComponent, "Cleanup Snapshot %llu of version %llu: its shadow copy %s is gone\n",
                static_cast<unsigned long long>(record.id), static_cast<unsigned long long>(record.version_id),
                id.c_str());
      removeRecord(db, record);
      break;
    }
  }
}

void keepBaseSnapshotsLongest(SystemDB& db, const std::string& task_uuid, uint64_t base_version) {
  std::vector<SnapshotRecord> records;
  if (!allRecords(db, &records)) return;
  std::map<std::string, const SnapshotRecord*> newest;
  std::vector<std::string> kept;
  for (const SnapshotRecord& record : records) {
    const SnapshotRecord*& known = newest[record.task_uuid];
    if (known == nullptr || record.version_id > known->version_id) known = &record;
    if (base_version != 0 && record.task_uuid == task_uuid && record.version_id == base_version) {
      for (const std::string& id : shadowCopiesOf(record)) kept.push_back(id);
    }
  }
  for (const auto& entry : newest) {
    for (const std::string& id : shadowCopiesOf(*entry.second)) kept.push_back(id);
  }
  platform::SetSnapshotsRemovedLast(platform::SnapshotRegistry::DefaultFolder(), kept);
}
