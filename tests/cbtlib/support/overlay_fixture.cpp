/*
 * Builds a self-stored shadow-copy test volume whose two stores (base, then new) carry overlay
 * descriptors, then records both snapshots in a snapshot registry beside the image. Build first
 * fills the live blocks and allocates one store-area block per kept or overlay copy. It then
 * describes each store's block list through Descriptor and hands both stores to
 * SelfStoredVolume::build, which writes the lists, catalog and volume header. The two registry
 * entries name the image path as their source volume, pairing each snapshot id with the store
 * whose snapshot and set ids match.
 */
#include "tests/cbtlib/support/overlay_fixture.h"

#include <sys/stat.h>

#include "cbtlib/vss/store_layout.h"
#include "platform/snapshot/snapshot_registry.h"
#include "tests/cbtlib/support/store_fixture.h"

namespace cbtlib_test {
namespace {

namespace layout = trevincore::vss::layout;
constexpr uint64_t kBlock = layout::kStoreBlockSize;
// Store data is allocated from block 30 on, past live blocks 1..20, so the store copies never
// overwrite the live contents the tests compare against.
constexpr uint64_t kFirstStoreBlock = 30;
constexpr uint64_t kLiveBlocks = 20;

// Descriptors are appended back to back, so a block list is just their concatenation in the order
// given.
void append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

void registerSnapshot(platform::SnapshotRegistry& registry, const char* id, const char* setId,
                      const std::string& volume, int number) {
  platform::SnapshotRecord record;
  record.id = id;
  record.setId = setId;
  record.sourceVolume = volume;
  record.devicePath = "\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy" + std::to_string(number);
  // Adding the number keeps the two creation times distinct, the new snapshot's being one later
  // than the base's.
  record.creationTime = 1700000000 + number;
  registry.write(record);
}

}  // namespace

std::string OverlayFixture::Build(const std::string& dir) {
  const std::string path = dir + "/overlays.img";
  SelfStoredVolume volume(path, kVolumeSize, G("22222222-3333-4444-8555-666666666666"), kFirstStoreBlock);
  StoreWriter& w = volume.writer();
  for (uint64_t b = 1; b <= kLiveBlocks; ++b) {
    // Block b holds 'a' + b, so block 2 reads 'c' live while both stores below keep it as 'Y'.
    w.fill(b * kBlock, kBlock, static_cast<unsigned char>('a' + b));
  }
  // Each allocate(1) hands out the next 16 KiB block, so these ten copies take blocks 30 to 39 in
  // the order listed.
  const uint64_t keptBase2 = volume.allocate(1);
  const uint64_t keptBase3 = volume.allocate(1);
  const uint64_t keptBase4 = volume.allocate(1);
  const uint64_t keptBase5 = volume.allocate(1);
  const uint64_t overlayBase5 = volume.allocate(1);
  const uint64_t keptNew2 = volume.allocate(1);
  const uint64_t overlayNew2 = volume.allocate(1);
  const uint64_t overlayNew3 = volume.allocate(1);
  const uint64_t overlayNew4 = volume.allocate(1);
  const uint64_t overlayNew6 = volume.allocate(1);
  w.fill(keptBase2, kBlock, 'Y');
  // Filled with the live block's own byte, so the base's kept copies of blocks 3 and 4 equal the
  // live data.
  w.fill(keptBase3, kBlock, 'a' + 3);
  w.fill(keptBase4, kBlock, 'a' + 4);
  w.fill(keptBase5, kBlock, 'F');
  w.fill(overlayBase5, kBlock, 'r');
  w.fill(keptNew2, kBlock, 'Y');
  w.fill(overlayNew2, kBlock, 'o');
  w.fill(overlayNew3, kBlock, 'p');
  w.fill(overlayNew4, kBlock, 'q');
  w.fill(overlayNew6, kBlock, 's');

  const uint32_t overlay = layout::kFlagOverlay;
  FixtureStore base;
  base.storeId = G("5c5c5c5c-0000-4000-8000-000000000001");
  base.snapshotId = G(kBaseId);
  base.setId = G("0a0a0a0a-0000-4000-8000-0000000000a1");
  base.sequence = 1;
  append(base.blockList, Descriptor(2 * kBlock, kBlock, keptBase2, 0));
  append(base.blockList, Descriptor(3 * kBlock, 2 * kBlock, keptBase3, 0));
  append(base.blockList, Descriptor(4 * kBlock, 3 * kBlock, keptBase4, 0));
  // The last argument is a 32-bit sector mask over the block's 32 sectors of 512 bytes: 0x0000FF00
  // sets bits 8 to 15, so sectors 8-15 read 'r'.
  append(base.blockList, Descriptor(5 * kBlock, 0, overlayBase5, overlay, 0x0000FF00));
  append(base.blockList, Descriptor(5 * kBlock, 4 * kBlock, keptBase5, 0));
  base.currentBitmap = Bytes(8, 0);

  FixtureStore target;
  target.storeId = G("5c5c5c5c-0000-4000-8000-000000000002");
  target.snapshotId = G(kNewId);
  target.setId = G("0b0b0b0b-0000-4000-8000-0000000000b2");
  target.sequence = 2;
  append(target.blockList, Descriptor(2 * kBlock, kBlock, keptNew2, 0));
  append(target.blockList, Descriptor(2 * kBlock, 0, overlayNew2, overlay, 0x0000000F));
  // 0x80000001 sets only bits 0 and 31, so just the first and last sector of block 3 come from
  // 'p'.
  append(target.blockList, Descriptor(3 * kBlock, 0, overlayNew3, overlay, 0x80000001));
  append(target.blockList, Descriptor(4 * kBlock, 0, overlayNew4, overlay, 0x00000030));
  // A second overlay for the same block, with a different relative value, adds sectors 8-9 to the
  // sectors 4-5 the line above covers.
  append(target.blockList, Descriptor(4 * kBlock, 1, overlayNew4, overlay, 0x00000300));
  append(target.blockList, Descriptor(6 * kBlock, 0, overlayNew6, overlay, 0xFFFF0000));
  target.currentBitmap = Bytes(8, 0);
  // The volume header and catalog are written only here, after all copies are in place.
  volume.build({base, target});

  const std::string programData = dir + "/" + kProgramData;
  mkdir(programData.c_str(), 0700);
  mkdir((programData + "/HarbrixAgent").c_str(), 0700);
  // The registry directory is made one level at a time above.
  platform::SnapshotRegistry registry(programData + "/HarbrixAgent/shadow");
  registerSnapshot(registry, kBaseId, "0a0a0a0a-0000-4000-8000-0000000000a1", path, 1);
  registerSnapshot(registry, kNewId, "0b0b0b0b-0000-4000-8000-0000000000b2", path, 2);
  return path;
}

}  // namespace cbtlib_test
