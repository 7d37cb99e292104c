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
#include "warden/engine/snapshot/contained_file_remove.h"
#include "warden/log/log.h"
#include "warden/records/snapshot_record.h"

namespace {

constexpr const char* kComponent = "snapshot";

}  // namespace

void removeSnapshotLeftovers(SystemDB& db, const std::string& data_dir) {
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
  if (platform::RemoveSnapshotsExcept(platform::SnapshotRegistry(platform::SnapshotRegistry::DefaultFolder()),
                                      snapshots) != ERR_OK) {
    WLOG_ERROR(kComponent, "Some shadow copies that no record names could not be deleted\n");
  }
  std::vector<std::string> names;
  if (platform::ListRegularFiles(data_dir, &names) != ERR_OK) return;
  for (const std::string& name : names) {
    if (!isDiskAreaFileName(name) || files.count(name) != 0) continue;
    WLOG_INFO(kComponent, "Delete disk-area file '%s': no record names it\n", name.c_str());
    removeFileBelow(data_dir, data_dir + "/" + name);
  }
}
