/*
 * Tests SelectRange, which turns a base and a target snapshot identifier into the first and last
 * indexes of the snapshot list. The fixture writes a volume image holding up to three stores, each
 * with a chosen set identifier. It records all three snapshots in a registry directory, each with
 * its set and a device path, and reads the image's catalog back into `list_`. `select` queries
 * that registry with the two identifiers. The tests check the indexes, refusal of a reversed
 * range, unknown or inexact identifiers, and stores or records without a set inside the range.
 */
#include "cbtlib/core/range_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cbtlib/io/source_factory.h"
#include "platform/snapshot/snapshot_registry.h"
#include "tests/cbtlib/support/store_fixture.h"
#include "tests/support/temp_dir.h"

namespace cbtlib_test {
namespace {

using testsupport::TempDir;

// Index i names store i (sequence i + 1) and registry record i; `build` indexes this with the
// store count, so it takes at most three stores.
const char* const kSnapshots[] = {"00000001-0000-4000-8000-000000000000",
                                  "00000002-0000-4000-8000-000000000000",
                                  "00000003-0000-4000-8000-000000000000"};
// The sets written to the registry for each snapshot; a test passes them to `build` when a store
// should carry the same set.
const char* const kSets[] = {"000000a1-0000-4000-8000-000000000000",
                             "000000a2-0000-4000-8000-000000000000",
                             "000000a3-0000-4000-8000-000000000000"};
constexpr const char* kZero = "00000000-0000-0000-0000-000000000000";

// Three stores in sequence; `storeSets` gives each store's set identifier (kZero: none).
class RangeSelectionTest : public ::testing::Test {
 protected:
  // The registry always gets all three records, whatever each store holds, so a mismatch a test
  // sets up lies on the store side.
  void build(const std::vector<std::string>& storeSets) {
    SelfStoredVolume volume(dir_.file("vol.img"), 64 * 16384, G("11111111-0000-4000-8000-000000000000"), 4);
    std::vector<FixtureStore> stores;
    for (size_t i = 0; i < storeSets.size(); ++i) {
      FixtureStore s;
      s.storeId = G("5a000000-0000-4000-8000-00000000000" + std::to_string(i + 1));
      s.snapshotId = G(kSnapshots[i]);
      s.setId = G(storeSets[i]);
      s.sequence = i + 1;
      // Eight zero bytes of current bitmap: range selection reads no bitmap content here.
      s.currentBitmap = Bytes(8, 0);
      stores.push_back(s);
    }
    volume.build(stores);
    platform::SnapshotRegistry registry(dir_.file("shadow"));
    for (size_t i = 0; i < 3; ++i) {
      platform::SnapshotRecord r;
      r.id = kSnapshots[i];
      r.setId = kSets[i];
      r.sourceVolume = dir_.file("vol.img");
      // A distinct device path per record lets the tests tell which snapshot an index points at,
      // through `deviceText`.
      r.devicePath = "/dev/null/device" + std::to_string(i);
      ASSERT_EQ(registry.write(r), 0);
    }
    diffArea_ = std::make_shared<trevincore::vss::VssVolume>(
        std::shared_ptr<ntfsparsercore::io::ISource>(factory_.openFile(dir_.file("vol.img"))));
    auto catalog = trevincore::vss::ReadCatalog(*diffArea_);
    list_ = trevincore::vss::BuildSnapshotList(catalog, catalog);
    // A fatal assertion here leaves only `build`, so the test body goes on; the size check still
    // guards `list_` against a catalog that lost stores.
    ASSERT_EQ(list_.size(), storeSets.size());
  }

  // A new query is made on each call, after whatever records the test has written since `build`.
  bool select(const std::string& base, const std::string& target, size_t* first, size_t* last) {
    trevincore::SnapshotQuery query(dir_.file("shadow"));
    return trevincore::SelectRange(query, *diffArea_, {base, target}, list_, first, last);
  }

  TempDir dir_;
  ntfsparsercore::io::SourceFactory factory_;
  std::shared_ptr<trevincore::vss::VssVolume> diffArea_;
  std::vector<trevincore::vss::Snapshot> list_;
};

TEST_F(RangeSelectionTest, KeepsTheStoresFromBaseToNew) {
  build({kSets[0], kSets[1], kSets[2]});
  struct Case {
    int base, target;
    bool ok;
    size_t first, last;
  } cases[] = {
      {0, 2, true, 0, 2}, {1, 2, true, 1, 2}, {1, 1, true, 1, 1}, {2, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    // 99 is out of the list's range, so outputs left unset would not pass for a real index.
    size_t first = 99, last = 99;
    ASSERT_EQ(select(kSnapshots[c.base], kSnapshots[c.target], &first, &last), c.ok)
        << c.base << "->" << c.target;
    if (c.ok) {
      EXPECT_EQ(first, c.first);
      EXPECT_EQ(last, c.last);
      // For base 1 and target 2, first is 1 and its device text ends in 1; last is 2 and ends in
      // 2.
      EXPECT_EQ(list_[first].deviceText(), "/dev/null/device" + std::to_string(c.base));
      EXPECT_EQ(list_[last].deviceText(), "/dev/null/device" + std::to_string(c.target));
    }
  }
}

TEST_F(RangeSelectionTest, UnknownIdentifiersNeverMatchStoresWithoutASet) {
  // Stores without a set before the base and after the new one do not matter...
  build({kZero, kSets[1], kZero});
  size_t first = 0, last = 0;
  // Base and target may be the same snapshot: the range is the single index 1.
  EXPECT_TRUE(select(kSnapshots[1], kSnapshots[1], &first, &last));
  // ...but an identifier the registry does not know must not pair with them.
  EXPECT_FALSE(select("99999999-0000-4000-8000-000000000000", kSnapshots[1], &first, &last));
  // The unknown identifier fails as target as well as base.
  EXPECT_FALSE(select(kSnapshots[1], "99999999-0000-4000-8000-000000000000", &first, &last));
  // Identifier texts match byte for byte only.
  EXPECT_FALSE(select("00000002-0000-4000-8000-000000000000 ", kSnapshots[1], &first, &last));
}

TEST_F(RangeSelectionTest, StoreWithoutASetInsideTheRangeFails) {
  // The middle store, between base 0 and target 2, has no set.
  build({kSets[0], kZero, kSets[2]});
  size_t first = 0, last = 0;
  EXPECT_FALSE(select(kSnapshots[0], kSnapshots[2], &first, &last));
}

TEST_F(RangeSelectionTest, SnapshotRegisteredWithoutASetFails) {
  build({kSets[0], kSets[1], kSets[2]});
  platform::SnapshotRegistry registry(dir_.file("shadow"));
  platform::SnapshotRecord r;
  r.id = kSnapshots[0];
  // Writing record 0 again, now with no set, while its store still carries set a1.
  r.setId = kZero;
  r.sourceVolume = dir_.file("vol.img");
  ASSERT_EQ(registry.write(r), 0);
  size_t first = 0, last = 0;
  EXPECT_FALSE(select(kSnapshots[0], kSnapshots[2], &first, &last));
}

}  // namespace
}  // namespace cbtlib_test
