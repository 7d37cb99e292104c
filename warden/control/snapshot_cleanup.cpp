/*
 * Walks every interval of every disk image in a snapshot record. File-copy intervals are deleted
 * through removeFileBelow, rooted at the data directory. Shadow-copy intervals are deleted through
 * one ShadowCopy session, which is opened before the walk and closed after it.
 */
#include "warden/control/snapshot_cleanup.h"

#include "platform/paths/data_directory.h"
#include "warden/engine/snapshot/contained_file_remove.h"
#include "warden/engine/snapshot/shadow_copy.h"
#include "warden/log/log.h"
#include "warden/log/text_convert.h"

namespace {
constexpr const char kComponent[] = "default_component";
}  // namespace

void cleanupSnapshotRecord(const SnapshotRecord& record) {
  ShadowCopy shadow_copy;
  shadow_copy.initializeCOM();
  shadow_copy.setContext(VSS_CTX_ALL);
  const std::string root = platform::DataDirectory();
  for (const DiskImage& image : record.disk_images) {
    for (const SnapshotInterval& interval : image.intervals) {
      if (interval.type == SnapshotInterval::kFileCopy) {
        // Only a refusal is logged; any other result, such as a file already gone, passes silently
        // so the walk goes on.
        if (removeFileBelow(root, interval.path) == CONTAINED_REMOVE_REFUSED) {
          WLOG_ERROR(kComponent, "Refused to delete '%s': not a file below the data directory\n",
                     interval.path.c_str());
        }
      } else if (interval.type == SnapshotInterval::kShadowCopy) {
        shadow_copy.deleteSnapshot(utf8ToWide(interval.snapshot_id));
      }
    }
  }
  shadow_copy.destroyCOM();
}
