// The store reader over the disk images made by Windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cbtlib/io/source_factory.h"
#include "cbtlib/vss/snapshot.h"
#include "cbtlib/vss/store_view.h"
#include "cbtlib/vss/volume_provider.h"
#include "platform/volume/volume.h"
#include "tests/cbtlib/support/windows_images.h"

namespace cbtlib_test {
namespace {

using trevincore::VolumeProvider;
using trevincore::vss::IdentifierText;
using trevincore::vss::Snapshot;
using trevincore::vss::VssVolume;

// The images are opened once for the whole suite and shared through static members. When they
// cannot be opened, every test is skipped with the reason kept in why_.
class WindowsStoresTest : public ::testing::Test {
 protected:
  // The suite owns the released pointer and deletes it in TearDownTestSuite.
  static void SetUpTestSuite() { images_ = WindowsImages::Open(&why_).release(); }
  static void TearDownTestSuite() {
    delete images_;
    images_ = nullptr;
  }
  void SetUp() override {
    if (images_ == nullptr) {
      GTEST_SKIP() << why_;
    }
  }

  // Snapshots are listed from the volume's catalog together with its diff area's catalog.
  std::vector<Snapshot> stores(const std::shared_ptr<VssVolume>& volume,
                               const std::shared_ptr<VssVolume>& diffArea) {
    return trevincore::vss::BuildSnapshotList(trevincore::vss::ReadCatalog(*volume),
                                              trevincore::vss::ReadCatalog(*diffArea));
  }

  // Bytes of a snapshot rebuilt from its stores.
  std::string viewBytes(const std::shared_ptr<VssVolume>& volume,
                        const std::shared_ptr<VssVolume>& diffArea, size_t index,
                        uint64_t offset, uint64_t length) {
    // The snapshot list is rebuilt on each call. The read must return the full length, or the
    // check fails.
    auto view = trevincore::vss::StoreView::create(volume, diffArea, stores(volume, diffArea), index);
    std::string out(length, '\0');
    EXPECT_EQ(view->read(&out[0], length, offset), length);
    return out;
  }

  VolumeProvider provider_{std::make_shared<ntfsparsercore::io::SourceFactory>()};
  static WindowsImages* images_;
  static std::string why_;
};

// These are the out-of-class definitions that the static members need.
WindowsImages* WindowsStoresTest::images_ = nullptr;
std::string WindowsStoresTest::why_;

// Volume 3 and its storage volume are named through images_, while volumes 1 and 2 have fixed
// names.
TEST_F(WindowsStoresTest, VolumesOfTheImagesAreListedByTheirStableNames) {
  std::vector<platform::Volume> volumes;
  ASSERT_EQ(platform::ListVolumes(&volumes), 0);
  std::vector<std::string> names;
  for (const auto& v : volumes) names.push_back(v.name);
  EXPECT_NE(std::find(names.begin(), names.end(), WindowsImages::kVolume1), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), WindowsImages::kVolume2), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), images_->volume3()), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), images_->storage3()), names.end());
}

TEST_F(WindowsStoresTest, StoresOfVolume1LieOnVolume2) {
  auto volume = provider_.openVolume(WindowsImages::kVolume1);
  ASSERT_TRUE(volume);
  auto diffArea = provider_.findDiffArea(volume);
  ASSERT_TRUE(diffArea);
  // Volume 1's stores are not on volume 1 itself.
  EXPECT_NE(diffArea.get(), volume.get());
  auto storage = provider_.openVolume(WindowsImages::kVolume2);
  ASSERT_TRUE(storage);
  EXPECT_EQ(diffArea->volumeIdentifier(), storage->volumeIdentifier());
  EXPECT_EQ(IdentifierText(volume->storageVolumeIdentifier()), "bbaa763c-8204-11eb-90f4-080027768df7");

  const std::vector<Snapshot> list = stores(volume, diffArea);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(IdentifierText(list[0].storeIdentifier()), "bbaa765b-8204-11eb-90f4-080027768df7");
  EXPECT_EQ(IdentifierText(list[1].storeIdentifier()), "bbaa7663-8204-11eb-90f4-080027768df7");
  // The snapshot's volume size is 10416128 sectors of 512 bytes.
  EXPECT_EQ(list[0].volumeSize(), 10416128ull * 512);
  // Only the second store has a previous bitmap.
  EXPECT_EQ(list[0].previousBitmapOffset(), 0u);
  EXPECT_NE(list[1].previousBitmapOffset(), 0u);
  // The snapshot and set identifiers are read from the diff area that holds each store.
  const auto first = trevincore::vss::ReadStoreIdentity(list[0], *diffArea);
  const auto second = trevincore::vss::ReadStoreIdentity(list[1], *diffArea);
  EXPECT_EQ(IdentifierText(first.snapshotId), WindowsImages::kVolume1Snapshot1);
  EXPECT_EQ(IdentifierText(first.setId), WindowsImages::kVolume1Set1);
  EXPECT_EQ(IdentifierText(second.snapshotId), WindowsImages::kVolume1Snapshot2);
  EXPECT_EQ(IdentifierText(second.setId), WindowsImages::kVolume1Set2);
}

