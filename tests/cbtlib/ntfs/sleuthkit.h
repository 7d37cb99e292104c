#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The sleuthkit tools as the independent reference for the NTFS reader: each helper runs one
// tool on an image (the file system starting `sectorOffset` 512-byte sectors into it).
namespace ntfstest {

struct Image {
  std::string path;
  uint64_t sectorOffset = 0;
};

bool haveSleuthkit();

// Live entries of a directory (fls), as (record number, name); with `recursive`, names are paths
// relative to the root. Named streams fold into their file's name; deleted and virtual entries
// are left out.
std::set<std::pair<uint64_t, std::string>> flsEntries(const Image& image, uint64_t directory,
                                                      bool recursive = false);
// The unnamed data of a record (icat).
std::string icat(const Image& image, uint64_t record);
// The clusters that istat lists for the record's unnamed non-resident $DATA (0 for holes).
std::vector<uint64_t> istatDataClusters(const Image& image, uint64_t record);
// The record a path names (ifind -n); nothing when ifind finds none.
std::optional<uint64_t> ifindPath(const Image& image, const std::string& path);

}  // namespace ntfstest
