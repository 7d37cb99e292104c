// Whole-volume behaviour on hand-made images: attribute lists, directory indexes (also damaged
// or hostile ones), path lookup and case folding through the volume's own upper-case table.
#include <gtest/gtest.h>

#include <string>

#include "cbtlib/ntfs/directory_index.h"
#include "cbtlib/ntfs/file_name.h"
#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/layout/mft_record.h"
#include "cbtlib/ntfs/ntfs_volume.h"
#include "cbtlib/ntfs/path_lookup.h"
#include "tests/cbtlib/ntfs/memory_source.h"
#include "tests/cbtlib/ntfs/ntfs_image.h"
#include "tests/cbtlib/ntfs/record_builder.h"

namespace {

namespace attr = ntfsparsercore::layout::attribute;
namespace rec = ntfsparsercore::layout::record;
using ntfsparsercore::NtfsVolume;
using ntfstest::Bytes;
using ntfstest::RecordBuilder;
using ntfstest::TestIndexEntry;
using ntfstest::VolumeBuilder;

// Index blocks are one cluster each, matching the one cluster per block that indexRootValue
// writes.
constexpr uint32_t kBlock = 4096;
constexpr uint16_t kDirFlags = rec::kFlagInUse | rec::kFlagDirectory;
// Both lie past clusters 4 to 19, which hold the 64 MFT records, so cluster data does not
// overwrite records. The 128 KiB upcase table fills clusters 100 to 131.
constexpr uint64_t kIndexCluster = 40;
constexpr uint64_t kUpcaseCluster = 100;

// A file record with a resident $FILE_NAME (id 1, namespace 1) and a resident unnamed $DATA (id 2)
// that holds content.
RecordBuilder fileRecord(const std::u16string& name, const Bytes& content, uint64_t parent = 5) {
  RecordBuilder r;
  r.resident(attr::kTypeFileName, ntfstest::fileNameValue(parent, name, 1), 1)
      .resident(attr::kTypeData, content, 2);
  return r;
}

// A directory whose root points at `blocks` index blocks placed from `firstCluster` on.
RecordBuilder directoryRecord(const std::u16string& name, const std::vector<TestIndexEntry>& root,
                              uint64_t blocks, uint64_t firstCluster, uint64_t parent = 5) {
  // Sets the directory flags, a $FILE_NAME in namespace 3 and a resident $I30 root. With blocks 0
  // there is no $INDEX_ALLOCATION, and the root is the whole index.
  RecordBuilder r(1024, kDirFlags);
  r.resident(attr::kTypeFileName, ntfstest::fileNameValue(parent, name, 3), 1)
      .resident(attr::kTypeIndexRoot, ntfstest::indexRootValue(kBlock, root), 2, u"$I30");
  if (blocks > 0) {
    r.nonResident(attr::kTypeIndexAllocation, ntfstest::runList({{blocks, firstCluster}}),
                  blocks * kBlock, 3, 0, 0, 0, u"$I30");
  }
  return r;
}

// The tests expect only the low record number back, for example 16 for (1 << 48) | 16.
TestIndexEntry entry(uint64_t record, const std::u16string& name, uint8_t ns = 1) {
  TestIndexEntry e;
  e.reference = (uint64_t{1} << 48) | record;  // a sequence number in the high bits
  e.name = name;
  e.nameSpace = ns;
  return e;
}

// A keyless last entry whose sub-node is the block at the given VCN.
TestIndexEntry lastWithChild(uint64_t vcn) {
  TestIndexEntry e;
  e.last = true;
  e.child = vcn;
  return e;
}

// An upper-case table that folds ASCII letters and e-acute.
Bytes upcaseTable() {
  // 65536 two-byte entries make 0x20000 bytes, the size given to $UpCase's $DATA. Every character
  // maps to itself except a-z and U+00E9.
  Bytes t(0x10000 * 2);
  for (uint32_t c = 0; c < 0x10000; ++c) {
    uint32_t u = c;
    if (c >= 'a' && c <= 'z') u = c - 'a' + 'A';
    if (c == 0xE9) u = 0xC9;
    ntfstest::storeLe(t, 2 * c, u, 2);
  }
  return t;
}

std::shared_ptr<NtfsVolume> openImage(const Bytes& image) {
  return NtfsVolume::open(std::make_shared<ntfstest::MemorySource>(image));
}

class SyntheticVolume : public ::testing::Test {
 protected:
  // Record 10 is $UpCase, with its data at cluster 100. The root keeps three entries in its node
  // and sends the rest to block VCN 0 at cluster 40. Entries are stored as written, not in
  // collation order, and record 16 is listed twice, once under its short name in namespace 2.
  void SetUp() override {
    VolumeBuilder v(256);
    v.record(10, RecordBuilder()
                     .resident(attr::kTypeFileName, ntfstest::fileNameValue(5, u"$UpCase", 3), 1)
                     .nonResident(attr::kTypeData, ntfstest::runList({{32, kUpcaseCluster}}),
                                  0x20000, 2))
        .clusters(kUpcaseCluster, upcaseTable());
    // Root: "a.txt", "sub" and "\u00e9t\u00e9.txt" in the root node, the rest in a block.
    v.record(5, directoryRecord(u".", {entry(16, u"a.txt"), entry(20, u"sub"),
                                       entry(19, u"\u00e9t\u00e9.txt"), lastWithChild(0)},
                                1, kIndexCluster))
        .clusters(kIndexCluster,
                  ntfstest::indexBlock(0, kBlock, {entry(17, u"Readme"), entry(18, u"README"),
                                                   entry(16, u"A~1.TXT", 2), entry(21, u"b.txt")}));
    v.record(16, fileRecord(u"a.txt", Bytes{'A'}));
    v.record(17, fileRecord(u"Readme", Bytes{'r'}));
    v.record(18, fileRecord(u"README", Bytes{'R'}));
    v.record(19, fileRecord(u"\u00e9t\u00e9.txt", Bytes{'e'}));
    // A root-only directory.
    v.record(20, directoryRecord(u"sub", {entry(22, u"inner")}, 0, 0));
    v.record(21, fileRecord(u"b.txt", Bytes{'b'}));
    v.record(22, fileRecord(u"inner", Bytes{'i'}, 20));
    image = v.build();
    volume = openImage(image);
    ASSERT_TRUE(volume);
  }

