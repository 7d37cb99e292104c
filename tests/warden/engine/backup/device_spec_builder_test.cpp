/*
 * Tests estimateImageSizes and buildDeviceSpec against hand-built disk images of typed intervals.
 * The estimates look up a shadow-copy volume's used map by its interval path ("dev:C") and its
 * changed map by its volume name ("C"), and count the other intervals by type. One test watches a
 * map source to see that each volume's maps are gone before the next volume asks. The last test
 * checks that the mount map and the boot flag follow which volumes the image actually backs up.
 */
#include "warden/engine/backup/device_spec_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/log/logger.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/backup/read_stage_harness.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/state/service_state.h"

namespace {

// A map of the given bytes and granularity.
class BytesMap : public enginetest::BitsMap {
 public:
  // Expands each byte least significant bit first, so byte i bit k becomes block 8i + k of the
  // map.
  BytesMap(uint64_t granularity, const std::vector<uint8_t>& bytes)
      : BitsMap(granularity, bitsOf(bytes)) {}
  // For example, {0x0F} becomes four set bits followed by four clear ones.
  static std::vector<bool> bitsOf(const std::vector<uint8_t>& bytes) {
    std::vector<bool> bits;
    for (const uint8_t b : bytes) {
      for (int k = 0; k < 8; ++k) bits.push_back(((b >> k) & 1) != 0);
    }
    return bits;
  }
};

// The disk and destination ranges are the same. A raw-disk interval reads its source at the disk
// offsets, and every other type reads from 0 to its length. A name of "C" gives path "dev:C" and
// mount path "C:\", which the map keys below match.
SnapshotInterval span(int type, uint64_t start, uint64_t end, const std::string& name = "") {
  SnapshotInterval i;
  i.type = type;
  i.volume_name = name;
  i.path = name.empty() ? "" : "dev:" + name;
  i.mount_path = name.empty() ? "" : name + ":\\";
  i.disk_start = i.destination_start = start;
  i.disk_end = i.destination_end = end;
  i.source_start = type == kIntervalRawDisk ? start : 0;
  i.source_end = type == kIntervalRawDisk ? end : end - start;
  return i;
}

class DeviceSpecBuilderTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir_;
  SystemDB db_;
  ServiceState state_;
  BackupContext context_{db_, state_};
  enginetest::FixedMapSource maps_;
};

TEST_F(DeviceSpecBuilderTest, EstimatesFollowTheSharesOfTheMaps) {
  const uint64_t g = 4096;
  struct Case {
    const char* what;
    std::shared_ptr<const BlockMap> used, changed;
    uint64_t n;
    uint64_t used_bytes, changed_bytes, transfer_bytes;
  } cases[] = {
      {"no maps", nullptr, nullptr, 32 * g, 32 * g, 32 * g, 32 * g},
      {"same granularity", std::make_shared<BytesMap>(g, std::vector<uint8_t>{0xFF, 0, 0x0F, 0}),
       std::make_shared<BytesMap>(g, std::vector<uint8_t>{0x01, 0x01, 0, 0}), 32 * g, 16 * g,
       16 * g, 8 * g},
      {"used map only", std::make_shared<BytesMap>(g, std::vector<uint8_t>{0xFF, 0, 0, 0}),
       nullptr, 32 * g, 8 * g, 32 * g, 8 * g},
      {"changed map regranulated", std::make_shared<BytesMap>(g, std::vector<uint8_t>{0xFF, 0xFF}),
       std::make_shared<BytesMap>(2 * g, std::vector<uint8_t>{0x01}), 16 * g, 16 * g, 16 * g,
       8 * g},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both maps are emptied for every case, so a case without a map gets none rather than the
    // previous case's.
    maps_.used.clear();
    maps_.changed.clear();
    if (c.used) maps_.used["dev:C"] = c.used;
    if (c.changed) maps_.changed["C"] = c.changed;
    DiskImage image;
    image.image_name = "0.img";
    const uint64_t mib = 1048576;
    // The disk-file MiB and the two raw MiB make up the fixed 3 MiB in each expected length. The
    // skipped and not-backed-up MiB count only in the total length of 5 MiB + n.
    image.intervals = {span(kIntervalDiskFile, 0, mib), span(kIntervalShadowCopy, mib, mib + c.n, "C"),
                       span(kIntervalSkipped, mib + c.n, 2 * mib + c.n, "E"),
                       span(kIntervalNotBackedUp, 2 * mib + c.n, 3 * mib + c.n, "F"),
                       span(kIntervalRawDisk, 3 * mib + c.n, 5 * mib + c.n)};
    // Without maps (first case), the shadow-copy volume counts in full, 32 blocks in every column.
    // A changed map of 2g granularity is used against a used map of g.
    const ImageInfo info = estimateImageSizes(image, maps_, context_, SnapshotRecord());
    EXPECT_EQ(info.image_name, "0.img");
    EXPECT_EQ(info.length, 5 * mib + c.n);
    EXPECT_EQ(info.used_length, 3 * mib + c.used_bytes);
    EXPECT_EQ(info.changed_length, 3 * mib + c.changed_bytes);
    EXPECT_EQ(info.transfer_length, 3 * mib + c.transfer_bytes);
  }
}

