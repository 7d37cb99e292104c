/*
 * Takes one snapshot set. createSnapshotSet starts a backup components object with this object's
 * context and a full backup state. When the context lacks the no-writers bit, it gathers writer
 * metadata and adds writer components. It then starts the set, adds each volume, prepares the
 * writers, takes the set and reads each snapshot's properties into its entry. The steps stop at
 * the first failure, but an existing components object with writers still gets finishWithWriters,
 * told whether the set succeeded. On failure, every entry without an error of its own gets the
 * last error, or a generic code when none was kept.
 */
#include "warden/engine/snapshot/shadow_copy.h"

#include "warden/engine/snapshot/vss_guid_text.h"
#include "warden/engine/snapshot/vss_volume_names.h"
#include "warden/log/log.h"
#include "warden/log/text_convert.h"

namespace {

namespace vss = platform::vss;

constexpr uint32_t kNoWriters = static_cast<uint32_t>(vss::kAttrNoWriters);
// What the entries of a failed set carry when no call reported a code of its own, so no entry
// of a failed set reads as a volume that was taken.
constexpr int32_t kGenericSetFailure = vss::kVssUnexpected;

constexpr const char kCreateText[] = "CreateVssBackupComponents(&backup_comp)";
constexpr const char kInitializeText[] = "backup_comp->InitializeForBackup()";
constexpr const char kContextText[] = "backup_comp->SetContext(m_context)";
constexpr const char kBackupStateText[] =
    "backup_comp->SetBackupState( true, true, VSS_BT_FULL)";
constexpr const char kStartSetText[] = "backup_comp->StartSnapshotSet(&snapshot_set_id)";
constexpr const char kDoSnapshotSetText[] =
    "backup_comp->DoSnapshotSet(&pAsyncUniquePointer.m_ivssasync)";
constexpr const char kPropertiesText[] = "backup_comp->GetSnapshotProperties(id, &snapshot_prop)";

std::string volumeList(const SnapshotSet& set) {
  std::string text;
  for (const auto& entry : set) text += "\t" + wideToUtf8(entry.first) + "\n";
  return text;
}

}  // namespace

// Each step runs only after the previous one succeeded. *components keeps whatever creation
// produced, so createSnapshotSet can still report to writers when a later step fails.
bool ShadowCopy::startComponents(std::unique_ptr<vss::BackupComponents>* components) {
  return calls_.call(kCreateText, [&] { return backend_->CreateBackupComponents(components); }) &&
         calls_.call(kInitializeText, [&] { return (*components)->InitializeForBackup(); }) &&
         calls_.call(kContextText, [&] { return (*components)->SetContext(context_); }) &&
         calls_.call(kBackupStateText, [&] {
           return (*components)->SetBackupState(true, true, vss::kBackupFull, false);
         });
}

void ShadowCopy::addVolumes(vss::BackupComponents& components, const vss::Guid& set_id,
                            SnapshotSet& set) {
  for (auto& entry : set) {
    const std::string volume = wideToUtf8(entry.first);
    WLOG_INFO(kSnapshotComponent, "Add source '%s' to snapshot set\n", volume.c_str());
    vss::Guid snapshot_id;
    const vss::HResult result = components.AddToSnapshotSet(volume, vss::Guid(), &snapshot_id);
    // A volume that cannot be added keeps its own error code and gets no ids, while the other
    // volumes still join the set, so the set can be taken without it.
    if (vss::Failed(result)) {
      entry.second.error_code = result;
      WLOG_ERROR(kSnapshotComponent, "Fail to AddToSnapshotSet on %s, err = %X\n", volume.c_str(),
                 static_cast<uint32_t>(result));
      continue;
    }
    entry.second.set_id = guidToWstring(set_id);
    entry.second.id = guidToWstring(snapshot_id);
  }
}

bool ShadowCopy::takeSet(vss::BackupComponents& components) {
  std::unique_ptr<vss::AsyncOperation> operation;
  const bool ok =
      calls_.call(kDoSnapshotSetText, [&] { return components.DoSnapshotSet(&operation); }) &&
      calls_.wait(VssCalls::kDoSnapshotSet, std::move(operation));
  WLOG_INFO(kSnapshotComponent, "- Wait for DoSnapshotSet... done, ret = %d\n", ok ? 1 : 0);
  return ok;
}

void ShadowCopy::readProperties(vss::BackupComponents& components, VolumeSnapshot& entry) {
  vss::Guid id;
  // An entry whose id does not parse is left unchanged apart from the log line.
  if (!wstringToGuid(entry.id, &id)) {
    WLOG_ERROR(kSnapshotComponent, "Failed to convert snapshot_id from wstring to vss_id\n");
    return;
  }
  vss::SnapshotProp prop;
  // A failed property call leaves the entry's fields as they were and keeps its code as the last
  // error, yet the set still counts as taken.
  if (!calls_.call(kPropertiesText, [&] { return components.GetSnapshotProperties(id, &prop); })) {
    return;
  }
  entry.original_vol_name = volumeDisplayName(utf8ToWide(prop.originalVolumeName));
  entry.device_name = utf8ToWide(prop.snapshotDeviceObject);
  entry.provider_id = guidToWstring(prop.providerId);
  entry.create_time = prop.creationTimestamp;
  entry.attribute = prop.snapshotAttributes;
}

bool ShadowCopy::createSnapshotSet(SnapshotSet& set) {
  WLOG_INFO(kSnapshotComponent, "Create snapshot for \n%s\n", volumeList(set).c_str());
  // A context with the no-writers bit set skips every writer step, finishWithWriters included.
  const bool with_writers = (context_ & kNoWriters) == 0;
  std::unique_ptr<vss::BackupComponents> components;
  std::vector<WriterRecord> writers;
  vss::Guid set_id;
  bool result = false;
  if (!startComponents(&components)) {
    // Nothing more to do.
  } else if (with_writers && !gatherWriterMetadata(*components, &writers)) {
    WLOG_ERROR(kSnapshotComponent, "Failed to Gather Writer\n");
  } else if (with_writers && !chooseAndAddComponents(*components, set, writers)) {
    WLOG_ERROR(kSnapshotComponent, "Failed to add writer component\n");
  } else if (!calls_.call(kStartSetText, [&] { return components->StartSnapshotSet(&set_id); })) {
    // Logged with the call.
  } else {
    addVolumes(*components, set_id, set);
    if (with_writers && !prepareForBackup(*components)) {
      WLOG_ERROR(kSnapshotComponent, "Failed to PrepareBackup\n");
    } else if (!takeSet(*components)) {
      WLOG_ERROR(kSnapshotComponent, "Failed to do Snapshot\n");
    } else {
      for (auto& entry : set) readProperties(*components, entry.second);
      result = true;
    }
  }
  // This also runs after a failure that came before the writer metadata was gathered; writers is
  // then empty.
  if (with_writers && components) finishWithWriters(*components, writers, result);
  if (!result) {
    // The last error may come from an earlier call on this object, because a success never clears
    // it. Example: if nothing was kept, each entry without a code gets kGenericSetFailure, while
    // an entry holding an AddToSnapshotSet code keeps that code.
    const int32_t code = calls_.lastError() != 0 ? calls_.lastError() : kGenericSetFailure;
    for (auto& entry : set) {
      if (entry.second.error_code == 0) entry.second.error_code = code;
    }
  }
  return result;
}
