// The store reader over stores written byte by byte from the store layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cbtlib/io/source_factory.h"
#include "cbtlib/vss/catalog.h"
#include "cbtlib/vss/snapshot.h"
#include "cbtlib/vss/store_layout.h"
#include "cbtlib/vss/volume_provider.h"
#include "cbtlib/vss/vss_record.h"
#include "cbtlib/vss/vss_volume.h"
#include "tests/cbtlib/support/store_fixture.h"
#include "tests/support/temp_dir.h"

namespace cbtlib_test {
namespace {

namespace layout = trevincore::vss::layout;
using testsupport::TempDir;
using trevincore::vss::VssRecord;
using trevincore::vss::VssVolume;

// The image holds 64 store blocks. kData is the payload each block of a record's chain carries.
constexpr uint64_t kBlock = layout::kStoreBlockSize;
constexpr uint64_t kData = layout::kBlockDataSize;
constexpr uint64_t kVolumeSize = 64 * kBlock;
const Guid kReaderVolumeId = G("0a0a0a0a-0000-4000-8000-000000000001");
const Guid kReaderStorageId = G("0b0b0b0b-0000-4000-8000-000000000002");

class StoreReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { writer_ = std::make_unique<StoreWriter>(dir_.file("vol.img"), kVolumeSize); }

  // A new source is opened on every call, so each volume() or record() sees everything written so
  // far.
  std::shared_ptr<ntfsparsercore::io::ISource> source() {
    return factory_.openFile(writer_->path());
  }
  std::shared_ptr<VssVolume> volume() { return std::make_shared<VssVolume>(source()); }
  VssRecord record(uint64_t start) { return VssRecord(source(), start); }