  std::string contentOf(const std::string& path) {
    auto file = ntfsparsercore::lookupPath(*volume, path);
    return file ? ntfstest::readAll(*file) : "<none>";
  }

  Bytes image;
  std::shared_ptr<NtfsVolume> volume;
};

// The geometry comes from the boot sector that VolumeBuilder writes, and fromVolume shows the
// table was read from record 10.
TEST_F(SyntheticVolume, OpensWithGeometryAndReadsNames) {
  EXPECT_EQ(volume->clusterSize(), 4096u);
  EXPECT_EQ(volume->bytesPerSector(), 512u);
  EXPECT_EQ(volume->size(), 256u * 4096);
  EXPECT_TRUE(volume->upcase().fromVolume());
  const auto name = ntfsparsercore::fileName(volume->mftReader(), volume->mftReader().readRecord(22));
  ASSERT_TRUE(name);
  EXPECT_EQ(name->name, "inner");
  EXPECT_EQ(name->parent, 20u);
}

// The sub-node hangs off the keyless last entry, so the root's three entries come first and the
// block's four follow. Record 16 appears twice because duplicates are kept.
TEST_F(SyntheticVolume, EntriesComeInIndexOrderWithSubNodesFirst) {
  const auto entries =
      ntfsparsercore::directoryEntries(volume->mftReader(), volume->mftReader().readRecord(5));
  EXPECT_EQ(entries, (std::vector<uint64_t>{16, 20, 19, 17, 18, 16, 21}));
}

TEST_F(SyntheticVolume, LooksUpPathsAsNtfsDoes) {
  struct Case {
    const char* path;
    const char* content;
  };
  const Case cases[] = {
      {"/a.txt", "A"},
      {"/A.TXT", "A"},         // case folded
      {"/b.txt", "b"},         // found in an index block
      {"/sub/inner", "i"},     // nested
      {"/SUB/INNER", "i"},
      {"/sub/inner/", "i"},    // trailing slash ignored
      {"/README", "R"},        // the exact spelling wins
      {"/Readme", "r"},
      {"/readme", "r"},        // else the first folded match
      {"/\u00c9T\u00c9.TXT", "e"},  // folded through the volume's table, not only ASCII
      {"/A~1.TXT", "<none>"},  // short names are not matched
      {"/", "<none>"},         // the root is a directory
      {"/sub", "<none>"},
      {"", "<none>"},
      {"a.txt", "<none>"},     // not from the root
      {"//a.txt", "<none>"},   // empty component
      {"/sub//inner", "<none>"},
      {"/a.txt/x", "<none>"},  // a file is no directory
      {"/missing", "<none>"},
      {"/\xff", "<none>"},     // not UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(contentOf(c.path), c.content) << c.path;
  }
  // lookupRecord resolves directories, which contentOf reports as none.
  EXPECT_EQ(ntfsparsercore::lookupRecord(*volume, "/"), std::optional<uint64_t>(5));
  EXPECT_EQ(ntfsparsercore::lookupRecord(*volume, "/sub"), std::optional<uint64_t>(20));
}

// Each case's blocks go at consecutive clusters from 40 in one run, so block i is VCN i. SelfLoop
// and TwoBlockLoop list each block once, and a block that stores VCN 7 at position 0 gives
// nothing. In the 40-block chain, the last block points to VCN 40, outside the allocation.
TEST(SyntheticIndex, LoopsDeepChainsAndWrongVcnsEnd) {
  struct Case {
    const char* name;
    std::vector<std::pair<uint64_t, std::vector<TestIndexEntry>>> blocks;  // (vcn stored, entries)
    std::vector<uint64_t> expected;
  };
  std::vector<Case> cases;
  cases.push_back({"SelfLoop", {{0, {entry(30, u"x"), lastWithChild(0)}}}, {30}});
  cases.push_back({"TwoBlockLoop",
                   {{0, {entry(30, u"x"), lastWithChild(1)}}, {1, {entry(31, u"y"), lastWithChild(0)}}},
                   {30, 31}});
  cases.push_back({"WrongVcnInBlock", {{7, {entry(30, u"x")}}}, {}});
  Case deep{"DeepChain", {}, {}};
  for (uint64_t i = 0; i < 40; ++i) {
    deep.blocks.push_back({i, {entry(100 + i, u"d"), lastWithChild(i + 1)}});
    if (i < 32) deep.expected.push_back(100 + i);  // depth 1..32 are followed
  }
  cases.push_back(deep);
  for (const Case& c : cases) {
    VolumeBuilder v(256);
    // The root node holds only a last entry pointing at VCN 0.
    v.record(5, directoryRecord(u".", {lastWithChild(0)}, c.blocks.size(), kIndexCluster));
    for (size_t i = 0; i < c.blocks.size(); ++i) {
      v.clusters(kIndexCluster + i, ntfstest::indexBlock(c.blocks[i].first, kBlock, c.blocks[i].second));
    }
    auto volume = openImage(v.build());
    ASSERT_TRUE(volume) << c.name;
    const auto entries =
        ntfsparsercore::directoryEntries(volume->mftReader(), volume->mftReader().readRecord(5));
    EXPECT_EQ(entries, c.expected) << c.name;
  }
}

TEST(SyntheticIndex, EntryLongerThanItsNodeEndsTheNode) {
  Bytes value = ntfstest::indexRootValue(kBlock, {entry(30, u"x"), entry(31, u"y")});
  // The second entry's length is made to reach past the node.
  const size_t second = 16 + 16 + ((16 + 68 + 7) / 8 * 8);
  ntfstest::storeLe(value, second + 8, 0x4000, 2);
  VolumeBuilder v(64);
  RecordBuilder dir(1024, kDirFlags);
  dir.resident(attr::kTypeIndexRoot, value, 2, u"$I30");
  v.record(5, dir);
  auto volume = openImage(v.build());
  ASSERT_TRUE(volume);
  // The walk stops before the oversized entry, so only the first entry is listed.
  EXPECT_EQ(ntfsparsercore::directoryEntries(volume->mftReader(), volume->mftReader().readRecord(5)),
            (std::vector<uint64_t>{30}));
}

// The attribute list names $DATA pieces in records 25, 26 and 27, out of VCN order and with record
// 25 listed twice. Only two pieces are joined: the duplicate counts once, and record 27's base is
// 99. The file is 24476 bytes, 4 clusters at 120 then 2 clusters at 130, the last holding 8092
// bytes. The size comes from the VCN 0 piece in record 25; record 26 stores 0.
TEST(SyntheticAttributeList, JoinsPiecesFromExtensionRecords) {
  constexpr uint64_t kFirstData = 120;
  constexpr uint64_t kSecondData = 130;
  constexpr uint64_t kSize = 6 * 4096 - 100;
  // List entries: type, length 32, starting VCN, record reference, attribute id.
  auto listEntry = [](uint32_t type, uint64_t vcn, uint64_t record, uint16_t id) {
    Bytes e(32, 0);
    ntfstest::storeLe(e, attr::list::kTypeOffset, type, 4);
    ntfstest::storeLe(e, attr::list::kEntryLengthOffset, 32, 2);
    ntfstest::storeLe(e, attr::list::kStartingVcnOffset, vcn, 8);
    ntfstest::storeLe(e, attr::list::kReferenceOffset, record, 8);
    ntfstest::storeLe(e, attr::list::kIdOffset, id, 2);
    return e;
  };
  Bytes list;
  for (const Bytes& e : {listEntry(attr::kTypeFileName, 0, 24, 1), listEntry(attr::kTypeData, 4, 26, 5),
                         listEntry(attr::kTypeData, 0, 25, 0), listEntry(attr::kTypeData, 0, 25, 0),
                         listEntry(attr::kTypeData, 9, 27, 0)}) {
    list.insert(list.end(), e.begin(), e.end());
  }
  Bytes content(kSize);
  // A period of 251 does not divide 4096, so a piece read from the wrong place changes the bytes
  // being compared.
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<unsigned char>(i % 251);

  VolumeBuilder v(256);
  v.record(24, RecordBuilder()
                   .resident(attr::kTypeAttributeList, list, 0)
                   .resident(attr::kTypeFileName, ntfstest::fileNameValue(5, u"frag", 1), 1));
  v.record(25, RecordBuilder().baseReference(24).nonResident(
                   attr::kTypeData, ntfstest::runList({{4, kFirstData}}), kSize, 0));
  v.record(26, RecordBuilder().baseReference(24).nonResident(
                   attr::kTypeData, ntfstest::runList({{2, kSecondData}}), 0, 5, 4));
  // Not an extension of record 24: its piece must not be taken.
  v.record(27, RecordBuilder().baseReference(99).nonResident(
                   attr::kTypeData, ntfstest::runList({{1, 140}}), 0, 0, 9));
  v.clusters(kFirstData, Bytes(content.begin(), content.begin() + 4 * 4096));
  v.clusters(kSecondData, Bytes(content.begin() + 4 * 4096, content.end()));
  auto volume = openImage(v.build());
  ASSERT_TRUE(volume);

  const auto& reader = volume->mftReader();
  auto record = reader.readRecord(25);  // an extension record gives its base
  EXPECT_EQ(record->index(), 24u);
  const auto data = reader.attributesOfType(record, attr::kTypeData);
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data[0].pieces.size(), 2u);
  auto file = volume->openFile(24);
  EXPECT_EQ(file->size(), kSize);
  std::string expected(content.begin(), content.end());
  EXPECT_EQ(ntfstest::readAll(*file), expected);
  const auto extents = file->extents();
  ASSERT_EQ(extents.size(), 2u);
  EXPECT_EQ(extents[0].start, kFirstData * 4096);
  EXPECT_EQ(extents[1].start, kSecondData * 4096);
  EXPECT_EQ(extents[1].logicalLength, 2 * 4096 - 100);
  EXPECT_EQ(ntfsparsercore::fileName(reader, record)->name, "frag");
}

