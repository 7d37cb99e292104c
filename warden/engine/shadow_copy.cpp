/*
 * Deletes snapshots kept in the platform snapshot registry by removing their files below the data
 * directory, and keeps COM bookkeeping as a flag only. deleteSnapshot checks that the identifier
 * is GUID text and lower-cases it. It then looks up the record and removes the copy, the digest
 * file and the record in that order through removeFileBelow, stopping at the first failure. Each
 * failure goes through fail, which keeps its code as the last error and logs the call name with
 * it.
 */
#include "warden/engine/shadow_copy.h"

#include <cctype>

#include "platform/paths/data_directory.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/volume/volume_name.h"
#include "warden/engine/contained_file_remove.h"
#include "warden/log/log.h"
#include "warden/log/text_convert.h"

namespace {

constexpr const char kComponent[] = "snapshot";

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A file that is already missing counts as removed, so a deletion can still finish after an
// earlier attempt removed part of a snapshot.
bool removed(ContainedRemoveResult result) {
  return result == CONTAINED_REMOVE_OK || result == CONTAINED_REMOVE_MISSING;
}

}  // namespace

void ShadowCopy::initializeCOM() {
  if (com_initialized_) return;
  WLOG_DEBUG(kComponent, "initialize COM\n");
  com_initialized_ = true;
}

void ShadowCopy::destroyCOM() {
  if (!com_initialized_) return;
  com_initialized_ = false;
  WLOG_DEBUG(kComponent, "destroy COM\n");
}

void ShadowCopy::fail(const char* call, uint32_t code) {
  last_error_ = code;
  WLOG_ERROR(kComponent, "Fail on %s, err = %X\n", call, code);
}

bool ShadowCopy::deleteSnapshot(const std::wstring& snapshot_id) {
  const std::string text = wideToUtf8(snapshot_id);
  if (!platform::IsGuidText(text)) {
    fail("IIDFromString", kErrorInvalidArgument);
    return false;
  }
  // Identifiers are stored in either case; the registry names its files in lower case.
  const std::string id = lowerCase(text);
  WLOG_INFO(kComponent, "Deleting snapshot %s\n", text.c_str());

  bool ok = false;
  const platform::SnapshotRegistry registry(platform::SnapshotRegistry::DefaultFolder());
  platform::SnapshotRecord record;
  // Any non-zero result from find is reported as not found, and no file is touched.
  if (registry.find(id, &record) != 0) {
    fail("DeleteSnapshots", kErrorObjectNotFound);
  } else {
    const std::string root = platform::DataDirectory();
    // The record goes last, so a snapshot that could not be removed whole stays listed.
    ok = removed(removeFileBelow(root, registry.volumePath(id))) &&
         removed(removeFileBelow(root, registry.digestPath(id))) &&
         removeFileBelow(root, registry.recordPath(id)) == CONTAINED_REMOVE_OK;
    if (!ok) fail("DeleteSnapshots", kErrorUnexpected);
  }
  // The done line is logged whatever the outcome; the return value carries the result.
  WLOG_INFO(kComponent, "Deleting snapshot %s ... done\n", text.c_str());
  return ok;
}
