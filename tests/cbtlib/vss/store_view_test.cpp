#include "cbtlib/vss/store_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cbtlib/io/source_factory.h"
#include "cbtlib/vss/store_layout.h"
#include "tests/cbtlib/support/overlay_fixture.h"
#include "tests/cbtlib/support/store_fixture.h"
#include "tests/support/temp_dir.h"

namespace cbtlib_test {
namespace {

namespace layout = trevincore::vss::layout;
using testsupport::TempDir;
constexpr uint64_t kViewBlock = layout::kStoreBlockSize;

TEST(StoreViewTest, BlocksComeFromTheFirstStoreThatKeptThemElseFromTheLiveVolume) {
  TempDir dir;
  SelfStoredVolume volume(dir.file("vol.img"), 64 * kViewBlock, G("11111111-0000-4000-8000-000000000000"), 30);
  StoreWriter& w = volume.writer();
  for (uint64_t b = 0; b < 10; ++b) w.fill(b * kViewBlock, kViewBlock, static_cast<unsigned char>('a' + b));
  const uint64_t saved = volume.allocate(3);
  w.fill(saved, kViewBlock, 'X');              // block 2 as the first snapshot saw it
  w.fill(saved + kViewBlock, kViewBlock, 'Y');     // block 2 as the second saw it
  w.fill(saved + 2 * kViewBlock, kViewBlock, 'F');  // block 7 as the second saw it

  FixtureStore first;
  first.storeId = G("5a000000-0000-4000-8000-000000000001");
  first.sequence = 1;
  first.currentBitmap = Bytes(8, 0);
  for (const Bytes& d : {Descriptor(2 * kViewBlock, kViewBlock, saved, 0),
                         // Block 5 of the first snapshot is what block 7 was at the second.
                         Descriptor(5 * kViewBlock, 7 * kViewBlock, 0, layout::kFlagForwarder),
                         Descriptor(6 * kViewBlock, kViewBlock, saved, layout::kFlagNotUsed),
                         Descriptor(8 * kViewBlock, kViewBlock, 64 * kViewBlock, 0)}) {  // outside the volume
    first.blockList.insert(first.blockList.end(), d.begin(), d.end());
  }
  FixtureStore second = first;
  second.storeId = G("5a000000-0000-4000-8000-000000000002");
  second.sequence = 2;
  second.blockList.clear();
  for (const Bytes& d : {Descriptor(2 * kViewBlock, kViewBlock, saved + kViewBlock, 0),
                         Descriptor(7 * kViewBlock, kViewBlock, saved + 2 * kViewBlock, 0)}) {
    second.blockList.insert(second.blockList.end(), d.begin(), d.end());
  }
  volume.build({first, second});

  ntfsparsercore::io::SourceFactory factory;
  auto live = std::make_shared<trevincore::vss::VssVolume>(
      std::shared_ptr<ntfsparsercore::io::ISource>(factory.openFile(dir.file("vol.img"))));
  auto catalog = trevincore::vss::ReadCatalog(*live);
  auto list = trevincore::vss::BuildSnapshotList(catalog, catalog);
  ASSERT_EQ(list.size(), 2u);

  auto firstOf = [&](size_t index, uint64_t block) {
    auto view = trevincore::vss::StoreView::create(live, live, list, index);
    unsigned char c = 0;
    EXPECT_EQ(view->read(&c, 1, block * kViewBlock + 100), 1u);
    return c;
  };
  EXPECT_EQ(firstOf(0, 2), 'X');
  EXPECT_EQ(firstOf(1, 2), 'Y');
  EXPECT_EQ(firstOf(0, 5), 'F');  // forwarded to block 7 of the second store
  EXPECT_EQ(firstOf(1, 5), 'f');  // live
  EXPECT_EQ(firstOf(0, 6), 'g');  // unused descriptor ignored
  EXPECT_EQ(firstOf(0, 8), 'i');  // kept contents outside the storage volume ignored
  EXPECT_EQ(firstOf(1, 7), 'F');
  EXPECT_EQ(firstOf(0, 0), 'a');

  auto view = trevincore::vss::StoreView::create(live, live, list, 0);
  EXPECT_EQ(view->size(), 64 * kViewBlock);
  std::vector<unsigned char> span(2 * kViewBlock);
  ASSERT_EQ(view->read(span.data(), span.size(), kViewBlock + kViewBlock / 2), span.size());
  EXPECT_EQ(span[0], 'b');
  EXPECT_EQ(span[kViewBlock / 2], 'X');
  EXPECT_EQ(span[kViewBlock + kViewBlock / 2], 'd');
  EXPECT_EQ(trevincore::vss::StoreView::create(live, live, list, 2), nullptr);
}

// The viewed store's overlays replace the sectors their bitmaps name, over a kept block or over
// what the block reads without them; a newer store's overlays are not read.
TEST(StoreViewTest, OverlaysOfTheViewedStoreReplaceTheirSectors) {
  TempDir dir;
  const std::string path = OverlayFixture::Build(dir.path());
  ntfsparsercore::io::SourceFactory factory;
  auto live = std::make_shared<trevincore::vss::VssVolume>(
      std::shared_ptr<ntfsparsercore::io::ISource>(factory.openFile(path)));
  auto catalog = trevincore::vss::ReadCatalog(*live);
  auto list = trevincore::vss::BuildSnapshotList(catalog, catalog);
  ASSERT_EQ(list.size(), 2u);

  // One letter per sector of blocks 2 to 6, as each snapshot holds them.
  constexpr uint64_t kSectors = kViewBlock / 512;
  using S = std::string;
  const std::vector<S> expectedBase = {S(32, 'Y'), S(32, 'd'), S(32, 'e'),
                                       S(8, 'F') + S(8, 'r') + S(16, 'F'), S(32, 'g')};
  const std::vector<S> expectedNew = {S(4, 'o') + S(28, 'Y'), "p" + S(30, 'd') + "p",
                                      S(4, 'e') + "qqeeqq" + S(22, 'e'), S(32, 'f'),
                                      S(16, 'g') + S(16, 's')};
  for (size_t index : {0u, 1u}) {
    auto view = trevincore::vss::StoreView::create(live, live, list, index);
    const auto& expected = index == 0 ? expectedBase : expectedNew;
    for (uint64_t b = 2; b <= 6; ++b) {
      std::string bytes(kViewBlock, '\0');
      ASSERT_EQ(view->read(&bytes[0], kViewBlock, b * kViewBlock), kViewBlock);
      std::string seen(kSectors, '\0');
      for (uint64_t s = 0; s < kSectors; ++s) {
        const std::string sector = bytes.substr(s * 512, 512);
        seen[s] = sector.find_first_not_of(sector[0]) == std::string::npos ? sector[0] : '?';
      }
      EXPECT_EQ(seen, expected[b - 2]) << "store " << index << " block " << b;
    }
  }
  // A read across sector and block boundaries takes each byte from where its sector lies.
  auto view = trevincore::vss::StoreView::create(live, live, list, 1);
  std::string span(3 * 512, '\0');
  ASSERT_EQ(view->read(&span[0], span.size(), 3 * kViewBlock - 700), span.size());
  EXPECT_EQ(span, std::string(700, 'Y') + std::string(512, 'p') + std::string(324, 'd'));
}

// The newest snapshot does not keep blocks that were not in use: they read as zeros, unless the
// previous bitmap says they were in use or the store forwards another block to them. Older
// snapshots read such blocks through the newer stores as before.
TEST(StoreViewTest, BlocksNotInUseInTheNewestSnapshotReadAsZeros) {
  TempDir dir;
  SelfStoredVolume volume(dir.file("vol.img"), 64 * kViewBlock, G("11111111-0000-4000-8000-000000000000"), 30);
  StoreWriter& w = volume.writer();
  for (uint64_t b = 1; b < 10; ++b) w.fill(b * kViewBlock, kViewBlock, static_cast<unsigned char>('a' + b));
  FixtureStore older;
  older.storeId = G("5b000000-0000-4000-8000-000000000001");
  older.sequence = 1;
  older.currentBitmap = Bytes(8, 0);
  FixtureStore newest = older;
  newest.storeId = G("5b000000-0000-4000-8000-000000000002");
  newest.sequence = 2;
  // Blocks 2, 3, 4 and 5 not in use now; 3 was in use before; 5 holds what block 6 held.
  newest.currentBitmap = Bytes{0x3C, 0, 0, 0, 0, 0, 0, 0};
  newest.previousBitmap = Bytes{0x34, 0, 0, 0, 0, 0, 0, 0};
  newest.blockList = Descriptor(6 * kViewBlock, 5 * kViewBlock, 0, layout::kFlagForwarder);
  volume.build({older, newest});

  ntfsparsercore::io::SourceFactory factory;
  auto live = std::make_shared<trevincore::vss::VssVolume>(
      std::shared_ptr<ntfsparsercore::io::ISource>(factory.openFile(dir.file("vol.img"))));
  auto catalog = trevincore::vss::ReadCatalog(*live);
  auto list = trevincore::vss::BuildSnapshotList(catalog, catalog);
  ASSERT_EQ(list.size(), 2u);
  auto byteOf = [&](size_t index, uint64_t block) {
    auto view = trevincore::vss::StoreView::create(live, live, list, index);
    unsigned char c = 0xEE;
    EXPECT_EQ(view->read(&c, 1, block * kViewBlock + 100), 1u);
    return c;
  };
  EXPECT_EQ(byteOf(1, 1), 'b');
  EXPECT_EQ(byteOf(1, 2), 0);
  EXPECT_EQ(byteOf(1, 3), 'd');  // in use before
  EXPECT_EQ(byteOf(1, 4), 0);
  EXPECT_EQ(byteOf(1, 5), 'f');  // forwarded to
  EXPECT_EQ(byteOf(0, 2), 'c');
  EXPECT_EQ(byteOf(0, 4), 'e');
}

}  // namespace
}  // namespace cbtlib_test
