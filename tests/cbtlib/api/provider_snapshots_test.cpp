// Snapshots made by the Linux provider: a copy of the volume and a digest of every 16 KiB block.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cbtlib/api/cbtlib.h"
#include "platform/snapshot/block_digest.h"
#include "platform/snapshot/snapshot_registry.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace cbtlib_test {
namespace {

using testsupport::ScopedEnv;
using testsupport::TempDir;

// Digests cover 16 KiB store blocks. At 4 KiB blocks, store block b spans blocks 4b to 4b+3.
constexpr uint64_t kStoreBlock = 16384;
constexpr uint64_t kBlockSize = 4096;
// Every snapshot below belongs to this volume unless a test names another one.
constexpr const char* kVolume = "\\\\?\\Volume{0f0e0d0c-0b0a-4908-8706-050403020100}\\";
constexpr const char* kBaseId = "10000000-0000-4000-8000-000000000001";
constexpr const char* kNewId = "20000000-0000-4000-8000-000000000002";
constexpr const char* kOtherId = "30000000-0000-4000-8000-000000000003";

class ProviderSnapshotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // PROGRAMDATA points at the temporary folder before the registry's default folder is asked
    // for.
    env_ = std::make_unique<ScopedEnv>("PROGRAMDATA", dir_.path());
    registry_ = std::make_unique<platform::SnapshotRegistry>(platform::SnapshotRegistry::DefaultFolder());
  }

  // Writes a snapshot copy with its digests and registers it.
  void addSnapshot(const char* id, const std::vector<unsigned char>& bytes,
                   const std::string& volume = kVolume) {
    platform::SnapshotRecord record;
    record.id = id;
    record.setId = id;
    record.sourceVolume = volume;
    // The copy's path comes from the registry, so the registry and the copy agree on where the
    // bytes live.
    record.devicePath = registry_->volumePath(id);
    record.creationTime = 1700000000;
    // The record is written first, then the copy. The copy's ofstream is a temporary, closed at
    // the end of its statement, so the file is complete before its digests are computed from it.
    ASSERT_EQ(registry_->write(record), 0);
    std::ofstream(record.devicePath, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_EQ(platform::WriteBlockDigests(record.devicePath, registry_->digestPath(id)), 0);
  }

  static std::vector<unsigned char> randomBytes(uint64_t size, unsigned seed) {
    // A fixed seed makes every run produce the same bytes; each draw keeps only its low byte.
    std::mt19937 gen(seed);
    std::vector<unsigned char> out(size);
    for (auto& b : out) b = static_cast<unsigned char>(gen());
    return out;
  }

  // The same map copied in pieces of a few bytes, at offsets that cut its bytes unevenly.
  static std::vector<unsigned char> inPieces(TrackerHandle* handle, uint64_t size) {
    std::vector<unsigned char> map;
    unsigned char piece[5];
    for (uint64_t at = 0; at < size;) {
      uint64_t got = sizeof(piece);
      // The loop stops on an error or when nothing is returned, so a short map cannot make it
      // spin. The pieces start at offsets 0, 5, 10 and so on.
      if (GetDiffBitmapRange(handle, at, piece, &got) != CBTLIB_OK || got == 0) break;
      map.insert(map.end(), piece, piece + got);
      at += got;
    }
    return map;
  }

  static std::set<uint64_t> bitsOf(TrackerHandle* handle) {
    uint64_t size = 0;
    EXPECT_EQ(GetDiffBitmap(handle, nullptr, &size), CBTLIB_SIZE_ONLY);
    std::vector<unsigned char> map(size);
    EXPECT_EQ(GetDiffBitmap(handle, map.data(), &size), CBTLIB_OK);
    // The map read in pieces must match the map read whole, byte for byte.
    EXPECT_TRUE(inPieces(handle, size) == map);
    std::set<uint64_t> bits;
    for (uint64_t i = 0; i < size * 8; ++i) {
      if ((map[i / 8] >> (i % 8)) & 1) bits.insert(i);
    }
    return bits;
  }

  static std::set<uint64_t> quarters(std::initializer_list<uint64_t> storeBlocks, uint64_t limit) {
    std::set<uint64_t> out;
    for (uint64_t b : storeBlocks) {
      for (uint64_t k = 0; k < kStoreBlock / kBlockSize; ++k) {
        // The limit drops indexes past the volume's end. For example, store block 40 with limit
        // 162 gives only 160 and 161.
        if (b * 4 + k < limit) out.insert(b * 4 + k);
      }
    }
    return out;
  }

  TempDir dir_;
  std::unique_ptr<ScopedEnv> env_;
  std::unique_ptr<platform::SnapshotRegistry> registry_;
};

