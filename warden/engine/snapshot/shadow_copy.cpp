/*
 * Runs the requester's deletion, listing and path lookup over a snapshot backend. Each method uses
 * its own backup components object, made by createComponents and dropped before the method
 * returns. Every backend call goes through calls_, which is given the call's text for its log line
 * and keeps the code of a failure as the last error. listSnapshots resets last_listing_ to not
 * listed at its start and records the enumerator's completeness only after a full pass.
 * GetSnapshotPath finds a device path by listing every shadow copy and looking up the identifier.
 */
#include "warden/engine/snapshot/shadow_copy.h"

#include "warden/engine/snapshot/vss_guid_text.h"
#include "warden/log/log.h"
#include "warden/log/text_convert.h"

namespace {

namespace vss = platform::vss;

constexpr const char kCreateText[] = "CreateVssBackupComponents(&backup_comp)";
constexpr const char kInitializeText[] = "backup_comp->InitializeForBackup()";
constexpr const char kContextText[] = "backup_comp->SetContext(m_context)";
constexpr const char kContextAllText[] = "backup_comp->SetContext(VSS_CTX_ALL)";
constexpr const char kDeleteText[] =
    "backup_comp->DeleteSnapshots(vss_id, VSS_OBJECT_SNAPSHOT, TRUE, &deleted_count, "
    "&NondeletedSnapshotID)";
constexpr const char kQueryText[] =
    "backup_comp->Query(GUID_NULL, VSS_OBJECT_NONE, VSS_OBJECT_SNAPSHOT, &enum_snapshots)";
constexpr const char kNextText[] = "enum_snapshots->Next(1, &snapshot_prop, &fetched)";

}  // namespace

ShadowCopy::ShadowCopy() : ShadowCopy(vss::DefaultSnapshotBackend()) {}

ShadowCopy::ShadowCopy(std::shared_ptr<vss::SnapshotBackend> backend)
    : backend_(std::move(backend)) {}

// Destruction ends the COM bookkeeping, so callers need not call destroyCOM themselves.
ShadowCopy::~ShadowCopy() { destroyCOM(); }

void ShadowCopy::initializeCOM() {
  if (com_initialized_) return;
  WLOG_DEBUG(kSnapshotComponent, "initialize COM\n");
  com_initialized_ = true;
}

void ShadowCopy::destroyCOM() {
  if (!com_initialized_) return;
  com_initialized_ = false;
  WLOG_DEBUG(kSnapshotComponent, "destroy COM\n");
}

std::unique_ptr<vss::BackupComponents> ShadowCopy::createComponents() {
  std::unique_ptr<vss::BackupComponents> components;
  // Initialisation runs only when creation succeeded; on either failure null is returned and the
  // failing call's code is kept.
  if (!calls_.call(kCreateText, [&] { return backend_->CreateBackupComponents(&components); }) ||
      !calls_.call(kInitializeText, [&] { return components->InitializeForBackup(); })) {
    return nullptr;
  }
  return components;
}

bool ShadowCopy::deleteSnapshot(const std::wstring& snapshot_id) {
  const std::string text = wideToUtf8(snapshot_id);
  std::unique_ptr<vss::BackupComponents> components = createComponents();
  bool deleted = false;
  // When createComponents fails, the identifier is never parsed, and false comes back with that
  // failure's code kept as the last error.
  if (components) {
    vss::Guid id;
    if (!wstringToGuid(snapshot_id, &id)) {
      // Kept as the last error, so a caller can tell a bad identifier from a failed deletion.
      calls_.setLastError(kErrorInvalidArgument);
      return false;
    }
    WLOG_INFO(kSnapshotComponent, "Deleting snapshot %s\n", text.c_str());
    int32_t deleted_count = 0;
    vss::Guid non_deleted;
    // SetContext uses this object's context_, so the deletion works in the context that setContext
    // chose; DeleteSnapshots runs only if SetContext succeeded. The deleted count and the
    // undeleted identifier are not read.
    deleted = calls_.call(kContextText, [&] { return components->SetContext(context_); }) &&
              calls_.call(kDeleteText, [&] {
                return components->DeleteSnapshots(id, vss::kObjectSnapshot, true, &deleted_count,
                                                   &non_deleted);
              });
    components.reset();
  }
  WLOG_INFO(kSnapshotComponent, "Deleting snapshot %s ... done\n", text.c_str());
  return deleted;
}

bool ShadowCopy::listSnapshots(std::map<std::string, std::wstring>* out, vss::ListingCompleteness* completeness) {
  out->clear();
  last_listing_ = notListed();
  std::unique_ptr<vss::BackupComponents> components = createComponents();
  // Listing always uses VSS_CTX_ALL, whatever context_ holds, so shadow copies of every kind are
  // listed.
  if (!components || !calls_.call(kContextAllText, [&] { return components->SetContext(VSS_CTX_ALL); })) {
    return false;
  }
  std::unique_ptr<vss::SnapshotEnumerator> snapshots;
  if (!calls_.call(kQueryText, [&] {
        return components->Query(vss::Guid(), vss::kObjectNone, vss::kObjectSnapshot, &snapshots);
      })) {
    return false;
  }
  while (true) {
    vss::SnapshotProp prop;
    uint32_t fetched = 0;
    if (!calls_.call(kNextText, [&] { return snapshots->Next(&prop, &fetched); })) {
      // A failed Next drops what was gathered so far, so a false result never comes with a partial
      // map.
      out->clear();
      return false;
    }
    // Zero fetched marks the end of the enumeration; completeness is read only after it.
    if (fetched == 0) break;
    (*out)[vss::GuidText(prop.snapshotId)] = utf8ToWide(prop.snapshotDeviceObject);
  }
  // This is the only place where last_listing_ leaves the not-listed state.
  last_listing_ = snapshots->Completeness();
  if (completeness != nullptr) *completeness = last_listing_;
  return true;
}

std::wstring ShadowCopy::GetSnapshotPath(const std::wstring& snapshot_id) {
  vss::Guid id;
  if (!wstringToGuid(snapshot_id, &id)) return std::wstring();
  WLOG_INFO(kSnapshotComponent, "GetSnapshotPath snapshot %s\n", wideToUtf8(snapshot_id).c_str());
  std::map<std::string, std::wstring> snapshots;
  if (!listSnapshots(&snapshots)) return std::wstring();
  // The key is rebuilt with GuidText from the parsed identifier, so an identifier given in upper
  // case still matches the map's keys.
  const auto found = snapshots.find(vss::GuidText(id));
  return found == snapshots.end() ? std::wstring() : found->second;
}
