#include "tests/cbtlib/ntfs/volume_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cbtlib/ntfs/layout/attribute.h"

#include "cbtlib/ntfs/cluster_bitmap.h"
#include "cbtlib/ntfs/path_lookup.h"
#include "tests/cbtlib/ntfs/ntfs_image.h"

namespace ntfstest {

namespace {
constexpr uint64_t kBootRecord = 7;
}  // namespace

void expectFileMatchesSleuthkit(const ntfsparsercore::NtfsVolume& volume, const Image& image,
                                uint64_t record) {
  SCOPED_TRACE("record " + std::to_string(record));
  const auto& reader = volume.mftReader();
  const auto data = reader.attributesOfType(reader.readRecord(record),
                                            ntfsparsercore::layout::attribute::kTypeData);
  if (std::none_of(data.begin(), data.end(), [](const auto& a) { return !a.named; })) {
    return;  // only named streams ($Secure): icat shows one of those, the reader none
  }
  const uint64_t initialized =
      std::find_if(data.begin(), data.end(), [](const auto& a) { return !a.named; })->initializedSize;
  auto file = volume.openFile(record);
  const std::string expected = icat(image, record);
  const std::string got = readAll(*file);
  EXPECT_EQ(got.size(), expected.size());
  EXPECT_TRUE(got == expected) << "contents differ";
  // $Boot starts at cluster 0, which an extent cannot tell from a hole.
  if (file->isResident() || file->isCompressed() || record == kBootRecord) {
    return;
  }
  const uint64_t cluster = volume.clusterSize();
  std::vector<uint64_t> clusters;
  for (const auto& e : file->extents()) {
    const uint64_t count = (e.logicalLength + cluster - 1) / cluster;
    for (uint64_t i = 0; i < count; ++i) {
      clusters.push_back(e.start == 0 ? 0 : e.start / cluster + i);
    }
  }
  // istat lists every allocated cluster; the extents end with the data ($MFT keeps spare ones).
  // Past the initialised size istat shows clusters as holes; only those before it are compared.
  std::vector<uint64_t> listed = istatDataClusters(image, record);
  ASSERT_GE(listed.size(), clusters.size());
  const size_t written = static_cast<size_t>(std::min<uint64_t>(
      clusters.size(), (initialized + cluster - 1) / cluster));
  listed.resize(written);
  clusters.resize(written);
  EXPECT_EQ(clusters, listed);
}

void expectLookupMatchesIfind(const ntfsparsercore::NtfsVolume& volume, const Image& image,
                              const std::string& path) {
  EXPECT_EQ(ntfsparsercore::lookupRecord(volume, path), ifindPath(image, path)) << path;
}

void expectBitmapMatchesIcat(const ntfsparsercore::NtfsVolume& volume, const Image& image) {
  const auto bitmap = ntfsparsercore::readClusterBitmap(volume);
  ASSERT_TRUE(bitmap);
  const std::string expected = icat(image, 6);
  ASSERT_FALSE(expected.empty());
  EXPECT_TRUE(std::string(bitmap->begin(), bitmap->end()) == expected);
}

}  // namespace ntfstest
