#include "warden/engine/backup/snapshot_leftovers.h"

#include <set>
#include <vector>

#include "common/base/error_code.h"
#include "platform/files/folder_files.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/snapshot/snapshot_sweep.h"
#include "platform/snapshot/vss_types.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup/disk_area_file.h"
#include "warden/engine/backup/shadow_storage_gate.h"
#include "warden/engine/snapshot/contained_file_remove.h"
#include "warden/log/log.h"
#include "warden/records/snapshot_record.h"

namespace {

constexpr const char* kComponent = "snapshot";

// Only the storage the system database adopted is emptied of what its records do not name: on
// another one in its place (a file system not mounted, its mount point bare), or with none
// adopted (a system database made anew, records from before storages were marked), nothing is
// provably unused.
void removeUnnamedShadowCopies(SystemDB& db, const std::set<std::string>& named, const std::string& kept,
                               const StorageRefusalTeller& tell) {
  const platform::SnapshotRegistry registry(platform::SnapshotRegistry::DefaultFolder());
  if (kept.empty()) {
    WLOG_INFO(kComponent,
              "Shadow copies that no record names are kept in '%s': no shadow storage is adopted by this system "
              "database yet (a backup adopts the folder once it holds no copies of another installation's)\n",
              registry.folder().c_str());
    return;
  }
  std::vector<std::string> removed;
  const int rc = platform::RemoveSnapshotsExcept(registry, named, kept, &removed);
  for (const std::string& id : removed) {
    WLOG_INFO(kComponent, "Deleted shadow copy %s in '%s': no snapshot record names it\n", id.c_str(),
              registry.folder().c_str());
  }
  if (rc == ERR_NOT_MOUNTED) {
    sayStorageRefusal(db, kept + "|sweep|" + registry.folder(),
                      "Shadow copies kept: the shadow folder '" + registry.folder() +
                          "' does not bear the mark of the shadow storage " + describeShadowStorage(kept) +
                          " that this system database adopted (is the shadow folder's file system mounted?)",
                      tell,
                      "Mount the file system of that storage at '" + registry.folder() +
                          "' again; until then its copies that no record names wait there");
  } else if (rc != ERR_OK) {
    WLOG_ERROR(kComponent, "Some shadow copies that no record names could not be deleted\n");
  }
}

}  // namespace

void removeSnapshotLeftovers(SystemDB& db, const std::string& data_dir, const StorageRefusalTeller& tell) {
  std::vector<SnapshotRecord> records;
  // Every task's records: an empty uuid lists them all.
  if (db.getSnapshotList(std::string(), &records) != 0) {
    WLOG_ERROR(kComponent, "Snapshot leftovers kept: the snapshot records cannot be read\n");
    return;
  }
  std::set<std::string> snapshots;
  std::set<std::string> files;
  for (const SnapshotRecord& record : records) {
    for (const DiskImage& image : record.disk_images) {
      for (const SnapshotInterval& interval : image.intervals) {
        platform::vss::Guid id;
        if (!interval.snapshot_id.empty() && platform::vss::ParseGuid(interval.snapshot_id, &id)) {
          snapshots.insert(platform::vss::GuidText(id));
        }
        if (!interval.path.empty()) files.insert(platform::BaseName(interval.path));
      }
    }
  }
  std::string kept;
  if (!readKeptShadowStorageMark(db, &kept)) {
    WLOG_ERROR(kComponent, "Snapshot leftovers kept: the shadow storage this system database adopted cannot be read "
               "from it\n");
    return;
  }
  removeUnnamedShadowCopies(db, snapshots, kept, tell);
  // A system database that adopted no storage (made anew, its old one set aside) cannot tell a
  // disk-area file of an earlier one's from a leftover of its own.
  if (kept.empty()) {
    WLOG_INFO(kComponent, "Disk-area files that no record names are kept: no shadow storage is adopted by this "
              "system database yet\n");
    return;
  }
  std::vector<std::string> names;
  if (platform::ListRegularFiles(data_dir, &names) != ERR_OK) return;
  for (const std::string& name : names) {
    if (!isDiskAreaFileName(name) || files.count(name) != 0) continue;
    WLOG_INFO(kComponent, "Delete disk-area file '%s': no record names it\n", name.c_str());
    removeFileBelow(data_dir, data_dir + "/" + name);
  }
}
