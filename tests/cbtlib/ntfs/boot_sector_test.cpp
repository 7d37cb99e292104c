/*
 * Tests parseBootSector on sectors made by ntfstest::bootSector. A table of geometry cases gives
 * sector size, sectors per cluster, sector count, MFT cluster and record size code, and says
 * whether parsing succeeds and what cluster and record sizes result. Valid cases also check that
 * the volume size is sectors times sector size and that the MFT offset is the MFT cluster times
 * cluster size. A last test breaks the signature, the OEM bytes, the buffer length or the pointer.
 */
#include "cbtlib/ntfs/boot_sector.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/cbtlib/ntfs/record_builder.h"

namespace {

using ntfsparsercore::parseBootSector;
using ntfstest::bootSector;

struct GeometryCase {
  const char* name;
  uint16_t bytesPerSector;
  uint8_t sectorsPerCluster;
  uint64_t totalSectors;
  uint64_t mftCluster;
  int8_t clustersPerRecord;
  // For valid cases the size fields hold the expected results; invalid ones leave them 0.
  bool valid;
  uint64_t clusterSize;
  uint64_t recordSize;
};

void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class BootSectorGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(BootSectorGeometry, ParsesOrRejects) {
  const GeometryCase& c = GetParam();
  const auto sector = bootSector(c.bytesPerSector, c.sectorsPerCluster, c.totalSectors,
                                 c.mftCluster, c.clustersPerRecord);
  // The result is optional: empty when any check fails.
  const auto g = parseBootSector(sector.data(), sector.size());
  ASSERT_EQ(g.has_value(), c.valid);
  if (c.valid) {
    EXPECT_EQ(g->bytesPerSector, c.bytesPerSector);
    EXPECT_EQ(g->clusterSize, c.clusterSize);
    EXPECT_EQ(g->recordSize, c.recordSize);
    EXPECT_EQ(g->volumeSize, c.totalSectors * c.bytesPerSector);
    EXPECT_EQ(g->mftOffset, c.mftCluster * c.clusterSize);
  }
}

// Traced sizes: 512 x 8 = 4096-byte clusters, and record code -10 means 2^10 = 1024 bytes, while a
// positive code counts clusters (2 x 4096 = 8192). Sectors per cluster 0x80 is taken as 128 x 512
// = 65536; 0xF8 read as -8 gives 2^8 x 512 = 131072; 0xF4 gives 4096 x 512 = 2 MiB; 0xF3 would
// give 4 MiB and is refused, as is 0x81. Two 64 KiB clusters per record passes the record cap.
// UINT64_MAX / 256 sectors of 512 bytes overflows, and MFT cluster 1000 lies past a 1024-sector
// volume.
INSTANTIATE_TEST_SUITE_P(
    Cases, BootSectorGeometry,
    ::testing::Values(
        GeometryCase{"Typical4k", 512, 8, 1 << 20, 4, -10, true, 4096, 1024},
        GeometryCase{"TwoClustersPerRecord", 512, 8, 1 << 20, 4, 2, true, 4096, 8192},
        GeometryCase{"SmallClusters", 512, 1, 1 << 20, 4, 2, true, 512, 1024},
        GeometryCase{"LargeSectors", 4096, 1, 1 << 16, 4, 1, true, 4096, 4096},
        GeometryCase{"Linear64k", 512, 0x80, 1 << 20, 4, -10, true, 65536, 1024},
        GeometryCase{"Exponent128k", 512, 0xF8, 1 << 22, 4, -10, true, 131072, 1024},
        GeometryCase{"Exponent2M", 512, 0xF4, 1 << 24, 4, -10, true, 2u << 20, 1024},
        GeometryCase{"ExponentBeyond2M", 512, 0xF3, 1 << 24, 4, -10, false, 0, 0},
        GeometryCase{"ExponentHuge", 512, 0x81, 1 << 24, 4, -10, false, 0, 0},
        GeometryCase{"ZeroSectorsPerCluster", 512, 0, 1 << 20, 4, -10, false, 0, 0},
        GeometryCase{"ThreeSectorsPerCluster", 512, 3, 1 << 20, 4, -10, false, 0, 0},
        GeometryCase{"ZeroBytesPerSector", 0, 8, 1 << 20, 4, -10, false, 0, 0},
        GeometryCase{"OddBytesPerSector", 500, 8, 1 << 20, 4, -10, false, 0, 0},
        GeometryCase{"HugeBytesPerSector", 8192, 1, 1 << 20, 4, -10, false, 0, 0},
        GeometryCase{"RecordSizeZero", 512, 8, 1 << 20, 4, 0, false, 0, 0},
        GeometryCase{"RecordSizeTiny", 512, 8, 1 << 20, 4, -8, false, 0, 0},
        GeometryCase{"RecordSizeHugeExponent", 512, 8, 1 << 20, 4, -100, false, 0, 0},
        GeometryCase{"RecordLargerThanCap", 512, 0x80, 1 << 20, 4, 2, false, 0, 0},
        GeometryCase{"NoSectors", 512, 8, 0, 4, -10, false, 0, 0},
        GeometryCase{"SectorsOverflow", 512, 8, UINT64_MAX / 256, 4, -10, false, 0, 0},
        GeometryCase{"MftBeyondVolume", 512, 8, 1024, 1000, -10, false, 0, 0},
        GeometryCase{"MftClusterOverflow", 512, 8, 1 << 20, UINT64_MAX / 2, -10, false, 0, 0}),
    [](const ::testing::TestParamInfo<GeometryCase>& p) { return p.param.name; });

TEST(BootSector, RejectsWrongSignatureOrOem) {
  auto sector = bootSector(512, 8, 1 << 20, 4, -10);
  ASSERT_TRUE(parseBootSector(sector.data(), sector.size()));
  auto swapped = sector;
  // The two signature bytes in swapped order are refused.
  swapped[510] = 0xAA;
  swapped[511] = 0x55;
  EXPECT_FALSE(parseBootSector(swapped.data(), swapped.size()));
  auto oem = sector;
  oem[3] = 'M';
  EXPECT_FALSE(parseBootSector(oem.data(), oem.size()));
  // One byte short of a full sector is refused, as is a null buffer.
  EXPECT_FALSE(parseBootSector(sector.data(), sector.size() - 1));
  EXPECT_FALSE(parseBootSector(nullptr, 512));
}

}  // namespace
