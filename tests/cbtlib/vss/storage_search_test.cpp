// Finding the volume that holds a volume's shadow-copy storage among the machine's disks, over
// disk images with real partition tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cbtlib/io/source_factory.h"
#include "cbtlib/vss/store_layout.h"
#include "cbtlib/vss/volume_provider.h"
#include "platform/volume/volume.h"
#include "tests/cbtlib/support/store_fixture.h"
#include "tests/support/process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace cbtlib_test {
namespace {

namespace layout = trevincore::vss::layout;

// The disk images use these sizes. An 8 MiB disk has 2 MiB partitions starting at 1 MiB, so
// partition i starts at sector (1 MiB + i * 2 MiB) / 512 = 2048 + 4096 * i and is 4096 sectors
// long. Two partitions end at 5 MiB, which is well inside the disk.
constexpr uint64_t kMiB = 1024 * 1024;
constexpr uint64_t kDiskBytes = 8 * kMiB;
constexpr uint64_t kSector = 512;
constexpr uint64_t kFirstPartition = 1 * kMiB;
constexpr uint64_t kPartitionBytes = 2 * kMiB;

// A header whose volume identifier and storage identifier are both kStorageId names itself as its
// own storage. The shadowed volume's header carries kVolumeId and points at kStorageId.
const Guid kStorageId = G("5e1f0a11-0000-4000-8000-00000000a001");
const Guid kVolumeId = G("5e1f0a11-0000-4000-8000-00000000b002");
// Two volumes claim the storage identifier; their catalog offsets tell them apart.
constexpr uint64_t kOtherDiskCatalog = 0x10000;
// The two catalog offsets differ, so the catalog offset of the volume that was found shows which
// disk it came from.
constexpr uint64_t kOwnDiskCatalog = 0x20000;

// An MBR disk of `partitions` 2 MiB partitions, the first at 1 MiB.
bool makeDisk(const std::string& path, int partitions, uint32_t signature) {
  // This sets up the kDiskBytes image that sfdisk then writes the partition table into.
  StoreWriter made(path, kDiskBytes);
  // The script goes to sfdisk on standard input. The lambda prints the signature as eight
  // zero-padded hex digits into a nine-byte buffer (eight digits plus the terminator), so
  // 0x0a11d001 becomes "0a11d001".
  std::string script = "label: dos\nlabel-id: 0x" + [signature] {
    char text[9];
    std::snprintf(text, sizeof(text), "%08x", signature);
    return std::string(text);
  }() + "\n";
  // For each partition the start and size are given in 512-byte sectors. For example, i = 1 gives
  // start=6144, size=4096.
  for (int i = 0; i < partitions; ++i) {
    script += "start=" + std::to_string((kFirstPartition + i * kPartitionBytes) / kSector) +
              ", size=" + std::to_string(kPartitionBytes / kSector) + ", type=7\n";
  }
  testsupport::RunOptions options;
  options.input = script;
  // The disk counts as made only when sfdisk exits with status 0.
  return testsupport::runProgram({"sfdisk", "-q", path}, options) == 0;
}

// Writes a shadow-copy volume header into partition `index` of `disk`.
void writeHeader(const std::string& scratch, const std::string& disk, int index,
                 const Guid& volumeId, const Guid& storageId, uint64_t catalog) {
  // The header is laid out in a scratch store image, and only its kVolumeHeaderSize bytes are
  // copied into the disk. The rest of the partition stays as it was.
  StoreWriter header(scratch, layout::kStoreBlockSize);
  header.writeVolumeHeader(volumeId, storageId, catalog);
  Bytes bytes(layout::kVolumeHeaderSize);
  std::ifstream in(scratch, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(layout::kVolumeHeaderOffset));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The header goes at the partition start plus the header offset. For example, index 1 lands at 3
  // MiB + kVolumeHeaderOffset.
  StoreWriter::Existing(disk, kDiskBytes)
      .writeBytes(kFirstPartition + index * kPartitionBytes + layout::kVolumeHeaderOffset, bytes);
}

// This maps an image path and a partition number to the platform's volume name. It returns an
// empty string when no listed volume matches. Partition numbers start at 1, so the header written
// at index 1 belongs to partition number 2.
std::string volumeName(const std::string& disk, int partitionNumber) {
  std::vector<platform::Volume> volumes;
  // EXPECT is used instead of ASSERT because gtest's fatal assertions can only be used in
  // functions returning void.
  EXPECT_EQ(platform::ListVolumes(&volumes, platform::VolumeDetail::kExtents), 0);
  for (const platform::Volume& v : volumes) {
    if (v.diskPath == disk && v.partitionNumber == partitionNumber) return v.name;
  }
  return std::string();
}

// Every test gets two freshly partitioned disk images and a machine description pointing at them.
class StorageSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test is skipped when sfdisk is missing, because the disks could not be partitioned.
    if (!testsupport::haveProgram("sfdisk")) {
      GTEST_SKIP() << "sfdisk is not installed";
    }
    // The first disk of the machine holds a storage volume; the second holds one too, and the
    // shadowed volume.
    ASSERT_TRUE(makeDisk(other_, 1, 0x0a11d001));
    ASSERT_TRUE(makeDisk(own_, 2, 0x0a11d002));
    const std::string scratch = dir_.file("header.img");
    // All three calls reuse one scratch file, and each call rewrites it before copying out its
    // header.
    writeHeader(scratch, other_, 0, kStorageId, kStorageId, kOtherDiskCatalog);
    writeHeader(scratch, own_, 0, kStorageId, kStorageId, kOwnDiskCatalog);
    writeHeader(scratch, own_, 1, kVolumeId, kStorageId, 0);
  }

  // This writes the machine description that WARDEN_MACHINE names, listing the disks in the given
  // order. For example, {other_, own_} yields {"disks": [{"path": "…other.img"}, {"path":
  // "…own.img"}]}. The tests vary this order to show that the search does not simply follow it.
  void describe(const std::vector<std::string>& disks) {
    std::string json = "{\"disks\": [";
    for (size_t i = 0; i < disks.size(); ++i) {
      json += (i == 0 ? "" : ", ") + std::string("{\"path\": \"") + disks[i] + "\"}";
    }
    std::ofstream(machineFile_) << json << "]}";
  }

  // Members are initialised in declaration order, so dir_ must come before the paths built from
  // it, and machineFile_ before machine_.
  testsupport::TempDir dir_;
  const std::string other_ = dir_.file("other.img");
  const std::string own_ = dir_.file("own.img");
  const std::string machineFile_ = dir_.file("machine.json");
  // WARDEN_MACHINE points at the machine file for as long as the fixture lives.
  testsupport::ScopedEnv machine_{"WARDEN_MACHINE", machineFile_};
};

