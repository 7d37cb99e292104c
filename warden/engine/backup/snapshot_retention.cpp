#include "warden/engine/backup/snapshot_retention.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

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

// The shadow-copy storage (the provider's word for it: the file system of its folder) that the
// records' shadow copies were made on, as the last whole listing that found all of them read it.
constexpr char kStorageKey[] = "shadow_storage_device";

// The records that name a shadow copy `live` lacks, each with the first one it lacks.
std::vector<std::pair<const SnapshotRecord*, std::string>> withoutSnapshots(
    const std::vector<SnapshotRecord>& records, const std::map<std::string, std::wstring>& live) {
  std::vector<std::pair<const SnapshotRecord*, std::string>> out;
  for (const SnapshotRecord& record : records) {
    for (const std::string& id : shadowCopiesOf(record)) {
      if (live.count(id) != 0) continue;
      out.emplace_back(&record, id);
      break;
    }
  }
  return out;
}

// Whether a listing read from `storage` may speak for the records: it was read where they were
// made. Where every record's shadow copy is listed, the listing's storage is where they are, and
// it is kept as such.
bool sameStorage(SystemDB& db, uint64_t storage, bool all_listed) {
  if (storage == 0) return true;  // the provider does not say
  const std::string here = std::to_string(storage);
  std::string made;
  if (db.getSystemValue(kStorageKey, &made) == 0 && made == here) return true;
  if (all_listed) {
    db.setSystemValue(kStorageKey, here);
    return true;
  }
  WLOG_ERROR(kComponent, "Snapshot records kept: the shadow copies are listed from storage %s, the records' were made "
             "on %s (is the shadow folder's file system mounted?)\n", here.c_str(), made.empty() ? "another" : made.c_str());
  return false;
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
  platform::vss::ListingCompleteness listing;
  std::vector<SnapshotRecord> records;
  {
    ShadowCopy shadow_copy(backend);
    if (!shadow_copy.listSnapshots(&live, &listing)) {
      WLOG_ERROR(kComponent, "Snapshot records kept: the shadow copies cannot be listed\n");
      return;
    }
    if (!allRecords(db, &records)) return;
  }
  // A shadow copy missing from a listing that is not whole may still be there.
  for (const std::string& problem : listing.problems) {
    WLOG_ERROR(kComponent, "Snapshot records kept: %s\n", problem.c_str());
  }
  if (!listing.whole) return;
  const auto gone = withoutSnapshots(records, live);
  if (!sameStorage(db, listing.storage, gone.empty())) return;
  for (const auto& [record, id] : gone) {
    WLOG_INFO(kComponent, "Cleanup Snapshot %llu of version %llu: its shadow copy %s is gone\n",
              static_cast<unsigned long long>(record->id), static_cast<unsigned long long>(record->version_id),
              id.c_str());
    removeRecord(db, *record);
  }
}

void keepBaseSnapshotsLongest(SystemDB& db, platform::vss::SnapshotBackend& backend, const std::string& task_uuid,
                              uint64_t base_version) {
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
  backend.SetSnapshotsRemovedLast(kept);
}
