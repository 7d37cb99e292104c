// Snapshots taken by the requester on the Linux provider, files rewritten with ntfscp between
// them, and the changed-block map between the two: against cmp -l of the two snapshots, and on
// XFS against filefrag's extent maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/snapshot/block_digest.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/volume/volume_name.h"
#include "tests/support/file_text.h"
#include "tests/support/ntfs_disk.h"
#include "tests/support/process.h"
#include "tests/support/reflink_mount.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "warden/engine/changed_blocks.h"
#include "warden/engine/snapshot/shadow_copy.h"
#include "warden/log/text_convert.h"

namespace {

using testsupport::runProgram;

constexpr uint64_t kBlock = 4096;
constexpr uint64_t kDigestBlock = 16384;
constexpr uint64_t kPartitionSize = 32ull << 20;
constexpr uint64_t kMountSize = 320ull << 20;
constexpr uint32_t kNoWriters = 0x10;

// kReflink puts the disk image and data folder on a cloned-capable XFS mount, so snapshots are
// clones; kPlain keeps them in the temp folder, where snapshots are copies.
enum class Storage { kReflink, kPlain };

// Gives gtest a readable parameter name, which storageName reuses for the instantiated case names.
void PrintTo(Storage storage, std::ostream* out) {
  *out << (storage == Storage::kReflink ? "ClonedOnXfs" : "CopiedOnPlainFs");
}

// Deterministic bytes from a linear congruential generator, taking the top byte of each state; the
// same seed always yields the same content, so re-putting seed 2 recreates the original file
// exactly.
std::string text(size_t size, unsigned seed) {
  std::string out(size, '\0');
  unsigned x = seed * 2654435761u + 1;
  for (char& c : out) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return out;
}

// Bit i is bit i%8 of byte i/8, lowest bit first: byte 1 holding 0x04 gives block 10.
std::set<uint64_t> bitsOf(const std::vector<uint8_t>& map) {
  std::set<uint64_t> bits;
  for (uint64_t i = 0; i < map.size() * 8; ++i) {
    if ((map[i / 8] >> (i % 8)) & 1) bits.insert(i);
  }
  return bits;
}

// The map as the run reads it: streamed from the tracker in pieces (identifiers with or without
// braces). Empty when it fails.
std::vector<uint8_t> streamedMap(const std::string& volume, const std::string& base,
                                 const std::string& target, uint64_t* byte_count = nullptr) {
  std::vector<uint8_t> map;
  uint64_t bytes = 0;
  const int result = streamChangedBlocks(
      volume, base, target,
      [&map](const uint8_t* piece, size_t count) { map.insert(map.end(), piece, piece + count); },
      &bytes);
  if (byte_count != nullptr) *byte_count = bytes;
  // A failed stream discards whatever pieces had arrived, so callers can detect failure by an
  // empty map.
  return result == 0 ? map : std::vector<uint8_t>();
}

// The 4 KiB blocks in which two files differ, by cmp -l (1-based byte offsets).
std::set<uint64_t> cmpBlocks(const std::string& a, const std::string& b) {
  std::string out;
  runProgram({"cmp", "-l", a, b}, &out);
  std::set<uint64_t> blocks;
  std::istringstream in(out);
  uint64_t offset = 0;
  std::string x;
  std::string y;
  while (in >> offset >> x >> y) blocks.insert((offset - 1) / kBlock);
  return blocks;
}

// Block (of the file system's blocks, 4 KiB on these XFS images) to its place on the device,
// from filefrag -v.
std::map<uint64_t, uint64_t> filefragPlaces(const std::string& file) {
  std::string out;
  EXPECT_EQ(runProgram({"filefrag", "-v", "-b4096", file}, &out), 0);
  std::map<uint64_t, uint64_t> places;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    unsigned long long index, first, last, physFirst, physLast, length;
    // Matches an extent row of filefrag -v, index then logical range then physical range then
    // length; header and footer lines fail to match six fields and are skipped.
    if (std::sscanf(line.c_str(), " %llu: %llu.. %llu: %llu.. %llu: %llu:", &index, &first, &last,
                    &physFirst, &physLast, &length) == 6) {
      // Expands each extent so every logical block maps to its physical block: an extent 0..2 at
      // physical 500 gives 0→500, 1→501, 2→502.
      for (unsigned long long k = first; k <= last; ++k) places[k] = physFirst + (k - first);
    }
  }
  return places;
}

