#pragma once

#include <cstdint>
#include <vector>

#include "cbtlib/ntfs/attribute_reader.h"
#include "cbtlib/ntfs/ntfs_file.h"

namespace trevincore {

using Extent = ntfsparsercore::attributes::readers::Extent;

// Where a file's data lies on its volume: what the file change map and the exclusion of files
// need of a file found by path.
struct FileLayout {
  uint64_t size = 0;
  std::vector<Extent> extents;  // in data order; empty for resident data
  bool resident = true;         // also when the file has no unnamed data attribute
  bool compressed = false;
  bool sparse = false;

  static FileLayout of(const ntfsparsercore::io::NtfsFile& file) {
    FileLayout layout;
    layout.size = file.size();
    layout.resident = file.isResident();
    layout.compressed = file.isCompressed();
    layout.sparse = file.isSparse();
    if (!layout.resident) {
      layout.extents = file.extents();
    }
    return layout;
  }
};

}  // namespace trevincore
