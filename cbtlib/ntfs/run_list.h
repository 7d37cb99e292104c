#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "cbtlib/ntfs/ntfs_attribute.h"

namespace ntfsparsercore {

// One run of a non-resident attribute, in bytes.
struct Run {
  uint64_t start = 0;   // volume byte offset of its first cluster; 0 without clusters
  uint64_t length = 0;  // bytes (cluster count x cluster size)
  bool hasClusters = false;
};

// Decodes one run list of `size` bytes, appending to `runs`. The list ends at its end marker or
// at the end of the bytes. False when it is malformed: a count or offset field wider than 8
// bytes, a count of 0, a run before the first cluster of the volume, or a size that overflows.
// `clusters` receives the number of clusters the list covers.
bool decodeRunList(const unsigned char* bytes, size_t size, uint64_t clusterSize,
                   std::vector<Run>& runs, uint64_t* clusters);

// The runs of a non-resident attribute: the run lists of its pieces joined in order. A piece
// that does not start at the VCN where the previous ones ended ends the list. Nothing when a
// run list is malformed or the cluster size is 0.
std::optional<std::vector<Run>> attributeRuns(const NtfsAttribute& attribute, uint64_t clusterSize);

}  // namespace ntfsparsercore