  TempDir dir_;
  ntfsparsercore::io::SourceFactory factory_;
  std::unique_ptr<StoreWriter> writer_;
};

TEST_F(StoreReaderTest, VolumeHeaderIsCheckedFieldByField) {
  // Only the first case is valid. A record type other than 1, or a self-offset field that does not
  // match the header's own position, makes the catalog offset, volume identifier and storage
  // identifier all read as empty.
  struct Case {
    const char* what;
    uint32_t type;
    uint64_t self;
    bool valid;
  } cases[] = {
      {"good", 1, layout::kVolumeHeaderOffset, true},
      {"record type 2", 2, layout::kVolumeHeaderOffset, false},
      {"offset field elsewhere", 1, layout::kVolumeHeaderOffset + 512, false},
  };
  for (const Case& c : cases) {
    // Each case rewrites the header in the same place, so nothing from the previous case remains.
    writer_->writeVolumeHeader(kReaderVolumeId, kReaderStorageId, 5 * kBlock, c.type, c.self);
    auto v = volume();
    EXPECT_EQ(v->catalogOffset() == 5 * kBlock, c.valid) << c.what;
    EXPECT_EQ(v->volumeIdentifier() == kReaderVolumeId, c.valid) << c.what;
    EXPECT_EQ(!trevincore::vss::IsZero(v->storageVolumeIdentifier()), c.valid) << c.what;
  }
  // A wrong identifier, and a volume too small to hold the header.
  writer_->writeVolumeHeader(kReaderVolumeId, kReaderStorageId, 5 * kBlock);
  writer_->writeBytes(layout::kVolumeHeaderOffset, Bytes(4, 0));
  EXPECT_EQ(volume()->catalogOffset(), 0u);
  // The tiny image ends 10 bytes into where the header would be.
  StoreWriter tiny(dir_.file("tiny.img"), layout::kVolumeHeaderOffset + 10);
  EXPECT_EQ(std::make_shared<VssVolume>(factory_.openFile(tiny.path()))->catalogOffset(), 0u);
  EXPECT_EQ(std::make_shared<VssVolume>(nullptr)->catalogOffset(), 0u);
}

TEST_F(StoreReaderTest, ProviderOpensOnlyVolumesWithStorageAndFindsTheirOwnDiffArea) {
  trevincore::VolumeProvider provider(std::make_shared<ntfsparsercore::io::SourceFactory>());
  // A header with a zero storage identifier is not opened.
  writer_->writeVolumeHeader(kReaderVolumeId, Guid{}, 5 * kBlock);
  EXPECT_EQ(provider.openVolume(writer_->path()), nullptr);
  writer_->writeVolumeHeader(kReaderVolumeId, kReaderVolumeId, 5 * kBlock);
  auto self = provider.openVolume(writer_->path() + "\\");  // one trailing backslash is dropped
  ASSERT_TRUE(self);
  // A volume that names itself as storage is its own diff area, and the same shared pointer is
  // returned.
  EXPECT_EQ(provider.findDiffArea(self), self);
  EXPECT_EQ(provider.openVolume(""), nullptr);
  EXPECT_EQ(provider.openVolume("relative/name"), nullptr);
  EXPECT_EQ(provider.openVolume(dir_.file("missing.img")), nullptr);
}

TEST_F(StoreReaderTest, ChainLoopEndsWithTheBlocksGathered) {
  // Blocks 10 -> 12 -> 11 -> back to 10.
  writer_->writeRecord({10 * kBlock, 12 * kBlock, 11 * kBlock}, Bytes(3 * kData, 7), 2, 10 * kBlock);
  VssRecord r = record(10 * kBlock);
  EXPECT_EQ(r.blocks(), (std::vector<uint64_t>{10 * kBlock, 12 * kBlock, 11 * kBlock}));
  EXPECT_EQ(r.recordType(), 2u);
  // A long chain (blocks 10 to 49) whose last block leads back into its middle, to a block
  // seen long before, and one whose last leads to its first.
  std::vector<uint64_t> longChain;
  for (uint64_t b = 10; b < 50; ++b) longChain.push_back(b * kBlock);
  // The loop closes the 40-block chain back to its middle (25), its first block (10) and its
  // second-to-last block (48). Each time, the blocks gathered are exactly 10 to 49.
  for (uint64_t back : {25 * kBlock, 10 * kBlock, 48 * kBlock}) {
    writer_->writeRecord(longChain, Bytes(longChain.size() * kData, 9), 3, back);
    EXPECT_EQ(record(10 * kBlock).blocks(), longChain) << back / kBlock;
  }
}

// A one-block record at block 10 points on to block 11, whose header is then damaged. Each case
// must empty the whole record, not just cut it after block 10.
TEST_F(StoreReaderTest, DamagedBlockEmptiesTheWholeRecord) {
  const Guid wrong = G("ffffffff-0000-4000-8000-000000000000");
  struct Case {
    const char* what;
    uint64_t selfOffset;
    const Guid* identifier;
    uint64_t next;
  } cases[] = {
      {"wrong identifier", 11 * kBlock, &wrong, 0},
      {"placed elsewhere", 30 * kBlock, nullptr, 0},
      {"next block past the volume", 11 * kBlock, nullptr, kVolumeSize - kBlock / 2},
  };
  for (const Case& c : cases) {
    writer_->writeRecord({10 * kBlock}, Bytes(kData, 1), 2, 11 * kBlock);
    writer_->writeBlockHeader(11 * kBlock, c.selfOffset, c.next, 2, c.identifier);
    if (c.next != 0) {
      writer_->writeBlockHeader(11 * kBlock, 11 * kBlock, c.next, 2);
    }
    EXPECT_TRUE(record(10 * kBlock).blocks().empty()) << c.what;
  }
  // A record over a null source has no blocks.
  EXPECT_TRUE(VssRecord(nullptr, 10 * kBlock).blocks().empty());
}

TEST_F(StoreReaderTest, ReadSpansBlocksOfTheChain) {
  // The chain's blocks are out of order (20, 5, 40), so a read must follow the chain rather than
  // the disk.
  Bytes data(3 * kData);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 7 + 3);
  writer_->writeRecord({20 * kBlock, 5 * kBlock, 40 * kBlock}, data, 3);
  VssRecord r = record(20 * kBlock);
  // Starting at kData - 256, this covers the last 256 bytes of the first block, all of the second,
  // and the first 100 bytes of the third.
  const uint64_t length = 256 + kData + 100;
  Bytes out(length);
  ASSERT_EQ(r.read(out.data(), length, kData - 256), length);
  EXPECT_TRUE(std::equal(out.begin(), out.end(), data.begin() + static_cast<long>(kData - 256)));
  // Running out of blocks gives 0.
  EXPECT_EQ(r.read(out.data(), 200, 3 * kData - 100), 0u);
  EXPECT_EQ(r.read(out.data(), 1, 3 * kData), 0u);
}

