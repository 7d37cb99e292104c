#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cbtlib/ntfs/ntfs_file.h"

namespace ntfsparsercore {

class NtfsVolume;

// Paths are UTF-8 with forward slashes from the root: "/dir/file". A trailing slash is ignored;
// an empty component ("//") names nothing. Components are compared with the entries' names
// without regard to case, through the volume's upper-case table as NTFS compares them; an entry
// spelt exactly like the component wins over one that differs only in case. Short (DOS) names
// are not matched.

// The record number of the file or directory at `path`; "/" is the root directory.
std::optional<uint64_t> lookupRecord(const NtfsVolume& volume, const std::string& path);

// The file at `path`; nothing when there is none or it is a directory.
std::shared_ptr<io::NtfsFile> lookupPath(const NtfsVolume& volume, const std::string& path);

}  // namespace ntfsparsercore
