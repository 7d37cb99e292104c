#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/snapshot/snapshot_backend.h"
#include "warden/engine/snapshot/vss_calls.h"

// What the requester knows of the writers taking part in an application-aware snapshot set.
// All flags are false and all texts empty when a record is made.

struct ComponentRecord {
  std::wstring m_name;
  std::wstring m_parent_writer;  // the name of the writer it belongs to
  std::wstring m_logical_path;   // may be empty
  std::wstring m_caption;
  int32_t m_type = 0;  // 1 database, 2 file group
  bool m_selectable = false;
  bool m_notify_on_backup_complete = false;
  std::wstring m_full_path;  // "\" logical path "\" name, with one leading backslash
  bool m_top_level = false;  // no other component of the writer is its ancestor
  bool m_explicitly_included = false;
  bool m_excluded = false;
  std::vector<std::wstring> m_involved_volumes;  // each once, in the order found
};

struct WriterRecord {
  bool m_excluded = false;  // the whole writer takes no part
  std::wstring m_name;
  std::wstring m_writer_id;    // GUID text
  std::wstring m_instance_id;  // GUID text
  std::vector<ComponentRecord> m_components;
};

// A is an ancestor of B when A's full path is shorter and, with a trailing backslash, a prefix
// of B's with a trailing backslash (exact code units). Never of itself.
bool isAncestor(const ComponentRecord& a, const ComponentRecord& b);

// Fills `writer` from one writer's metadata; what was read stays when a call fails. True when
// everything was read.
bool buildWriterRecord(platform::vss::WriterMetadata& metadata, WriterRecord* writer);

// Marks the components (and writers) that take no part and those explicitly included, for a
// snapshot set of `volumes` (the set's volume names).
void chooseWriterComponents(std::vector<WriterRecord>& writers,
                            const std::vector<std::wstring>& volumes);

// The writer and its components as the log shows them; every item ends with a line break.
std::wstring writerRecordText(const WriterRecord& writer);

// AddComponent for every explicitly included component. True when every call succeeded.
bool addWriterComponents(platform::vss::BackupComponents& components,
                         const std::vector<WriterRecord>& writers, VssCalls& calls);

// SetBackupSucceeded(`succeeded`) for every explicitly included component. False when a call
// failed; writers whose identifiers do not parse are skipped with a line.
bool reportWriterComponents(platform::vss::BackupComponents& components,
                            const std::vector<WriterRecord>& writers, bool succeeded,
                            VssCalls& calls);

// One ERROR entry for a writer found in a failed state.
void logFailedWriter(const std::wstring& name, int32_t state, int32_t failure,
                     const std::wstring& writer_id, const std::wstring& instance_id);
