#include "cbtlib/vss/store_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cbtlib/io/source_factory.h"
#include "cbtlib/vss/store_layout.h"
#include "tests/cbtlib/support/store_fixture.h"
#include "tests/support/temp_dir.h"

namespace cbtlib_test {
namespace {

namespace layout = trevincore::vss::layout;
using testsupport::TempDir;
constexpr uint64_t kBlock = layout::kStoreBlockSize;

TEST(StoreViewTest, BlocksComeFromTheFirstStoreThatKeptThemElseFromTheLiveVolume) {
  TempDir dir;
  SelfStoredVolume volume(dir.file("vol.img"), 64 * kBlock, G("11111111-0000-4000-8000-000000000000"), 30);
  StoreWriter& w = volume.writer();
  for (uint64_t b = 0; b < 10; ++b) w.fill(b * kBlock, kBlock, static_cast<unsigned char>('a' + b));
  const uint64_t saved = volume.allocate(3);
  w.fill(saved, kBlock, 'X');              // block 2 as the first snapshot saw it
  w.fill(saved + kBlock, kBlock, 'Y');     // block 2 as the second saw it
  w.fill(saved + 2 * kBlock, kBlock, 'F');  // block 7 as the second saw it

  FixtureStore first;
  first.storeId = G("5a000000-0000-4000-8000-000000000001");
  first.sequence = 1;
  first.currentBitmap = Bytes(8, 0);
  for (const Bytes& d : {Descriptor(2 * kBlock, kBlock, saved, 0),
                         // Block 5 of the first snapshot is what block 7 was at the second.
                         Descriptor(5 * kBlock, 7 * kBlock, 0, layout::kFlagForwarder),
                         Descriptor(6 * kBlock, kBlock, saved, layout::kFlagNotUsed),
                         Descriptor(8 * kBlock, kBlock, 64 * kBlock, 0)}) {  // outside the volume
    first.blockList.insert(first.blockList.end(), d.begin(), d.end());
  }
  FixtureStore second = first;
  second.storeId = G("5a000000-0000-4000-8000-000000000002");
  second.sequence = 2;
  second.blockList.clear();
  for (const Bytes& d : {Descriptor(2 * kBlock, kBlock, saved + kBlock, 0),
                         Descriptor(7 * kBlock, kBlock, saved + 2 * kBlock, 0)}) {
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
    EXPECT_EQ(view->read(&c, 1, block * kBlock + 100), 1u);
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
  EXPECT_EQ(view->size(), 64 * kBlock);
  std::vector<unsigned char> span(2 * kBlock);
  ASSERT_EQ(view->read(span.data(), span.size(), kBlock + kBlock / 2), span.size());
  EXPECT_EQ(span[0], 'b');
  EXPECT_EQ(span[kBlock / 2], 'X');
  EXPECT_EQ(span[kBlock + kBlock / 2], 'd');
  EXPECT_EQ(trevincore::vss::StoreView::create(live, live, list, 2), nullptr);
}

}  // namespace
}  // namespace cbtlib_test
