/*
 * Formats a writer record for the log as indented text: the writer's name and identifiers, then
 * each component's fields under a tab, with each involved volume on its own line under two tabs.
 */
#include "warden/engine/snapshot/vss_writer_record.h"

namespace {

std::wstring yesNo(bool value) { return value ? L"Yes" : L"No"; }

}  // namespace

std::wstring writerRecordText(const WriterRecord& writer) {
  std::wstring text = L"- Writer name: " + writer.m_name + L"\n" +
                      L"- Writer id: " + writer.m_writer_id + L"\n" +
                      L"- Writer instance id: " + writer.m_instance_id + L"\n" +
                      L"- Components: \n";
  // Components appear in record order; a writer with none ends at the "- Components: " line.
  for (const ComponentRecord& c : writer.m_components) {
    text += L"\t- name: " + c.m_name + L"\n";
    text += L"\t - parent writer: " + c.m_parent_writer + L"\n";
    text += L"\t - type: " + std::to_wstring(c.m_type) + L"\n";
    text += L"\t - logical path: " + c.m_logical_path + L"\n";
    text += L"\t - full path: " + c.m_full_path + L"\n";
    text += L"\t - caption: " + c.m_caption + L"\n";
    text += L"\t - is top level: " + yesNo(c.m_top_level) + L"\n";
    text += L"\t - is selectable: " + yesNo(c.m_selectable) + L"\n";
    text += L"\t - is explicity included: " + yesNo(c.m_explicitly_included) + L"\n";
    text += L"\t - is excluded: " + yesNo(c.m_excluded) + L"\n";
    text += L"\t - notify on backup complete: " + yesNo(c.m_notify_on_backup_complete) + L"\n";
    text += L"\t - involved volumes: \n";
    for (const std::wstring& volume : c.m_involved_volumes) {
      text += L"\t\t" + volume + L"\n";
    }
  }
  return text;
}
