// The used-block map of NTFS volumes made by mkntfs, against ntfscat's copy of $Bitmap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/engine_log.h"
#include "warden/engine/used_blocks.h"

namespace {

using testsupport::runProgram;

constexpr uint64_t kSector = 512;

// The map the volume must give: $Bitmap as ntfscat reads it, cut to one bit per cluster with
// the bits past the last cluster set. mkntfs leaves the volume's last sector (the backup boot
// sector) out of the file system.
std::vector<uint8_t> expectedMap(const std::string& image, uint64_t size, uint64_t cluster) {
  std::string bitmap;
  EXPECT_EQ(runProgram({"ntfscat", image, "$Bitmap"}, &bitmap), 0);
  const uint64_t clusters = (size / kSector - 1) * kSector / cluster;
  std::vector<uint8_t> bits(bitmap.begin(), bitmap.begin() + static_cast<long>((clusters + 7) / 8));
  for (uint64_t bit = clusters; bit < bits.size() * 8; ++bit) {
    bits[bit / 8] = static_cast<uint8_t>(bits[bit / 8] | (1u << (bit % 8)));
  }
  return bits;
}

// What streamUsedBlocks gave: its result, the pieces joined, the granularity.
struct LoadedUsedBlocks {
  int result = 0;
  std::vector<uint8_t> bits;
  uint64_t granularity = 0;
};

LoadedUsedBlocks load(const std::string& path, VolumeBitmapOpener open = openVolumeBitmapDevice) {
  LoadedUsedBlocks loaded;
  loaded.result = streamUsedBlocks(
      path, open,
      [&loaded](const uint8_t* bytes, size_t count) {
        loaded.bits.insert(loaded.bits.end(), bytes, bytes + count);
      },
      &loaded.granularity);
  return loaded;
}

bool bitSet(const std::vector<uint8_t>& bits, uint64_t bit) {
  return bit / 8 < bits.size() && ((bits[bit / 8] >> (bit % 8)) & 1) != 0;
}

struct FakeDevice : VolumeBitmapDevice {
  std::vector<uint32_t> results;  // per call
  size_t calls = 0;
  int64_t answeredLcn = 0;
  uint32_t getVolumeBitmap(int64_t, unsigned char* out, uint32_t, uint32_t* returned) override {
    std::fill(out, out + kHeaderSize, 0);
    out[0] = static_cast<unsigned char>(answeredLcn);
    out[kHeaderSize] = 0xff;
    *returned = kHeaderSize + 1;
    return results[calls++];
  }
  uint32_t getDiskFreeSpace(uint32_t* spc, uint32_t* bps) override {
    *spc = 8;
    *bps = 512;
    return 0;
  }
};

class UsedBlocksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::haveProgram("mkntfs") || !testsupport::haveProgram("ntfscat")) {
      GTEST_SKIP() << "mkntfs or ntfscat missing";
    }
  }
  testsupport::TempDir dir_;
};

TEST_F(UsedBlocksTest, MapIsTheAllocationBitmapAtTheClusterSize) {
  const struct {
    uint64_t size;
    uint32_t cluster;
  } cases[] = {
      {24ull << 20, 512},
      {24ull << 20, 4096},
      {96ull << 20, 65536},
      // More than 8 Mi clusters: the map comes in several pieces of 1 MiB.
      {(9ull << 20) * 512 + (3 << 20), 512},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " bytes, clusters of " + std::to_string(c.cluster));
    const std::string image = dir_.file("ntfs-" + std::to_string(c.cluster) + ".img");
    ASSERT_EQ(runProgram({"truncate", "-s", std::to_string(c.size), image}), 0);
    ASSERT_EQ(runProgram({"mkntfs", "-F", "-Q", "-q", "-c", std::to_string(c.cluster), image}), 0);
    testsupport::writeFile(dir_.file("file.bin"), std::string(300000, 'u'));
    ASSERT_EQ(runProgram({"ntfscp", "-q", image, dir_.file("file.bin"), "/file.bin"}), 0);

    const LoadedUsedBlocks used = load(image);
    ASSERT_EQ(used.result, 0);
    EXPECT_EQ(used.granularity, c.cluster);
    EXPECT_TRUE(used.bits == expectedMap(image, c.size, c.cluster));
    // The tail of the volume is always read.
    EXPECT_TRUE(bitSet(used.bits, (c.size - kSector) / c.cluster));
    EXPECT_EQ(runProgram({"rm", "-f", image}), 0);
  }
}

TEST_F(UsedBlocksTest, OtherVolumesFail) {
  if (!testsupport::haveProgram("mkfs.vfat")) GTEST_SKIP() << "mkfs.vfat missing";
  const std::string fat = dir_.file("fat.img");
  ASSERT_EQ(runProgram({"truncate", "-s", "16M", fat}), 0);
  ASSERT_EQ(runProgram({"mkfs.vfat", fat}), 0);
  engine_test::LogWatch log;
  EXPECT_EQ(load(fat).result, -1);
  EXPECT_EQ(log.count("DeviceIoControl for FSCTL_GET_VOLUME_BITMAP failed 1005"), 1);

  testing::internal::CaptureStdout();
  EXPECT_EQ(load(dir_.file("missing.img")).result, -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failed to open volume 2\n");
}

TEST(UsedBlockPieces, AnswersOfAnotherStartFail) {
  static FakeDevice* device = nullptr;
  const auto open = [](const std::string&, uint32_t*) -> std::unique_ptr<VolumeBitmapDevice> {
    return std::unique_ptr<VolumeBitmapDevice>(device);
  };
  {
    device = new FakeDevice;
    device->results = {VolumeBitmapDevice::kErrorMoreData, 0};
    device->answeredLcn = 0;  // the second piece should start at cluster 8
    engine_test::LogWatch log;
    const LoadedUsedBlocks used = load("dev", open);
    EXPECT_EQ(used.result, -1);
    EXPECT_EQ(log.count("StartingLcn not match"), 1);
    EXPECT_EQ(used.bits, std::vector<uint8_t>{0xff});  // what was read stays
  }
  {
    device = new FakeDevice;
    device->results = {0};
    const LoadedUsedBlocks used = load("dev", open);
    EXPECT_EQ(used.result, 0);
    EXPECT_EQ(used.granularity, 4096u);
  }
}

}  // namespace
