/*
 * Resolves a UTF-8 path by splitting it into components and walking down from the root directory
 * record. At each step it searches the current directory's index for the next name. lookupPath
 * then opens the record it finds as a file unless that record is a directory. Every record is read
 * through the volume's MFT reader, which follows base records.
 */
#include "cbtlib/ntfs/path_lookup.h"

#include <vector>

#include "cbtlib/ntfs/directory_index.h"
#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/layout/mft_record.h"
#include "cbtlib/ntfs/ntfs_volume.h"
#include "cbtlib/ntfs/utf16.h"

namespace ntfsparsercore {
namespace {

constexpr char kSeparator = '/';

// "/a/b" -> {"a", "b"}; nothing for a path that does not start at the root.
std::optional<std::vector<std::string>> splitPath(const std::string& path) {
  // An empty path, or one not starting with a slash, is rejected outright.
  if (path.empty() || path.front() != kSeparator) {
    return std::nullopt;
  }
  std::vector<std::string> components;
  // Trace of "/a/b/": "a" ends at the slash at 2, and "b" ends at the slash at 4. Start then
  // reaches 5, the size, so the trailing slash adds nothing. "//a" yields an empty first
  // component, and "/" yields none.
  size_t start = 1;
  while (start < path.size()) {
    const size_t slash = path.find(kSeparator, start);
    const size_t end = slash == std::string::npos ? path.size() : slash;
    components.push_back(path.substr(start, end - start));
    if (slash == std::string::npos) {
      break;
    }
    start = slash + 1;
  }
  return components;
}

// The entry of `directory` named `name`: spelt exactly, else equal after upper-casing.
std::optional<uint64_t> findEntry(const NtfsVolume& volume,
                                  const std::shared_ptr<const MftRecord>& directory,
                                  const std::u16string& name) {
  const UpcaseTable& upcase = volume.upcase();
  // The wanted name is upper-cased once, outside the walk.
  const std::u16string wanted = upcase.upcase(name);
  std::optional<uint64_t> exact;
  std::optional<uint64_t> folded;
  walkDirectoryIndex(volume.mftReader(), directory, [&](const IndexEntry& e) {
    // Entries without a name, DOS-namespace names and names of another length are passed over
    // before any upper-casing.
    if (!e.name || e.name->nameSpace == layout::attribute::filename::kNamespaceDos ||
        e.name->name16.size() != name.size()) {
      return true;
    }
    if (e.name->name16 == name) {
      exact = e.recordNumber;
      // An exact spelling ends the walk at once.
      return false;
    }
    // Only the first case-folded match is kept; later ones are ignored.
    if (!folded && upcase.upcase(e.name->name16) == wanted) {
      folded = e.recordNumber;
    }
    return true;
  });
  return exact ? exact : folded;
}

}  // namespace

std::optional<uint64_t> lookupRecord(const NtfsVolume& volume, const std::string& path) {
  const auto components = splitPath(path);
  if (!components) {
    return std::nullopt;
  }
  const MftReader& reader = volume.mftReader();
  uint64_t current = layout::record::kRootDirectoryRecord;
  auto record = reader.readRecord(current);
  // A root record that cannot be read, or that is not a directory, fails every path.
  if (!record->valid() || !record->directory()) {
    return std::nullopt;
  }
  for (const std::string& component : *components) {
    // A component that follows a file, as in "/file/x", fails here.
    if (!record->directory()) {
      return std::nullopt;
    }
    const auto name = utf8ToUtf16(component);
    // Invalid UTF-8, or an empty component from "//", names nothing.
    if (!name || name->empty()) {
      return std::nullopt;
    }
    const auto next = findEntry(volume, record, *name);
    if (!next) {
      return std::nullopt;
    }
    record = reader.readRecord(*next);
    if (!record->valid()) {
      return std::nullopt;
    }
    // readRecord followed the base record, so current holds the base record's number and not the
    // entry's.
    current = record->index();
  }
  // For "/" the loop never runs, and the root's record number is returned.
  return current;
}

std::shared_ptr<io::NtfsFile> lookupPath(const NtfsVolume& volume, const std::string& path) {
  const auto index = lookupRecord(volume, path);
  if (!index) {
    return nullptr;
  }
  auto record = volume.mftReader().readRecord(*index);
  // The record is read again because lookupRecord returns only its number; directories give
  // nothing.
  if (!record->valid() || record->directory()) {
    return nullptr;
  }
  return io::NtfsFile::fromRecord(volume.mftReader(), record);
}

}  // namespace ntfsparsercore