TEST_F(ProviderSnapshotsTest, BitmapMarksExactlyTheBlocksWhoseDigestsDiffer) {
  // 40 store blocks and 5000 bytes: the last 4 KiB block is cut short.
  const uint64_t size = 40 * kStoreBlock + 5000;
  const std::vector<unsigned char> base = randomBytes(size, 1);
  std::vector<unsigned char> changed = base;
  // Offset 3*16384+100 = 49252 falls in 4 KiB block 12. Offset 294911 falls in block 71. The last
  // byte, 660359, falls in block 161.
  changed[3 * kStoreBlock + 100] ^= 1;
  changed[17 * kStoreBlock + kStoreBlock - 1] ^= 1;
  changed[size - 1] ^= 1;
  addSnapshot(kBaseId, base);
  addSnapshot(kNewId, changed);

  TrackerHandle* handle = nullptr;
  ASSERT_EQ(Init(&handle, kVolume, kBaseId, kNewId, kBlockSize, 0), CBTLIB_OK);
  const uint64_t blocks = (size + kBlockSize - 1) / kBlockSize;  // 162
  // The bitmap marks all four quarters of each changed store block: 12..15, 68..71, and 160..161
  // (cut at 162).
  EXPECT_EQ(bitsOf(handle), quarters({3, 17, 40}, blocks));

  // Blocks come from the new copy; the cut last block is zero-filled.
  std::vector<unsigned char> buffer(kBlockSize);
  uint64_t length = kBlockSize;
  uint64_t index = 0;
  std::vector<uint64_t> walked;
  while (GetBlock(handle, buffer.data(), &length, &index, true) == CBTLIB_OK) walked.push_back(index);
  // Verifying drops the 4 KiB blocks whose bytes are the same in both copies.
  EXPECT_EQ(walked, (std::vector<uint64_t>{12, 71, 161}));
  // 660360 - 161*4096 = 904 real bytes, followed by 3192 zeros. The buffer is read after the loop,
  // on the assumption that it still holds block 161, the last block returned.
  const uint64_t tail = size - 161 * kBlockSize;
  EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + static_cast<long>(tail), changed.begin() + 161 * kBlockSize));
  EXPECT_EQ(std::count(buffer.begin() + static_cast<long>(tail), buffer.end(), 0),
            static_cast<long>(kBlockSize - tail));
  FreeHandle(handle);
}

TEST_F(ProviderSnapshotsTest, BlocksPastTheBaseCountAsChanged) {
  const std::vector<unsigned char> base = randomBytes(8 * kStoreBlock, 2);
  std::vector<unsigned char> grown = base;
  // The added store blocks 8 and 9 have no base counterpart; at 16 KiB blocks they are bits 8 and
  // 9.
  grown.resize(10 * kStoreBlock, 7);
  addSnapshot(kBaseId, base);
  addSnapshot(kNewId, grown);
  TrackerHandle* handle = nullptr;
  ASSERT_EQ(Init(&handle, kVolume, kBaseId, kNewId, 16384, 0), CBTLIB_OK);
  EXPECT_EQ(bitsOf(handle), (std::set<uint64_t>{8, 9}));
  FreeHandle(handle);
}

TEST_F(ProviderSnapshotsTest, SameSnapshotTwiceChangesNothing) {
  addSnapshot(kBaseId, randomBytes(4 * kStoreBlock, 3));
  TrackerHandle* handle = nullptr;
  // The same identifier is given as both base and target.
  ASSERT_EQ(Init(&handle, kVolume, kBaseId, kBaseId, kBlockSize, 0), CBTLIB_OK);
  EXPECT_TRUE(bitsOf(handle).empty());
  std::vector<unsigned char> buffer(kBlockSize);
  uint64_t length = kBlockSize;
  // No block is returned even on the first call, with a NULL index.
  EXPECT_EQ(GetBlock(handle, buffer.data(), &length, nullptr, false), CBTLIB_NO_MORE_BLOCKS);
  FreeHandle(handle);
}

