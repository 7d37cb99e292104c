/*
 * Hands the chosen writer components to the backup components object: AddComponent for each
 * explicitly included component before the snapshot, and SetBackupSucceeded for the same
 * components afterwards. Both go through VssCalls, so a failed call is logged and kept as the last
 * error. logFailedWriter writes one ERROR entry describing a writer found in a failed state.
 */
#include "warden/engine/snapshot/vss_guid_text.h"
#include "warden/engine/snapshot/vss_writer_record.h"
#include "warden/log/log.h"
#include "warden/log/text_convert.h"

namespace {

namespace vss = platform::vss;

// Texts that VssCalls prints in its log lines for these calls.
constexpr const char kAddComponentText[] =
    "backup_comp->AddComponent(instance_id, id, component.m_type, "
    "component.m_logical_path.c_str(), component.m_name.c_str())";
constexpr const char kSetBackupSucceededText[] =
    "backup_comp->SetBackupSucceeded( writer_instance_id, writer_id, component.m_type, "
    "component.m_logical_path.c_str(), component.m_name.c_str(), succeed)";

}  // namespace

bool addWriterComponents(vss::BackupComponents& components,
                         const std::vector<WriterRecord>& writers, VssCalls& calls) {
  WLOG_INFO(kSnapshotComponent, "Adding explicity included writer components ...\n");
  bool ok = true;
  for (const WriterRecord& writer : writers) {
    // After the first failed AddComponent no later writer is visited, though the closing "done"
    // line is still logged.
    if (!ok) break;
    WLOG_INFO(kSnapshotComponent, "* Writer '%s':\n", wideToUtf8(writer.m_name).c_str());
    vss::Guid instance_id;
    vss::Guid writer_id;
    wstringToGuid(writer.m_instance_id, &instance_id);
    wstringToGuid(writer.m_writer_id, &writer_id);
    for (const ComponentRecord& component : writer.m_components) {
      if (!component.m_explicitly_included) continue;
      WLOG_INFO(kSnapshotComponent, "- Add component %s\n",
                wideToUtf8(component.m_full_path).c_str());
      // The component's type, logical path and name go to the call, the texts converted to UTF-8
      // each time.
      if (!calls.call(kAddComponentText, [&] {
            return components.AddComponent(instance_id, writer_id, component.m_type,
                                           wideToUtf8(component.m_logical_path),
                                           wideToUtf8(component.m_name));
          })) {
        ok = false;
        break;
      }
    }
  }
  WLOG_INFO(kSnapshotComponent, "Adding explicity included writer components ... done\n");
  return ok;
}

bool reportWriterComponents(vss::BackupComponents& components,
                            const std::vector<WriterRecord>& writers, bool succeeded,
                            VssCalls& calls) {
  for (const WriterRecord& writer : writers) {
    vss::Guid instance_id;
    vss::Guid writer_id;
    // A writer whose identifiers do not parse is skipped after an ERROR line, and the function can
    // still return true.
    if (!wstringToGuid(writer.m_instance_id, &instance_id) ||
        !wstringToGuid(writer.m_writer_id, &writer_id)) {
      WLOG_ERROR(kSnapshotComponent, "Failed to convert instance_id '%s' or component_id '%s'\n",
                 wideToUtf8(writer.m_instance_id).c_str(), wideToUtf8(writer.m_writer_id).c_str());
      continue;
    }
    for (const ComponentRecord& component : writer.m_components) {
      if (!component.m_explicitly_included) continue;
      if (!calls.call(kSetBackupSucceededText, [&] {
            return components.SetBackupSucceeded(instance_id, writer_id, component.m_type,
                                                 wideToUtf8(component.m_logical_path),
                                                 wideToUtf8(component.m_name), succeeded);
          })) {
        // The first failed SetBackupSucceeded ends the whole report, so the remaining components
        // of this writer and of later writers are left unreported.
        return false;
      }
    }
  }
  return true;
}

void logFailedWriter(const std::wstring& name, int32_t state, int32_t failure,
                     const std::wstring& writer_id, const std::wstring& instance_id) {
  // The failure code is printed from its unsigned 32-bit value as eight hex digits, so a code of
  // -1 shows as 0xffffffff.
  WLOG_ERROR(kSnapshotComponent,
             "ERROR: Selected writer '%s' is in failed state!\n  - Status: %d\n"
             "  - Writer Failure code: 0x%08lx\n  - Writer ID: '%s'\n  - Instance ID: '%s'\n",
             wideToUtf8(name).c_str(), state,
             static_cast<unsigned long>(static_cast<uint32_t>(failure)),
             wideToUtf8(writer_id).c_str(), wideToUtf8(instance_id).c_str());
}