TEST_F(WindowsStoresTest, Volume2HoldsOneStoreOfItsOwn) {
  auto volume = provider_.openVolume(WindowsImages::kVolume2);
  ASSERT_TRUE(volume);
  // A self-stored volume is returned as its own diff area, which is the same pointer.
  EXPECT_EQ(provider_.findDiffArea(volume), volume);
  const std::vector<Snapshot> list = stores(volume, volume);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(IdentifierText(list[0].storeIdentifier()), "bbaa7659-8204-11eb-90f4-080027768df7");
  EXPECT_EQ(IdentifierText(trevincore::vss::ReadStoreIdentity(list[0], *volume).snapshotId),
            WindowsImages::kVolume2Snapshot);
}

TEST_F(WindowsStoresTest, MbrVolume3KeepsItsStoresOnItsStorageVolume) {
  auto volume = provider_.openVolume(images_->volume3());
  ASSERT_TRUE(volume);
  auto diffArea = provider_.findDiffArea(volume);
  ASSERT_TRUE(diffArea);
  auto storage = provider_.openVolume(images_->storage3());
  ASSERT_TRUE(storage);
  EXPECT_EQ(diffArea->volumeIdentifier(), storage->volumeIdentifier());
  // The storage volume names itself as its own storage.
  EXPECT_EQ(provider_.findDiffArea(storage), storage);
  const std::vector<Snapshot> list = stores(volume, diffArea);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(IdentifierText(list[0].storeIdentifier()), "9b2ae2cc-8461-11eb-90f8-080027768df7");
  EXPECT_EQ(IdentifierText(list[1].storeIdentifier()), "9b2ae2cf-8461-11eb-90f8-080027768df7");
}

TEST_F(WindowsStoresTest, RebuiltSnapshotsHoldTheKnownContents) {
  auto volume = provider_.openVolume(WindowsImages::kVolume1);
  auto diffArea = provider_.findDiffArea(volume);
  ASSERT_TRUE(volume && diffArea);
  // The offset is the first changed cluster times the cluster size. The same 703800 bytes read as
  // '1' in snapshot 0, '2' in snapshot 1 and '3' on the live volume.
  const uint64_t at = WindowsImages::kVolume1FirstChanged * WindowsImages::kClusterSize;
  EXPECT_EQ(viewBytes(volume, diffArea, 0, at, 703800), std::string(703800, '1'));
  EXPECT_EQ(viewBytes(volume, diffArea, 1, at, 703800), std::string(703800, '2'));
  std::string live(703800, '\0');
  // This reads the live volume straight from its source, bypassing the stores.
  ASSERT_EQ(volume->source()->read(&live[0], live.size(), at), live.size());
  EXPECT_EQ(live, std::string(703800, '3'));

  auto volume3 = provider_.openVolume(images_->volume3());
  auto diffArea3 = provider_.findDiffArea(volume3);
  ASSERT_TRUE(volume3 && diffArea3);
  const uint64_t at3 = WindowsImages::kVolume3FirstChanged * WindowsImages::kClusterSize;
  const uint64_t n3 = WindowsImages::kVolume3ChangedBytes;
  EXPECT_EQ(viewBytes(volume3, diffArea3, 0, at3, n3), std::string(n3, '1'));
  EXPECT_EQ(viewBytes(volume3, diffArea3, 1, at3, n3), std::string(n3, '2'));

  auto volume2 = provider_.openVolume(WindowsImages::kVolume2);
  ASSERT_TRUE(volume2);
  std::string storage;
  // "STORAGE" repeated 1100 times is 7700 bytes, expected at cluster 40 of volume 2's only
  // snapshot.
  for (int i = 0; i < 1100; ++i) storage += "STORAGE";
  EXPECT_EQ(viewBytes(volume2, volume2, 0, 40 * WindowsImages::kClusterSize, storage.size()), storage);
}

}  // namespace
}  // namespace cbtlib_test