// A map of few changes on a large volume is kept as runs, one of changes scattered everywhere as
// bits: either way the caller sees the same map at every block size, and verification still reads
// the blocks from the new copy.
TEST_F(ProviderSnapshotsTest, FewOrScatteredChangesGiveTheSameMapAtEveryBlockSize) {
  const uint64_t storeBlocks = 4096;                 // a 64 MiB volume: its bitmap is 513 bytes
  const uint64_t size = storeBlocks * kStoreBlock + 5000;  // and its last 4 KiB block is cut
  std::vector<uint64_t> every_other;
  // 200 changed store blocks, 0, 2, …, 398.
  for (uint64_t b = 0; b < 400; b += 2) every_other.push_back(b);
  const struct {
    const char* name;
    std::vector<uint64_t> changed;  // store blocks
    const char* base_id;
    const char* new_id;
  } cases[] = {
      {"few, in runs", {3, 17, 18, 19, 4000, storeBlocks}, kBaseId, kNewId},
      {"scattered, as bits", every_other, "40000000-0000-4000-8000-000000000004",
       "50000000-0000-4000-8000-000000000005"},
  };
  // The base is all zeros, so every byte set to 1 differs from it.
  const std::vector<unsigned char> base(size, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned char> changed = base;
    // min() keeps the changed offset inside the volume for any store block number.
    for (uint64_t b : c.changed) changed[std::min(size - 1, b * kStoreBlock + 100)] = 1;
    addSnapshot(c.base_id, base);
    addSnapshot(c.new_id, changed);
    for (uint64_t blockSize : {uint64_t{4096}, uint64_t{16384}, uint64_t{65536}}) {
      SCOPED_TRACE(blockSize);
      const uint64_t blocks = (size + blockSize - 1) / blockSize;
      std::set<uint64_t> expected;
      for (uint64_t b : c.changed) {
        // Expected blocks are those that overlap store block b's byte range. For example, at 65536
        // store block 17 gives only block 4, while at 4096 store block 3 gives 12..15. Indexes are
        // capped at the block count.
        for (uint64_t i = b * kStoreBlock / blockSize; i * blockSize < (b + 1) * kStoreBlock && i < blocks; ++i) {
          expected.insert(i);
        }
      }
      TrackerHandle* handle = nullptr;
      ASSERT_EQ(Init(&handle, kVolume, c.base_id, c.new_id, blockSize, 0), CBTLIB_OK);
      EXPECT_EQ(bitsOf(handle), expected);
      std::vector<unsigned char> buffer(blockSize);
      uint64_t length = blockSize;
      uint64_t index = 0;
      std::set<uint64_t> walked;
      while (GetBlock(handle, buffer.data(), &length, &index, true) == CBTLIB_OK) {
        walked.insert(index);
        // Each returned block must match the new copy over the bytes it really holds, fewer for
        // the cut last block.
        EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + static_cast<long>(std::min(blockSize, size - index * blockSize)),
                               changed.begin() + static_cast<long>(index * blockSize)));
      }
      // Verified: only the blocks that hold a changed byte.
      std::set<uint64_t> holding;
      // A changed byte at offset o lies in block o / blockSize. Only those blocks survive
      // verification.
      for (uint64_t b : c.changed) holding.insert(std::min(size - 1, b * kStoreBlock + 100) / blockSize);
      EXPECT_EQ(walked, holding);
      FreeHandle(handle);
    }
  }
}

TEST_F(ProviderSnapshotsTest, InitFailsForAnotherVolumeOrDamagedDigests) {
  const std::vector<unsigned char> bytes = randomBytes(4 * kStoreBlock, 4);
  addSnapshot(kBaseId, bytes);
  addSnapshot(kNewId, bytes);
  // This snapshot is registered for a different source volume.
  addSnapshot(kOtherId, bytes, "\\\\?\\Volume{99999999-0000-4000-8000-000000000000}\\");
  TrackerHandle* handle = nullptr;
  // Pairing snapshots of two volumes fails, and so does naming a volume that neither snapshot was
  // taken of.
  EXPECT_EQ(Init(&handle, kVolume, kBaseId, kOtherId, kBlockSize, 0), CBTLIB_BAD_ARGUMENT);
  EXPECT_EQ(Init(&handle, "\\\\?\\Volume{99999999-0000-4000-8000-000000000000}\\", kBaseId, kNewId,
                 kBlockSize, 0),
            CBTLIB_BAD_ARGUMENT);

  // A copy that no longer matches its digests.
  std::ofstream(registry_->volumePath(kNewId), std::ios::app) << "more";
  // The appended bytes make the copy's size and contents disagree with its recorded digests.
  EXPECT_EQ(Init(&handle, kVolume, kBaseId, kNewId, kBlockSize, 0), CBTLIB_BAD_ARGUMENT);
  // A digest file cut short.
  std::ofstream(registry_->digestPath(kBaseId), std::ios::trunc) << "HXBLKDG1";
  EXPECT_EQ(Init(&handle, kVolume, kBaseId, kBaseId, kBlockSize, 0), CBTLIB_BAD_ARGUMENT);
  // None of the failed calls wrote the out pointer.
  EXPECT_EQ(handle, nullptr);
}

}  // namespace
}  // namespace cbtlib_test