// The own disk is listed second, yet its storage volume is the one chosen.
TEST_F(StorageSearchTest, TheVolumesOwnDiskIsSearchedFirst) {
  describe({other_, own_});
  trevincore::VolumeProvider provider(std::make_shared<ntfsparsercore::io::SourceFactory>());
  // Partition number 2 of own_ holds the shadowed volume's header.
  auto volume = provider.openVolume(volumeName(own_, 2));
  ASSERT_TRUE(volume);
  auto diffArea = provider.findDiffArea(volume);
  ASSERT_TRUE(diffArea);
  EXPECT_EQ(diffArea->catalogOffset(), kOwnDiskCatalog);
}

// Overwriting partition 0 of own_ with a volume that names only itself leaves no kStorageId volume
// on the own disk.
TEST_F(StorageSearchTest, OtherDisksAreSearchedWhenTheOwnDiskHasNone) {
  // Without its own storage volume the shadowed volume's storage lies on the other disk.
  writeHeader(dir_.file("header.img"), own_, 0, G("5e1f0a11-0000-4000-8000-00000000c003"),
              G("5e1f0a11-0000-4000-8000-00000000c003"), kOwnDiskCatalog);
  // The own disk is listed first here, so listing order alone would have favoured it.
  describe({own_, other_});
  trevincore::VolumeProvider provider(std::make_shared<ntfsparsercore::io::SourceFactory>());
  auto volume = provider.openVolume(volumeName(own_, 2));
  ASSERT_TRUE(volume);
  auto diffArea = provider.findDiffArea(volume);
  ASSERT_TRUE(diffArea);
  EXPECT_EQ(diffArea->catalogOffset(), kOtherDiskCatalog);
  EXPECT_EQ(diffArea->volumeIdentifier(), kStorageId);
}

}  // namespace
}  // namespace cbtlib_test
