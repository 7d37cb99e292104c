#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cbtlib/ntfs/file_name.h"
#include "cbtlib/ntfs/mft_record.h"

namespace ntfsparsercore {

class MftReader;

// One entry of a directory index: the record it names and the name its key holds.
struct IndexEntry {
  uint64_t recordNumber = 0;
  std::optional<FileName> name;  // absent when the key is not a readable $FILE_NAME
};

// Walks the $I30 index of a directory record in index order (a sub-node before the entry that
// points to it), calling `visit` for each entry; the walk stops when `visit` returns false.
// Bounded against damaged or hostile indexes: every node and entry must lie inside its root
// value or index block, index blocks are found by VCN and must carry that VCN, each block is
// visited once, and the tree is followed at most 32 levels deep.
void walkDirectoryIndex(const MftReader& reader, const std::shared_ptr<const MftRecord>& directory,
                        const std::function<bool(const IndexEntry&)>& visit);

// A directory's entries under their long names, in index order: entries without a readable name,
// short (DOS) names and the root's "." are left out.
struct DirectoryItem {
  uint64_t recordNumber = 0;
  std::string name;  // UTF-8
};
std::vector<DirectoryItem> listDirectory(const MftReader& reader,
                                         const std::shared_ptr<const MftRecord>& directory);

// The record numbers of a directory's index entries, in index order.
std::vector<uint64_t> directoryEntries(const MftReader& reader,
                                       const std::shared_ptr<const MftRecord>& directory);

}  // namespace ntfsparsercore