class ProviderChangedMapTest : public ::testing::TestWithParam<Storage> {
 protected:
  void SetUp() override {
    // Skips rather than fails where the NTFS tools are absent, so the case reports why it did not
    // run.
    if (!testsupport::HaveNtfsDiskTools()) GTEST_SKIP() << "mkntfs, ntfscp or sfdisk missing";
    std::string root = dir_.path();
    if (GetParam() == Storage::kReflink) {
      std::string why;
      mount_ = testsupport::ReflinkMount::Make(dir_.path(), kMountSize, &why);
      if (!mount_) GTEST_SKIP() << "cloned snapshots not tested: " << why;
      root = mount_->path();
    }
    std::filesystem::create_directories(root + "/data");
    std::string why;
    // The NTFS disk image lies under root, which is on the reflink mount in the kReflink case.
    disk_ = testsupport::NtfsDisk::Make(root, {{kPartitionSize, 4096}}, &why);
    ASSERT_TRUE(disk_) << why;
    ASSERT_TRUE(disk_->writeMachineDescription(root + "/machine.json"));
    // Points the agent's data folder and machine description at files in the test's own root.
    programData_ = std::make_unique<testsupport::ScopedEnv>("PROGRAMDATA", root + "/data");
    machine_ = std::make_unique<testsupport::ScopedEnv>("WARDEN_MACHINE", root + "/machine.json");
    volume_ = platform::MbrVolumeName(disk_->signature(), disk_->offset(0));
    // Both files exist before the base snapshot; change.bin uses seed 2 so the case can rebuild
    // and alter the same content.
    put("/keep.bin", text(400000, 1));
    put("/change.bin", text(300000, 2));
  }
  void TearDown() override {
    // The disk goes first because its image lives on the mount in the kReflink case.
    disk_.reset();
    mount_.reset();
  }

  void put(const std::string& path, const std::string& content) {
    testsupport::writeFile(dir_.file("src.bin"), content);
    ASSERT_TRUE(disk_->copyIn(0, dir_.file("src.bin"), path)) << path;
  }

  // Takes a one-volume snapshot set of the test partition and returns its identifier as UTF-8; it
  // also checks that the reported device matches the path looked up by identifier.
  std::string snapshot() {
    ShadowCopy shadow_copy;
    shadow_copy.initializeCOM();
    shadow_copy.setContext(kNoWriters);
    SnapshotSet set{{utf8ToWide(volume_), VolumeSnapshot()}};
    EXPECT_TRUE(shadow_copy.createSnapshotSet(set));
    const VolumeSnapshot& entry = set.begin()->second;
    EXPECT_EQ(entry.error_code, 0);
    EXPECT_EQ(shadow_copy.GetSnapshotPath(entry.id), entry.device_name);
    return wideToUtf8(entry.id);
  }

  // Resolves a snapshot identifier to the device path recorded in the default registry folder,
  // which cmp and filefrag then read.
  std::string device(const std::string& id) const {
    return platform::SnapshotRegistry(platform::SnapshotRegistry::DefaultFolder()).volumePath(id);
  }

  testsupport::TempDir dir_;
  std::unique_ptr<testsupport::ReflinkMount> mount_;
  std::unique_ptr<testsupport::NtfsDisk> disk_;
  std::unique_ptr<testsupport::ScopedEnv> programData_;
  std::unique_ptr<testsupport::ScopedEnv> machine_;
  std::string volume_;
};

// The map read in pieces of `piece` bytes through the tracker's ranged copy.
std::vector<uint8_t> mapInPieces(const std::string& volume, const std::string& base,
                                 const std::string& target, uint64_t piece) {
  // Each ranged copy must return min(piece, remaining) bytes, and asking at the map's end must be
  // rejected as a bad argument.
  TrackerHandle* handle = nullptr;
  EXPECT_EQ(Init(&handle, volume.c_str(), base.c_str(), target.c_str(), kBlock, 0), CBTLIB_OK);
  uint64_t size = 0;
  EXPECT_EQ(GetDiffBitmap(handle, nullptr, &size), CBTLIB_SIZE_ONLY);
  std::vector<uint8_t> map;
  std::vector<uint8_t> buffer(piece);
  for (uint64_t at = 0; at < size;) {
    uint64_t got = piece;
    EXPECT_EQ(GetDiffBitmapRange(handle, at, buffer.data(), &got), CBTLIB_OK);
    EXPECT_EQ(got, std::min(piece, size - at));
    // Stops on a zero-byte answer so a tracker that makes no progress cannot loop forever.
    if (got == 0) break;
    map.insert(map.end(), buffer.begin(), buffer.begin() + static_cast<long>(got));
    at += got;
  }
  uint64_t past = piece;
  EXPECT_EQ(GetDiffBitmapRange(handle, size, buffer.data(), &past), CBTLIB_BAD_ARGUMENT);
  FreeHandle(handle);
  return map;
}

