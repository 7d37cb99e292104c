/*
 * Keeps one system value per shadow copy, keyed by the prefix and the copy's id, that holds the
 * mark of the storage the copy was made on. The batch reader fails outright on any read error,
 * while the single reader folds every failure into an empty mark. storagesOfNewRecord only
 * computes the values for a new row, which the caller stores. forgetStorageOfRecord removes them.
 */
#include "warden/engine/backup/shadow_copy_storage.h"

#include "common/base/error_code.h"
#include "platform/files/durable_write.h"
#include "platform/snapshot/storage_mark.h"
#include "platform/snapshot/vss_types.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup/shadow_storage_gate.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "snapshot";
// The system table's key of a copy's storage: this prefix and the copy's id.
constexpr char kCopyStoragePrefix[] = "shadow_copy_storage:";

std::string keyOf(const std::string& copy) { return kCopyStoragePrefix + copy; }

}  // namespace

bool readStoragesOfShadowCopies(SystemDB& db, const std::set<std::string>& copies,
                                std::map<std::string, std::string>* out) {
  out->clear();
  for (const std::string& copy : copies) {
    std::string mark;
    // A negative result is a failed read, zero is a value found, and any other result counts as
    // none kept. Only a non-empty value that was found is entered.
    const int rc = db.getSystemValue(keyOf(copy), &mark);
    if (rc < 0) {
      WLOG_ERROR(kComponent, "The shadow storage of the shadow copy %s cannot be read from the system database\n",
                 copy.c_str());
      return false;
    }
    if (rc == 0 && !mark.empty()) (*out)[copy] = mark;
  }
  return true;
}

std::string storageOfShadowCopy(SystemDB& db, const std::string& copy) {
  std::string mark;
  if (db.getSystemValue(keyOf(copy), &mark) != 0) mark.clear();
  return mark;
}

bool keepStorageOfShadowCopy(SystemDB& db, const std::string& copy, const std::string& mark) {
  if (db.setSystemValue(keyOf(copy), mark) == 0) return true;
  WLOG_ERROR(kComponent,
             "The shadow storage (mark %s) of the shadow copy %s cannot be kept in the system database: the copy is "
             "judged by the storage of the rows made before storages were marked until it is\n",
             mark.c_str(), copy.c_str());
  return false;
}

std::map<std::string, std::string> storagesOfNewRecord(const SnapshotRecord& record) {
  std::map<std::string, std::string> values;
  for (const DiskImage& image : record.disk_images) {
    for (const SnapshotInterval& interval : image.intervals) {
      platform::vss::Guid id;
      // The key is built from the reparsed GUID text rather than from snapshot_id as written, so
      // it matches the text that shadowCopiesOf yields for the same copy.
      if (interval.type != SnapshotInterval::kShadowCopy || !platform::vss::ParseGuid(interval.snapshot_id, &id)) {
        continue;
      }
      std::string mark;
      const std::string folder = platform::FolderOf(interval.path);
      if (platform::ReadStorageMark(folder, &mark) != ERR_OK) {
        WLOG_WARNING(kComponent, "The shadow storage of the shadow copy %s is learnt where it is listed: '%s/%s' "
                     "bears no mark now\n", interval.snapshot_id.c_str(), folder.c_str(), platform::kStorageMarkName);
        continue;
      }
      values[keyOf(platform::vss::GuidText(id))] = mark;
    }
  }
  return values;
}

void forgetStorageOfRecord(SystemDB& db, const SnapshotRecord& record) {
  // Uses the same copy list as the gate, so exactly the keys written for the record's parsed
  // copies are removed.
  for (const std::string& copy : shadowCopiesOf(record)) db.removeSystemValue(keyOf(copy));
}