// The estimates count each volume's maps and drop them before the next volume's are built.
TEST_F(DeviceSpecBuilderTest, EstimatesKeepNoMap) {
  enginetest::FreshMapSource maps;
  DiskImage image;
  image.image_name = "0.img";
  const uint64_t mib = 1048576;
  image.intervals = {span(kIntervalShadowCopy, 0, 64 * mib, "C"),
                     span(kIntervalShadowCopy, 64 * mib, 128 * mib, "D")};
  const ImageInfo info = estimateImageSizes(image, maps, context_, SnapshotRecord());
  EXPECT_EQ(info.transfer_length, 128 * mib);
  // A number is recorded at each map request for how many maps were then alive. Both volumes'
  // first requests find none and their second requests find one, so C's maps are gone before D's
  // are built.
  EXPECT_EQ(maps.aliveAtCalls(), (std::vector<size_t>{0, 1, 0, 1}));
  // After the estimate returns, no map is left alive.
  EXPECT_EQ(maps.alive(), 0u);
}

TEST_F(DeviceSpecBuilderTest, MountMapAndBootFlagCoverTheVolumesBackedUp) {
  DeviceFacts facts;
  facts.system_drive = "C:";
  facts.cpu_number = 4;
  facts.memory_mb = 2048;
  facts.system_disk_is_mbr = false;
  // Builds a basic volume with one 1 MiB extent. Partition 1 alone gets the system-partition
  // attribute.
  auto volume = [](const std::string& mount, int disk, int partition, uint64_t offset) {
    VolumeRecord v;
    v.mount_path = mount;
    v.volume_name = "\\\\?\\Volume{" + std::to_string(partition) + "}\\";
    v.attribute = partition == 1 ? VolumeRecord::kSystemPartition : 0;
    v.is_primary_partition = true;
    v.disk_extents.push_back(DiskExtent{disk, partition, offset, 1048576});
    return v;
  };
  // Disk 0 holds partitions 1, 3 and 4 at 1, 3 and 5 MiB. E: lies on disk 1, which has no image in
  // the snapshot.
  facts.basic_volumes = {volume("", 0, 1, 1048576), volume("C:\\", 0, 3, 3 * 1048576),
                         volume("D:\\", 0, 4, 5 * 1048576), volume("E:\\data\\", 1, 2, 1048576)};
  facts.disk_layout[0] = {facts.basic_volumes[0], facts.basic_volumes[1], facts.basic_volumes[2]};
  SnapshotRecord snapshot;
  DiskImage image;
  image.image_name = "0.img";
  image.intervals = {span(kIntervalShadowCopy, 3 * 1048576, 4 * 1048576, "C"),
                     span(kIntervalNotBackedUp, 5 * 1048576, 6 * 1048576, "D")};
  snapshot.disk_images.push_back(image);
  // Only C is a shadow-copy interval, so it alone appears in the mount map. D is present only as
  // not backed up.
  const DeviceSpec spec = buildDeviceSpec(facts, snapshot, maps_, context_);
  EXPECT_TRUE(spec.is_bootable);
  EXPECT_FALSE(spec.is_system_mbr);
  EXPECT_FALSE(spec.is_volume);
  EXPECT_EQ(spec.cpu_number, 4);
  EXPECT_EQ(spec.memory_size, 2048);
  ASSERT_EQ(spec.mount_map.size(), 1u);
  const MountEntry& c = spec.mount_map.at("C:");
  EXPECT_EQ(c.mount_path, "C:");
  EXPECT_EQ(c.image_path, "0.img");
  EXPECT_EQ(c.partition_number, 3);
  // The entry's offset is the partition's extent offset, 3 MiB, taken from the volume facts.
  EXPECT_EQ(c.offset, 3u * 1048576);
  EXPECT_TRUE(c.valid_offset_length);
  EXPECT_EQ(spec.disk_layout, facts.disk_layout);
  ASSERT_EQ(spec.images.size(), 1u);
  // The image length is the end of its last interval, 6 MiB.
  EXPECT_EQ(spec.images[0].length, 6u * 1048576);

  // With the system drive on D:, which is not backed up, the spec is no longer bootable.
  facts.system_drive = "D:";
  EXPECT_FALSE(buildDeviceSpec(facts, snapshot, maps_, context_).is_bootable);
}

}  // namespace