TEST_P(ProviderChangedMapTest, MapHoldsEveryChangedBlock) {
  const std::string base = snapshot();
  std::string changed = text(300000, 2);
  // Inverts bytes 100000 to 139999 of the file, which fall in its 4 KiB blocks 24 to 34
  // (100000/4096 = 24, 139999/4096 = 34).
  for (size_t i = 100000; i < 140000; ++i) changed[i] = static_cast<char>(~changed[i]);
  put("/change.bin", changed);
  put("/new.bin", text(120000, 3));
  const std::string target = snapshot();

  uint64_t map_bytes = 0;
  // The base identifier is given in braces and the target bare, so both identifier forms are
  // exercised in one call.
  const std::vector<uint8_t> map = streamedMap(volume_, "{" + base + "}", target, &map_bytes);
  EXPECT_EQ(kChangedBlockSize, kBlock);
  // 32 MiB in 4 KiB blocks is 8192 blocks, one bit each, so 1024 bytes.
  EXPECT_EQ(map.size(), kPartitionSize / kBlock / 8);
  EXPECT_EQ(map_bytes, map.size());
  const std::set<uint64_t> bits = bitsOf(map);
  const std::set<uint64_t> differ = cmpBlocks(device(base), device(target));
  ASSERT_FALSE(differ.empty());
  // Every block that differs must be marked; on plain storage the map may mark more.
  for (uint64_t block : differ) EXPECT_EQ(bits.count(block), 1u) << "block " << block;

  // The whole map as GetDiffBitmap copies it, and the map in pieces of any size, are the map
  // the run streams.
  TrackerHandle* handle = nullptr;
  ASSERT_EQ(Init(&handle, volume_.c_str(), base.c_str(), target.c_str(), kBlock, 0), CBTLIB_OK);
  uint64_t size = 0;
  EXPECT_EQ(GetDiffBitmap(handle, nullptr, &size), CBTLIB_SIZE_ONLY);
  std::vector<uint8_t> whole(static_cast<size_t>(size));
  EXPECT_EQ(GetDiffBitmap(handle, whole.data(), &size), CBTLIB_OK);
  FreeHandle(handle);
  EXPECT_TRUE(whole == map);
  // With 7-byte pieces the 1024-byte map takes 146 full pieces and a final 2 bytes; 4096 exceeds
  // the whole map and needs one call.
  for (const uint64_t piece : {1, 7, 4096}) {
    EXPECT_TRUE(mapInPieces(volume_, base, target, piece) == map) << piece;
  }

  // Clones share unchanged extents, so here the map must equal the differing blocks exactly.
  if (GetParam() == Storage::kReflink) {
    // Nothing but the blocks the writes touched, which filefrag's maps tell apart as well.
    EXPECT_EQ(bits, differ);
    const auto before = filefragPlaces(device(base));
    const auto after = filefragPlaces(device(target));
    std::set<uint64_t> moved;
    for (uint64_t block = 0; block < kPartitionSize / kBlock; ++block) {
      const auto a = before.find(block);
      const auto b = after.find(block);
      // A block counts as moved when only one snapshot maps it, or when both map it to different
      // physical places.
      if ((a == before.end()) != (b == after.end()) || (a != before.end() && a->second != b->second)) {
        moved.insert(block);
      }
    }
    EXPECT_EQ(bits, moved);
  } else {
    // Copies are compared by 16 KiB digests: a set bit lies in a digest block that changed.
    std::set<uint64_t> digestBlocks;
    // Block b lies in digest block b*4096/16384, so block 25 lies in digest block 6.
    for (uint64_t block : differ) digestBlocks.insert(block * kBlock / kDigestBlock);
    // Each set bit must fall in a digest block holding a real difference; up to four 4 KiB blocks
    // share one digest.
    for (uint64_t bit : bits) EXPECT_EQ(digestBlocks.count(bit * kBlock / kDigestBlock), 1u) << bit;
  }
}

// The cases that start from a clone: a copy has nothing to compare them with.
class ProviderChangedMapCloneTest : public ProviderChangedMapTest {};

// The base's registry record is rewritten as a copy, with digests written for it, so the map must
// come from digest comparison against a cloned target.
TEST_P(ProviderChangedMapCloneTest, ACloneAgainstACopyUsesDigests) {
  const std::string base = snapshot();
  put("/new.bin", text(120000, 4));
  const std::string target = snapshot();
  // Made a copy, as where the data directory once lay on another file system.
  platform::SnapshotRegistry registry(platform::SnapshotRegistry::DefaultFolder());
  platform::SnapshotRecord record;
  ASSERT_EQ(registry.find(base, &record), 0);
  record.method = platform::SnapshotRecord::kCopy;
  ASSERT_EQ(registry.write(record), 0);
  ASSERT_EQ(platform::WriteBlockDigests(device(base), registry.digestPath(base)), 0);

  const std::vector<uint8_t> map = streamedMap(volume_, base, target);
  ASSERT_FALSE(map.empty());
  const std::set<uint64_t> bits = bitsOf(map);
  const std::set<uint64_t> differ = cmpBlocks(device(base), device(target));
  ASSERT_FALSE(differ.empty());
  for (uint64_t block : differ) EXPECT_EQ(bits.count(block), 1u) << "block " << block;
  // Fewer than half of the 8192 blocks may be set, so a map marking everything cannot pass.
  EXPECT_LT(bits.size(), kPartitionSize / kBlock / 2);
}

std::string storageName(const ::testing::TestParamInfo<Storage>& param) {
  return ::testing::PrintToString(param.param);
}

INSTANTIATE_TEST_SUITE_P(Storage, ProviderChangedMapTest, ::testing::Values(Storage::kReflink, Storage::kPlain),
                         storageName);
// Only the reflink storage makes a cloned base, so this suite runs with kReflink alone.
INSTANTIATE_TEST_SUITE_P(Storage, ProviderChangedMapCloneTest, ::testing::Values(Storage::kReflink), storageName);

}  // namespace