TEST_F(StoreReaderTest, CatalogStopsAtTheEndEntryAndSortsStoresStably) {
  const Guid a = G("a0000000-0000-4000-8000-000000000001");
  const Guid b = G("b0000000-0000-4000-8000-000000000002");
  const Guid c = G("c0000000-0000-4000-8000-000000000003");
  const Guid d = G("d0000000-0000-4000-8000-000000000004");
  Bytes catalog;
  // The entries are: a (sequence 5), an empty entry, b (sequence 2), the location of a, c
  // (sequence 2), the end entry, and d (sequence 1). The byte at kCatalogEntrySize begins the
  // second entry, the empty one.
  for (const Bytes& e : {StoreEntry(kVolumeSize, a, 5), EmptyEntry(), StoreEntry(kVolumeSize, b, 2),
                         LocationEntry(a, 1, 2, 3, 4), StoreEntry(kVolumeSize, c, 2), Bytes(EndEntry()),
                         StoreEntry(kVolumeSize, d, 1)}) {
    catalog.insert(catalog.end(), e.begin(), e.end());
  }
  // An entry of an unknown type is skipped.
  catalog[layout::kCatalogEntrySize] = 9;
  writer_->writeRecord({6 * kBlock}, catalog, 2);
  VssRecord r = record(6 * kBlock);
  trevincore::vss::records::Catalog parsed(r);
  // d follows the end entry and is not read. The three remaining stores are ordered by sequence,
  // and b stays ahead of c because it comes first in the catalog.
  ASSERT_EQ(parsed.storeEntries().size(), 3u);
  EXPECT_EQ(parsed.storeEntries()[0].storeId, b);  // sequence 2, first in the catalog
  EXPECT_EQ(parsed.storeEntries()[1].storeId, c);  // sequence 2
  EXPECT_EQ(parsed.storeEntries()[2].storeId, a);  // sequence 5
  // The third and fourth values of LocationEntry come back as the current and previous bitmap.
  EXPECT_EQ(parsed.findLocation(a).currentBitmap, 3u);
  EXPECT_EQ(parsed.findLocation(a).previousBitmap, 4u);
  // A store without a location entry is found as an entry with a zero store identifier.
  EXPECT_TRUE(trevincore::vss::IsZero(parsed.findLocation(b).storeId));
}

TEST_F(StoreReaderTest, StoreWithoutLocationEmptiesTheSnapshotList) {
  const Guid a = G("a0000000-0000-4000-8000-000000000001");
  const Guid b = G("b0000000-0000-4000-8000-000000000002");
  Bytes catalog;
  // b has no location entry.
  for (const Bytes& e : {StoreEntry(kVolumeSize, a, 1), StoreEntry(kVolumeSize, b, 2),
                         LocationEntry(a, 1, 2, 3, 0)}) {
    catalog.insert(catalog.end(), e.begin(), e.end());
  }
  writer_->writeRecord({6 * kBlock}, catalog, 2);
  VssRecord r = record(6 * kBlock);
  trevincore::vss::records::Catalog parsed(r);
  // The missing location of b empties the whole list, not just b's entry. The same catalog serves
  // as both the volume's catalog and the diff area's.
  EXPECT_TRUE(trevincore::vss::BuildSnapshotList(parsed, parsed).empty());
}

}  // namespace
}  // namespace cbtlib_test
