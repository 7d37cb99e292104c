/*
 * Reads one writer's metadata into a WriterRecord. It takes the writer's identity first, then each
 * component's info, then the volumes that hold the component's files, database files and log
 * files. Top-level flags are worked out once all components are in. Each file path is expanded for
 * environment variables, given a trailing backslash and mapped to the volume that holds it; a path
 * no volume holds is recorded as the path itself. The ancestor test defined here compares full
 * paths and is also used when choosing components.
 */
#include <algorithm>
#include <functional>

#include "warden/engine/snapshot/vss_guid_text.h"
#include "warden/engine/snapshot/vss_text.h"
#include "warden/engine/snapshot/vss_volume_names.h"
#include "warden/engine/snapshot/vss_writer_record.h"
#include "warden/log/log.h"
#include "warden/log/text_convert.h"

namespace {

namespace vss = platform::vss;

// The system's path buffer, in UTF-16 units.
constexpr size_t kMaxPath = 260;
// What the expansion reports when the path does not fit (ERROR_INSUFFICIENT_BUFFER).
constexpr uint32_t kErrorInsufficientBuffer = 0x7a;

using FileGetter =
    std::function<vss::HResult(uint32_t, std::unique_ptr<vss::FileDescriptor>*)>;

// Example: logical path "db" and name "x" give "\db\x". An empty logical path gives "\x", because
// addTrailingBackslash turns "" into "\". So the path is never empty when front() is read.
std::wstring fullPathOf(const std::wstring& logical_path, const std::wstring& name) {
  std::wstring path = addTrailingBackslash(logical_path) + name;
  if (path.front() != L'\\') path = L"\\" + path;
  return path;
}

// Gives "" when the path cannot be read or its expansion does not fit in kMaxPath units; that
// empty text still goes on to the volume lookup.
std::wstring expandedPath(vss::FileDescriptor& file) {
  std::string path;
  const vss::HResult result = file.GetPath(&path);
  if (vss::Failed(result)) {
    WLOG_ERROR(kSnapshotComponent, "Failed to get component file path, err = %X\n",
               static_cast<uint32_t>(result));
    return std::wstring();
  }
  std::wstring expanded;
  if (!expandEnvironmentStrings(utf8ToWide(path), kMaxPath, &expanded)) {
    WLOG_ERROR(kSnapshotComponent, "Failed to get expand path from '%s', %x\n", path.c_str(),
               kErrorInsufficientBuffer);
    return std::wstring();
  }
  return addTrailingBackslash(expanded);
}

// Fetches files 0 to count-1 through `get`. A file that cannot be fetched is logged and skipped,
// and each fetched file adds its volume to the component unless that volume is already listed.
void collectVolumes(uint32_t count, const FileGetter& get, ComponentRecord* component) {
  for (uint32_t i = 0; i < count; ++i) {
    std::unique_ptr<vss::FileDescriptor> file;
    const vss::HResult result = get(i, &file);
    if (vss::Failed(result) || !file) {
      WLOG_ERROR(kSnapshotComponent, "Failed to get component file, err = %X\n",
                 static_cast<uint32_t>(result));
      continue;
    }
    const std::wstring path = expandedPath(*file);
    std::wstring volume = volumeNameOfPath(path);
    // The fallback keeps such a file in the list, where the later volume check compares it with
    // the set's volume names.
    if (volume.empty()) volume = path;
    auto& volumes = component->m_involved_volumes;
    if (std::find(volumes.begin(), volumes.end(), volume) == volumes.end()) {
      volumes.push_back(volume);
    }
  }
}

// When the info cannot be read, the record keeps only its parent writer name, yet
// buildWriterRecord still adds it. FreeComponentInfo is reached only after a successful read.
void buildComponentRecord(vss::WriterComponent& source, ComponentRecord* component) {
  vss::ComponentInfo info;
  const vss::HResult result = source.GetComponentInfo(&info);
  if (vss::Failed(result)) {
    WLOG_ERROR(kSnapshotComponent, "Failed to get writer component info, err = %X\n",
               static_cast<uint32_t>(result));
    return;
  }
  component->m_name = utf8ToWide(info.name);
  component->m_logical_path = utf8ToWide(info.logicalPath);
  component->m_caption = utf8ToWide(info.caption);
  component->m_type = info.type;
  component->m_selectable = info.selectable;
  component->m_notify_on_backup_complete = info.notifyOnBackupComplete;
  component->m_full_path = fullPathOf(component->m_logical_path, component->m_name);
  using std::placeholders::_1;
  using std::placeholders::_2;
  // std::bind gives each of the three getters the same (index, out) shape, so one loop serves
  // files, database files and log files.
  collectVolumes(info.fileCount, std::bind(&vss::WriterComponent::GetFile, &source, _1, _2),
                 component);
  collectVolumes(info.databaseFileCount,
                 std::bind(&vss::WriterComponent::GetDatabaseFile, &source, _1, _2), component);
  collectVolumes(info.logFileCount,
                 std::bind(&vss::WriterComponent::GetDatabaseLogFile, &source, _1, _2), component);
  // Called after all three file lists have been read.
  source.FreeComponentInfo();
}

}  // namespace

