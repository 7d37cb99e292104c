// The writers' part of a snapshot set: their metadata, the components chosen, their status
// around the snapshot and the report of the outcome.
#include "warden/engine/snapshot/shadow_copy.h"

#include "warden/engine/snapshot/vss_guid_text.h"
#include "warden/log/log.h"
#include "warden/log/text_convert.h"

namespace {

namespace vss = platform::vss;

constexpr const char kGatherMetadataText[] =
    "backup_comp->GatherWriterMetadata(&pAsyncUniquePointer.m_ivssasync)";
constexpr const char kMetadataCountText[] = "backup_comp->GetWriterMetadataCount(&writer_counts)";
constexpr const char kMetadataText[] =
    "backup_comp->GetWriterMetadata(writer_idx, &id_instance, &metadata)";
constexpr const char kPrepareText[] =
    "backup_comp->PrepareForBackup(&pAsyncUniquePointer.m_ivssasync)";
constexpr const char kCompleteText[] =
    "backup_comp->BackupComplete(&pAsyncUniquePointer.m_ivssasync)";
constexpr const char kGatherStatusText[] =
    "backup_comp->GatherWriterStatus(&pAsyncUniquePointer.m_ivssasync)";
constexpr const char kStatusCountText[] = "backup_comp->GetWriterStatusCount(&writer_counts)";
constexpr const char kStatusText[] =
    "backup_comp->GetWriterStatus(writer, &instance_id, &writer_id, &bstr_writer_name, "
    "&writer_status, &writer_failure)";

}  // namespace

// Waits for the writers' metadata, then reads one record per writer into writers in index order;
// the first failed call stops the loop. The metadata is freed on every path once
// GatherWriterMetadata has started, and records already pushed stay in writers.
bool ShadowCopy::gatherWriterMetadata(vss::BackupComponents& components,
                                      std::vector<WriterRecord>* writers) {
  std::unique_ptr<vss::AsyncOperation> operation;
  if (!calls_.call(kGatherMetadataText,
                   [&] { return components.GatherWriterMetadata(&operation); })) {
    return false;
  }
  bool ok = calls_.wait(VssCalls::kGatherWriterMetadata, std::move(operation));
  if (ok) {
    uint32_t count = 0;
    ok = calls_.call(kMetadataCountText, [&] { return components.GetWriterMetadataCount(&count); });
    if (ok) WLOG_INFO(kSnapshotComponent, "Get writer count = %d\n", static_cast<int>(count));
    for (uint32_t index = 0; ok && index < count; ++index) {
      vss::Guid instance;
      std::unique_ptr<vss::WriterMetadata> metadata;
      ok = calls_.call(kMetadataText, [&] {
        return components.GetWriterMetadata(index, &instance, &metadata);
      });
      if (!ok) break;
      WriterRecord writer;
      // Each writer's metadata object is dropped at the end of its pass; only the record built
      // from it is kept.
      buildWriterRecord(*metadata, &writer);
      writers->push_back(std::move(writer));
    }
    if (!ok) WLOG_ERROR(kSnapshotComponent, "Failed to initialzied writers list\n");
  }
  WLOG_INFO(kSnapshotComponent, "Free Writer Metadata...\n");
  components.FreeWriterMetadata();
  return ok;
}

// Passes the set's volume names and the writers to chooseWriterComponents, logs every writer
// record afterwards, then adds components through addWriterComponents, whose result this method
// returns.
bool ShadowCopy::chooseAndAddComponents(vss::BackupComponents& components,
                                        const SnapshotSet& set,
                                        std::vector<WriterRecord>& writers) {
  std::vector<std::wstring> volumes;
  for (const auto& entry : set) volumes.push_back(entry.first);
  chooseWriterComponents(writers, volumes);
  for (const WriterRecord& writer : writers) {
    WLOG_INFO(kSnapshotComponent, "%s", wideToUtf8(writerRecordText(writer)).c_str());
  }
  return addWriterComponents(components, writers, calls_);
}

// Called only when writers take part. PrepareForBackup must finish before the writers' status is
// read, and a failed writer makes preparation fail, so the set is not taken.
bool ShadowCopy::prepareForBackup(vss::BackupComponents& components) {
  WLOG_INFO(kSnapshotComponent, "Preparing for Backup...\n");
  std::unique_ptr<vss::AsyncOperation> operation;
  if (!calls_.call(kPrepareText, [&] { return components.PrepareForBackup(&operation); }) ||
      !calls_.wait(VssCalls::kPrepareForBackup, std::move(operation))) {
    return false;
  }
  if (!gatherWriterStatus(components)) {
    WLOG_ERROR(kSnapshotComponent, "Writers status is not readdy for backup\n");
    return false;
  }
  return true;
}

bool ShadowCopy::gatherWriterStatus(vss::BackupComponents& components) {
  WLOG_INFO(kSnapshotComponent, "Gathering Writer Status...\n");
  std::unique_ptr<vss::AsyncOperation> operation;
  if (!calls_.call(kGatherStatusText, [&] { return components.GatherWriterStatus(&operation); })) {
    return false;
  }
  // A failed wait or count call skips the status loop, but the status is still freed below.
  bool ok = calls_.wait(VssCalls::kGatherWriterStatus, std::move(operation));
  uint32_t count = 0;
  ok = ok && calls_.call(kStatusCountText, [&] { return components.GetWriterStatusCount(&count); });
  for (uint32_t index = 0; ok && index < count; ++index) {
    vss::WriterStatus status;
    ok = calls_.call(kStatusText, [&] { return components.GetWriterStatus(index, &status); });
    // A writer in a failed state is logged with its ids and ends the loop, so later writers are
    // not read.
    if (ok && vss::IsFailedWriterState(status.state)) {
      logFailedWriter(utf8ToWide(status.name), status.state, status.failure,
                      guidToWstring(status.writerId), guidToWstring(status.instanceId));
      ok = false;
    }
  }
  WLOG_INFO(kSnapshotComponent, "Free Writer Status...\n");
  // FreeWriterStatus runs whatever the outcome, once GatherWriterStatus has started.
  components.FreeWriterStatus();
  return ok;
}

// Every step runs whatever the earlier ones returned: the writer components are reported,
// BackupComplete is awaited if it started, and the status is read again only for its log lines.
// This runs before createSnapshotSet reads the last error, so a failing call here can set the code
// that a failed set's entries receive.
void ShadowCopy::finishWithWriters(vss::BackupComponents& components,
                                   const std::vector<WriterRecord>& writers, bool succeeded) {
  WLOG_INFO(kSnapshotComponent, "Notify Writers Backup finished for success = '%s'...\n",
            succeeded ? "Success" : "Failed");
  reportWriterComponents(components, writers, succeeded, calls_);
  WLOG_INFO(kSnapshotComponent, "Do Backup complete...\n");
  std::unique_ptr<vss::AsyncOperation> operation;
  if (calls_.call(kCompleteText, [&] { return components.BackupComplete(&operation); })) {
    calls_.wait(VssCalls::kBackupComplete, std::move(operation));
  }
  WLOG_INFO(kSnapshotComponent, "Checking Writer Status...\n");
  gatherWriterStatus(components);
}
