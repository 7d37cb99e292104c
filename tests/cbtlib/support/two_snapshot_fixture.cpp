/*
 * Builds an image whose shadow-copy stores lie on the volume itself, then registers two snapshots
 * of it. The base snapshot's store keeps the earlier contents of 16 KiB blocks 10, 11 and 512. The
 * later snapshot's store holds no descriptors, and its bitmap also marks block 130 in use. Live
 * data is filled first. The saved copies go into blocks reserved by allocate from block 400 on,
 * and only then does build lay out the records after them.
 */
#include "tests/cbtlib/support/two_snapshot_fixture.h"

#include <sys/stat.h>

#include "cbtlib/vss/store_layout.h"
#include "platform/snapshot/snapshot_registry.h"
#include "tests/cbtlib/support/store_fixture.h"

namespace cbtlib_test {
namespace {

constexpr uint64_t kBlock = trevincore::vss::layout::kStoreBlockSize;
constexpr uint64_t kStoreBlocks = 513;
constexpr uint64_t kUsedInBase = 100;  // blocks 0..99 (and the last) are in use in the base
constexpr uint64_t kFirstStoreBlock = 400;

// Allocation bitmap with a set bit for every free block.
Bytes freeMap(const std::set<uint64_t>& used) {
  // One bit per store block, bit b%8 of byte b/8. The 513 blocks need 65 bytes, and the seven
  // spare high bits of the last byte stay set.
  Bytes map((kStoreBlocks + 7) / 8, 0xFF);
  for (uint64_t b : used) {
    // Example: blocks 0..99 clear bytes 0..11 and the low four bits of byte 12, and block 512
    // clears bit 0 of byte 64.
    map[b / 8] = static_cast<unsigned char>(map[b / 8] & ~(1u << (b % 8)));
  }
  return map;
}

void append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

}  // namespace

std::set<uint64_t> TwoSnapshotChanged4K() {
  std::set<uint64_t> out;
  // Each 16 KiB block spans four 4 KiB blocks, so block 130 gives 520..523 and block 512 gives
  // 2048..2051, for 16 in all.
  for (uint64_t b : {10, 11, 130, 512}) {
    for (uint64_t k = 0; k < 4; ++k) out.insert(b * 4 + k);
  }
  return out;
}

std::set<uint64_t> TwoSnapshotVerified4K() {
  std::set<uint64_t> out = TwoSnapshotChanged4K();
  // Blocks 44..47 come from 16 KiB block 11, whose saved copy equals the live contents, so
  // verifying drops them and 12 remain.
  for (uint64_t k = 44; k < 48; ++k) out.erase(k);
  return out;
}

std::string BuildTwoSnapshotFixture(const std::string& dir) {
  const std::string path = dir + "/" + TWO_SNAPSHOT_VOLUME_FILE;
  SelfStoredVolume volume(path, TWO_SNAPSHOT_VOLUME_SIZE, G("11111111-2222-4333-8444-555555555555"),
                          kFirstStoreBlock);
  StoreWriter& w = volume.writer();
  w.fill(10 * kBlock, kBlock, kLive10);
  w.fill(11 * kBlock, kBlock, kSame11);
  w.fill(130 * kBlock, kBlock, kNew130);
  // Block 512 is the last and is cut short, so it is filled only up to the end: 8400896 - 8388608
  // = 12800 bytes.
  w.fill(512 * kBlock, TWO_SNAPSHOT_VOLUME_SIZE - 512 * kBlock, kLive512);

  // The base's store kept the old contents of blocks 10, 11 and 512.
  const uint64_t saved = volume.allocate(3);
  // Saved copies in reserved order: block 10's old contents, block 11's unchanged contents, then
  // block 512's old contents.
  w.fill(saved, kBlock, kBase10);
  w.fill(saved + kBlock, kBlock, kSame11);
  w.fill(saved + 2 * kBlock, kBlock, kBase512);

  std::set<uint64_t> usedBase;
  for (uint64_t b = 0; b < kUsedInBase; ++b) usedBase.insert(b);
  usedBase.insert(512);
  std::set<uint64_t> usedNew = usedBase;
  usedNew.insert(130);

  FixtureStore base;
  base.storeId = G("5a5a5a5a-0000-4000-8000-000000000001");
  base.snapshotId = G(TWO_SNAPSHOT_BASE_ID);
  base.setId = G(TWO_SNAPSHOT_BASE_SET);
  base.sequence = 1;
  append(base.blockList, Descriptor(10 * kBlock, kBlock, saved, 0));
  append(base.blockList, Descriptor(11 * kBlock, 2 * kBlock, saved + kBlock, 0));
  // Block 40 is flagged as not used, although it points at block 10's copy, and it is absent from
  // the changed sets.
  append(base.blockList, Descriptor(40 * kBlock, 3 * kBlock, saved, trevincore::vss::layout::kFlagNotUsed));
  append(base.blockList, Descriptor(512 * kBlock, 4 * kBlock, saved + 2 * kBlock, 0));
  // The base marks blocks 0..99 and 512 in use. The new snapshot adds 130, allocated after the
  // base, so 130 counts as changed without a saved copy to compare.
  base.currentBitmap = freeMap(usedBase);

  FixtureStore target;
  target.storeId = G("5a5a5a5a-0000-4000-8000-000000000002");
  target.snapshotId = G(TWO_SNAPSHOT_NEW_ID);
  target.setId = G(TWO_SNAPSHOT_NEW_SET);
  target.sequence = 2;
  target.currentBitmap = freeMap(usedNew);
  volume.build({base, target});

  const std::string programData = dir + "/" + TWO_SNAPSHOT_PROGRAMDATA;
  // Results are not checked, so folders that already exist are simply reused.
  mkdir(programData.c_str(), 0700);
  mkdir((programData + "/HarbrixAgent").c_str(), 0700);
  platform::SnapshotRegistry registry(programData + "/HarbrixAgent/shadow");
  platform::SnapshotRecord record;
  record.id = TWO_SNAPSHOT_BASE_ID;
  record.setId = TWO_SNAPSHOT_BASE_SET;
  record.sourceVolume = path;
  record.devicePath = "\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy1";
  record.creationTime = 1700000000;
  registry.write(record);
  // The record is reused, so the second snapshot keeps the same sourceVolume.
  record.id = TWO_SNAPSHOT_NEW_ID;
  record.setId = TWO_SNAPSHOT_NEW_SET;
  record.devicePath = "\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy2";
  record.creationTime = 1700000100;
  registry.write(record);
  return path;
}

}  // namespace cbtlib_test