// Example: \a is an ancestor of \a\b, since "\a\" prefixes "\a\b\", but not of \ab, since "\a\"
// does not prefix "\ab\".
bool isAncestor(const ComponentRecord& a, const ComponentRecord& b) {
  if (a.m_full_path.size() >= b.m_full_path.size()) return false;
  const std::wstring prefix = addTrailingBackslash(a.m_full_path);
  return addTrailingBackslash(b.m_full_path).compare(0, prefix.size(), prefix) == 0;
}

// Returns false at the first failed identity, count or component fetch, keeping the components
// pushed so far; a component whose info cannot be read does not stop it.
bool buildWriterRecord(vss::WriterMetadata& metadata, WriterRecord* writer) {
  vss::WriterIdentity identity;
  vss::HResult result = metadata.GetIdentity(&identity);
  if (vss::Failed(result)) {
    WLOG_ERROR(kSnapshotComponent, "Failed to get writer identy, err = %X\n",
               static_cast<uint32_t>(result));
    return false;
  }
  writer->m_name = utf8ToWide(identity.name);
  writer->m_writer_id = guidToWstring(identity.writerId);
  writer->m_instance_id = guidToWstring(identity.instanceId);
  WLOG_INFO(kSnapshotComponent, "Writer: '%s'\n", identity.name.c_str());

  uint32_t include_files = 0;
  uint32_t exclude_files = 0;
  uint32_t count = 0;
  result = metadata.GetFileCounts(&include_files, &exclude_files, &count);
  if (vss::Failed(result)) {
    WLOG_ERROR(kSnapshotComponent, "Failed to get writer counts, err = %X\n",
               static_cast<uint32_t>(result));
    return false;
  }
  WLOG_INFO(kSnapshotComponent, "Get component count = %d\n", static_cast<int>(count));
  for (uint32_t i = 0; i < count; ++i) {
    std::unique_ptr<vss::WriterComponent> source;
    result = metadata.GetComponent(i, &source);
    if (vss::Failed(result) || !source) {
      WLOG_ERROR(kSnapshotComponent, "Failed to get writer component, err = %X\n",
                 static_cast<uint32_t>(result));
      return false;
    }
    ComponentRecord component;
    component.m_parent_writer = writer->m_name;
    buildComponentRecord(*source, &component);
    writer->m_components.push_back(std::move(component));
  }
  // Set only once every component is in, since each is compared with all the others; a writer cut
  // short by a failure keeps every flag false.
  for (ComponentRecord& component : writer->m_components) {
    component.m_top_level = std::none_of(
        writer->m_components.begin(), writer->m_components.end(),
        [&](const ComponentRecord& other) { return isAncestor(other, component); });
  }
  return true;
}
