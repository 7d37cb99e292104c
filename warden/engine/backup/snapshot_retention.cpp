#include "warden/engine/backup/snapshot_retention.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/snapshot/vss_types.h"
#include "warden/control/snapshot_cleanup.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup/shadow_copy_storage.h"
#include "warden/engine/backup/shadow_storage_gate.h"
#include "warden/engine/snapshot/shadow_copy.h"
#include "warden/log/log.h"
#include "warden/records/snapshot_record.h"
#include "warden/records/task_info.h"

namespace {

constexpr char kComponent[] = "snapshot";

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
    return;
  }
  forgetStorageOfRecord(db, record);
}

// The records that name a shadow copy the listing speaks for and lacks, each with the first one.
std::vector<std::pair<const SnapshotRecord*, std::string>> withoutSnapshots(
    const std::vector<SnapshotRecord>& records, const std::map<std::string, std::wstring>& live,
    const ShadowStorageVerdict& verdict) {
  std::vector<std::pair<const SnapshotRecord*, std::string>> out;
  for (const SnapshotRecord& record : records) {
    for (const std::string& id : shadowCopiesOf(record)) {
      if (live.count(id) != 0 || verdict.judged.count(id) == 0) continue;
      out.emplace_back(&record, id);
      break;
    }
  }
  return out;
}

// Every task's records and what the listing of shadow copies speaks for (the gate,
// shadow_storage_gate.h). False with the reason logged when the listing is not whole.
bool listingRead(SystemDB& db, const std::shared_ptr<platform::vss::SnapshotBackend>& backend,
                   const StorageRefusalTeller& tell, std::vector<SnapshotRecord>* records,
                   std::map<std::string, std::wstring>* live, ShadowStorageVerdict* verdict) {
  platform::vss::ListingCompleteness listing;
  {
    ShadowCopy shadow_copy(backend);
    if (!shadow_copy.listSnapshots(live, &listing)) {
      WLOG_ERROR(kComponent, "Snapshot records kept: the shadow copies cannot be listed\n");
      return false;
    }
  }
  if (!allRecords(db, records)) return false;
  // A shadow copy missing from a listing that is not whole may still be there.
  for (const std::string& problem : listing.problems) {
    WLOG_ERROR(kComponent, "Snapshot records kept: %s\n", problem.c_str());
  }
  *verdict = judgeShadowListing(db, listing, *records, *live, tell);
  return listing.whole;
}

// Where a record's storage is not there, the record of a task the server no longer has goes with
// the task: nothing could ever use it, and its storage's leftovers go when it is back.
void removeRecordsOfGoneTasks(SystemDB& db, const std::vector<SnapshotRecord>& records,
                              const ShadowStorageVerdict& verdict) {
  std::vector<TaskInfo> tasks;
  // An empty list may be one not received yet: it speaks for no task.
  if (db.getTaskList(&tasks) != 0 || tasks.empty()) return;
  std::set<std::string> current;
  for (const TaskInfo& task : tasks) current.insert(task.task_uuid);
  for (const SnapshotRecord& record : records) {
    if (current.count(record.task_uuid) != 0 || !verdict.speaksForNone(record)) continue;
    WLOG_INFO(kComponent, "Cleanup Snapshot %llu of task '%s': the server no longer has the task\n",
              static_cast<unsigned long long>(record.id), record.task_uuid.c_str());
    removeRecord(db, record);
  }
}

}  // namespace

bool removeRecordsBefore(SystemDB& db, const std::shared_ptr<platform::vss::SnapshotBackend>& backend,
                         const std::string& task_uuid, uint64_t version, const StorageRefusalTeller& tell) {
  std::vector<SnapshotRecord> task_records;
  if (db.getSnapshotList(task_uuid, &task_records) != 0) return false;
  bool any = false;
  for (const SnapshotRecord& record : task_records) {
    any = any || (record.task_uuid == task_uuid && record.version_id < version);
  }
  if (!any) return true;
  std::vector<SnapshotRecord> records;
  std::map<std::string, std::wstring> live;
  ShadowStorageVerdict verdict;
  // A row stays, and the run goes on, until a listing can speak for its copies: those of a
  // storage that is away wait for it, the rest go.
  if (!listingRead(db, backend, tell, &records, &live, &verdict)) return true;
  // Why the rows that follow go, once for them all.
  WLOG_INFO(kComponent, "Snapshots of task '%s' before version %llu go: no later run compares against them\n",
            task_uuid.c_str(), static_cast<unsigned long long>(version));
  for (const SnapshotRecord& record : task_records) {
    if (record.task_uuid != task_uuid || record.version_id >= version || !verdict.speaksFor(record)) continue;
    WLOG_INFO(kComponent, "Cleanup Snapshot %llu\n", static_cast<unsigned long long>(record.id));
    removeRecord(db, record);
  }
  return true;
}

void removeRecordsWithoutSnapshots(SystemDB& db, const std::shared_ptr<platform::vss::SnapshotBackend>& backend,
                                   const StorageRefusalTeller& tell) {
  std::vector<SnapshotRecord> records;
  std::map<std::string, std::wstring> live;
  ShadowStorageVerdict verdict;
  if (!listingRead(db, backend, tell, &records, &live, &verdict)) return;
  if (verdict.read && !verdict.speaks) removeRecordsOfGoneTasks(db, records, verdict);
  for (const auto& [record, id] : withoutSnapshots(records, live, verdict)) {
    WLOG_INFO(kComponent, "Cleanup Snapshot %llu of version %llu: its shadow copy %s is gone\n",
              static_cast<unsigned long long>(record->id), static_cast<unsigned long long>(record->version_id),
              id.c_str());
    removeRecord(db, *record);
  }
}

void checkShadowStorageMark(SystemDB& db, const std::shared_ptr<platform::vss::SnapshotBackend>& backend,
                            const StorageRefusalTeller& tell) {
  platform::vss::ListingCompleteness listing;
  std::map<std::string, std::wstring> live;
  {
    ShadowCopy shadow_copy(backend);
    if (!shadow_copy.listSnapshots(&live, &listing) || !listing.storageMarkDamaged) return;
  }
  std::vector<SnapshotRecord> records;
  if (allRecords(db, &records)) judgeShadowListing(db, listing, records, live, tell);
}

void keepBaseSnapshots(SystemDB& db, platform::vss::SnapshotBackend& backend, const std::string& task_uuid,
                       uint64_t base_version) {
  std::vector<SnapshotRecord> records;
  if (!allRecords(db, &records)) return;
  std::map<std::string, const SnapshotRecord*> newest;
  std::vector<std::string> kept;
  for (const SnapshotRecord& record : records) {
    if (record.task_uuid == task_uuid) {
      // This run's own base is the one it names; a full has none.
      if (base_version != 0 && record.version_id == base_version) {
        for (const std::string& id : shadowCopiesOf(record)) kept.push_back(id);
      }
      continue;
    }
    const SnapshotRecord*& known = newest[record.task_uuid];
    if (known == nullptr || record.version_id > known->version_id) known = &record;
  }
  for (const auto& entry : newest) {
    for (const std::string& id : shadowCopiesOf(*entry.second)) kept.push_back(id);
  }
  backend.SetSnapshotsKept(kept);
}