// A null source, an all-zero image and a 100-byte image are all refused. With record 0's first
// byte changed, the volume still opens from its boot sector, but record 5 does not read as valid
// and path lookup finds nothing.
TEST(SyntheticVolumeOpen, RefusesNonNtfsAndKeepsAViewWithoutMft) {
  EXPECT_FALSE(NtfsVolume::open(nullptr));
  EXPECT_FALSE(openImage(Bytes(8192, 0)));
  EXPECT_FALSE(openImage(Bytes(100, 0)));
  Bytes image = VolumeBuilder(64).build();
  // Break record 0: the view opens but reads no record.
  image[VolumeBuilder::kMftCluster * 4096] = 'X';
  auto volume = openImage(image);
  ASSERT_TRUE(volume);
  EXPECT_FALSE(volume->mftReader().readRecord(5)->valid());
  EXPECT_FALSE(ntfsparsercore::lookupPath(*volume, "/a"));
}

// The source has 4096 extra bytes of 0xAB past the 64-cluster volume. A 200-byte read starting 100
// bytes before the end returns 100, and one starting past the end returns 0.
TEST(SyntheticVolumeOpen, ReadsAreCutAtTheVolumeSize) {
  Bytes image = VolumeBuilder(64).build();
  image.resize(image.size() + 4096, 0xAB);  // the source is larger than the volume
  auto volume = openImage(image);
  ASSERT_TRUE(volume);
  std::vector<unsigned char> buffer(200);
  EXPECT_EQ(volume->read(buffer.data(), 200, 64 * 4096 - 100), 100u);
  EXPECT_EQ(volume->read(buffer.data(), 200, 64 * 4096 + 10), 0u);
}

}  // namespace
