// GetFileChangesMap and ExcludeFiles on NTFS volumes made by mkntfs, between two snapshots of
// the Linux provider (a copy of the volume with a digest of every 16 KiB block).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cbtlib/api/cbtlib.h"
#include "cbtlib/ntfs/path_lookup.h"
#include "platform/snapshot/block_digest.h"
#include "platform/snapshot/snapshot_registry.h"
#include "tests/cbtlib/ntfs/ntfs_image.h"
#include "tests/support/file_text.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

// Its own namespace, so the using-directive below stays in this source (the sources of a
// program share translation units).
namespace provider_snapshots_test {
namespace {

using namespace ntfstest;
using testsupport::ScopedEnv;
using testsupport::TempDir;
using testsupport::writeFile;

// Tracker block size given to Init; every bit of a file map or of the diff bitmap stands for one
// block of this many bytes.
constexpr uint64_t kBlockSize = 4096;
constexpr uint64_t kImageSize = 32ull << 20;
// The same string goes into each snapshot record's sourceVolume and is the volume named to Init.
constexpr const char* kVolume = "\\\\?\\Volume{5e1f0c2a-77aa-4b1e-9d0a-3c6f0e9a1b01}\\";
constexpr const char* kBaseId = "5e1f0c2a-0000-4000-8000-000000000001";
// The new snapshot gets a creationTime one second after the base.
constexpr const char* kNewId = "5e1f0c2a-0000-4000-8000-000000000002";
constexpr size_t kChangeSize = 200000;
// Bytes 50000 to 59999 of change.bin are inverted between the snapshots. With 4096-byte blocks
// that is blocks 12 (49152..53247) to 14 (57344..61439).
constexpr size_t kChangedFrom = 50000;
constexpr size_t kChangedTo = 60000;
// 32769 bytes need 9 blocks, one more than a single map byte holds.
constexpr size_t kNineBitsSize = kBlockSize * 8 + 1;

// Two-call protocol: a null buffer asks for the map size and must return CBTLIB_SIZE_ONLY. Any
// other code is left in rc and an empty map is returned. The second call fills the map, and rc
// ends with its code.
std::vector<unsigned char> mapOf(TrackerHandle* handle, const std::string& path, int32_t* rc) {
  uint64_t size = 0;
  *rc = GetFileChangesMap(handle, path.c_str(), nullptr, &size);
  if (*rc != CBTLIB_SIZE_ONLY) {
    return {};
  }
  std::vector<unsigned char> map(size);
  *rc = GetFileChangesMap(handle, path.c_str(), map.data(), &size);
  return map;
}

// Bits are read least significant first: block i is bit i % 8 of byte i / 8, so block 13 is bit 5
// of byte 1.
std::set<uint64_t> bits(const std::vector<unsigned char>& map) {
  std::set<uint64_t> out;
  for (uint64_t i = 0; i < map.size() * 8; ++i) {
    if ((map[i / 8] >> (i % 8)) & 1) out.insert(i);
  }
  return out;
}

// Same size-then-fill protocol as mapOf, for the volume-wide diff bitmap, with each step checked.
std::vector<unsigned char> diffBitmap(TrackerHandle* handle) {
  uint64_t size = 0;
  EXPECT_EQ(GetDiffBitmap(handle, nullptr, &size), CBTLIB_SIZE_ONLY);
  std::vector<unsigned char> map(size);
  EXPECT_EQ(GetDiffBitmap(handle, map.data(), &size), CBTLIB_OK);
  return map;
}

// Builds an NTFS image and writes the files. It takes the base snapshot, changes change.bin and
// adds new.bin, then takes the new snapshot. Init compares the two snapshots by id.
class ProviderSnapshotFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveNtfsTools()) {
      GTEST_SKIP() << "mkntfs/ntfscp missing";
    }
    // PROGRAMDATA points at the temporary folder before the registry is built from
    // DefaultFolder(). The ScopedEnv keeps it that way for the whole test.
    env = std::make_unique<ScopedEnv>("PROGRAMDATA", dir.path());
    registry = std::make_unique<platform::SnapshotRegistry>(platform::SnapshotRegistry::DefaultFolder());
    image = dir.file("volume.img");
    // 4096-byte clusters and 512-byte sectors, the same order of arguments that build() in the
    // FUSE tests passes.
    ASSERT_TRUE(makeNtfs(image, kImageSize, 4096, 512));
    // Kept in a member so the same content can be altered and written again after the base
    // snapshot.
    changeContent = randomBytes(kChangeSize, 2);
    put("/keep.bin", randomBytes(100000, 1));
    put("/spacer.bin", randomBytes(65536, 3));
    put("/change.bin", changeContent);
    // Four bytes, small enough for NTFS to keep inside the file record; the test below expects an
    // all-set map for it.
    put("/resident.txt", "tiny");
    put("/empty.bin", "");
    put("/nine.bin", randomBytes(kNineBitsSize, 4));
    // The base snapshot copies the image as it is now, before any of the changes below.
    snapshot(kBaseId);
    baseView = openVolume({registry->volumePath(kBaseId), 0});

    // Inverting each byte guarantees that every byte in the range differs from before.
    for (size_t i = kChangedFrom; i < kChangedTo; ++i) changeContent[i] = static_cast<char>(~changeContent[i]);
    // Whether ntfsCopy reuses the same clusters is not fixed; MapMarksTheChangedPartOfAFile
    // compares extents before relying on it.
    put("/change.bin", changeContent);
    put("/new.bin", randomBytes(30000, 5));
    snapshot(kNewId);
    newView = openVolume({registry->volumePath(kNewId), 0});
    ASSERT_TRUE(baseView && newView);
    // Base id first, then new id; the handle compares the two snapshots with 4096-byte blocks.
    ASSERT_EQ(Init(&handle, kVolume, kBaseId, kNewId, kBlockSize, 0), CBTLIB_OK);
  }

  void TearDown() override { FreeHandle(handle); }

  // The content goes through one host file, "src", which each call overwrites. It is then copied
  // into the image at the NTFS path.
  void put(const std::string& path, const std::string& content) {
    writeFile(dir.file("src"), content);
    ASSERT_TRUE(ntfsCopy(image, dir.file("src"), path)) << path;
  }

  // The snapshot's device copy is made from the image file as it is at this call. Its block
  // digests are then written and the record is registered. The id and setId share the same value.
  void snapshot(const char* id) {
    platform::SnapshotRecord record;
    record.id = id;
    record.setId = id;
    record.sourceVolume = kVolume;
    record.devicePath = registry->volumePath(id);
    record.creationTime = 1700000000 + (id == std::string(kNewId) ? 1 : 0);
    std::filesystem::create_directories(registry->folder());
    std::filesystem::copy_file(image, record.devicePath);
    ASSERT_EQ(platform::WriteBlockDigests(record.devicePath, registry->digestPath(id)), 0);
    ASSERT_EQ(registry->write(record), 0);
  }

  // Returns no extents when the path is not found, so that case compares equal only to another
  // missing or extentless file.
  std::vector<ntfsparsercore::attributes::readers::Extent> extentsIn(ntfsparsercore::NtfsVolume& view, const std::string& path) {
    auto file = ntfsparsercore::lookupPath(view, path);
    return file ? file->extents() : std::vector<ntfsparsercore::attributes::readers::Extent>();
  }

  TempDir dir;
  std::unique_ptr<ScopedEnv> env;
  std::unique_ptr<platform::SnapshotRegistry> registry;
  std::string image;
  std::string changeContent;
  std::shared_ptr<ntfsparsercore::NtfsVolume> baseView;
  std::shared_ptr<ntfsparsercore::NtfsVolume> newView;
  // Stays null when SetUp skips or fails before Init; the ExcludeFiles test also resets it after
  // freeing it early.
  TrackerHandle* handle = nullptr;
};

TEST_F(ProviderSnapshotFiles, MapMarksTheChangedPartOfAFile) {
  int32_t rc = 0;
  const auto map = mapOf(handle, "/change.bin", &rc);
  ASSERT_EQ(rc, CBTLIB_OK);
  // ceil(200000 / 4096) = 49 blocks, so the map has (49 + 7) / 8 = 7 bytes.
  const uint64_t blocks = (kChangeSize + kBlockSize - 1) / kBlockSize;
  ASSERT_EQ(map.size(), (blocks + 7) / 8);
  const std::set<uint64_t> marked = bits(map);
  // Blocks 50000 / 4096 = 12 through 59999 / 4096 = 14 must all be marked.
  for (uint64_t b = kChangedFrom / kBlockSize; b <= (kChangedTo - 1) / kBlockSize; ++b) {
    EXPECT_EQ(marked.count(b), 1u) << "block " << b;
  }
  // Same extents in both snapshots means the file was rewritten in its own clusters. Only then can
  // its untouched first and last blocks be expected clear.
  if (extentsIn(*baseView, "/change.bin") == extentsIn(*newView, "/change.bin")) {
    // Rewritten in place: blocks far from the change (other 16 KiB store blocks) stay clear.
    EXPECT_EQ(marked.count(0), 0u);
    // Block 48 is the last one (48 * 4096 = 196608 < 200000).
    EXPECT_EQ(marked.count(blocks - 1), 0u);
  }
  // Case does not matter in paths.
  EXPECT_EQ(mapOf(handle, "/CHANGE.BIN", &rc), map);
}

TEST_F(ProviderSnapshotFiles, UntouchedNewResidentAndOddSizedFiles) {
  int32_t rc = 0;
  // A file identical in both snapshots gives a map with no bit set.
  EXPECT_TRUE(bits(mapOf(handle, "/keep.bin", &rc)).empty());
  EXPECT_EQ(rc, CBTLIB_OK);
  // Only in the new snapshot, or resident: every byte 0xFF.
  for (const char* path : {"/new.bin", "/resident.txt"}) {
    // new.bin is 30000 bytes: 8 blocks, so a 1-byte map.
    const auto map = mapOf(handle, path, &rc);
    EXPECT_EQ(rc, CBTLIB_OK) << path;
    EXPECT_FALSE(map.empty()) << path;
    EXPECT_EQ(map, std::vector<unsigned char>(map.size(), 0xFF)) << path;
  }
  // bs * 8 + 1 bytes: 9 bits in 2 bytes.
  EXPECT_EQ(mapOf(handle, "/nine.bin", &rc).size(), 2u);
  // 0 bytes: size 0, nothing copied.
  uint64_t size = 77;
  // size starts at 77 to show that the call overwrites it with 0.
  EXPECT_EQ(GetFileChangesMap(handle, "/empty.bin", nullptr, &size), CBTLIB_SIZE_ONLY);
  EXPECT_EQ(size, 0u);
  unsigned char untouched = 0xAB;
  // With a zero size, the call succeeds without writing to the buffer.
  EXPECT_EQ(GetFileChangesMap(handle, "/empty.bin", &untouched, &size), CBTLIB_OK);
  EXPECT_EQ(untouched, 0xAB);
}

TEST_F(ProviderSnapshotFiles, MapArgumentsAndMissingFiles) {
  uint64_t size = 0;
  // All of these must be NOT_FOUND: the root, a metadata folder, a path without a leading slash,
  // an absent name and an empty path component.
  for (const char* path : {"/", "/$Extend", "change.bin", "/missing", "//change.bin"}) {
    EXPECT_EQ(GetFileChangesMap(handle, path, nullptr, &size), CBTLIB_NOT_FOUND) << path;
  }
  // Each of the three pointer arguments is checked for null.
  EXPECT_EQ(GetFileChangesMap(nullptr, "/change.bin", nullptr, &size), CBTLIB_BAD_ARGUMENT);
  EXPECT_EQ(GetFileChangesMap(handle, nullptr, nullptr, &size), CBTLIB_BAD_ARGUMENT);
  EXPECT_EQ(GetFileChangesMap(handle, "/change.bin", nullptr, nullptr), CBTLIB_BAD_ARGUMENT);
  ASSERT_EQ(GetFileChangesMap(handle, "/change.bin", nullptr, &size), CBTLIB_SIZE_ONLY);
  std::vector<unsigned char> buffer(size, 0xCD);
  // A buffer one byte short is refused. Neither its size nor its contents may change.
  uint64_t shortSize = size - 1;
  EXPECT_EQ(GetFileChangesMap(handle, "/change.bin", buffer.data(), &shortSize), CBTLIB_BAD_ARGUMENT);
  EXPECT_EQ(shortSize, size - 1);
  EXPECT_EQ(buffer, std::vector<unsigned char>(size, 0xCD));
  // A larger buffer is accepted, its size is not rewritten, and only the map's own bytes are
  // filled.
  uint64_t bigger = size + 10;
  std::vector<unsigned char> large(size + 10, 0xCD);
  EXPECT_EQ(GetFileChangesMap(handle, "/change.bin", large.data(), &bigger), CBTLIB_OK);
  EXPECT_EQ(bigger, size + 10);  // keeps its value
  EXPECT_EQ(large[size], 0xCD);  // exactly the map's bytes were written
}

TEST_F(ProviderSnapshotFiles, ExcludeFilesClearsWholeBlocksAndTheDerivedHandleOutlivesItsModel) {
  const std::vector<unsigned char> before = diffBitmap(handle);
  const auto extents = extentsIn(*newView, "/change.bin");
  ASSERT_FALSE(extents.empty());
  std::set<uint64_t> inside;
  for (const auto& e : extents) {
    // Only blocks wholly inside an extent's physical bytes are counted. Take start 10000 and
    // length 20000, which end at 30000: k runs from ceil(10000 / 4096) = 3 while (k + 1) * 4096 <=
    // 30000, giving blocks 3 to 6. The partly covered blocks 2 and 7 are left out.
    for (uint64_t k = (e.start + kBlockSize - 1) / kBlockSize; (k + 1) * kBlockSize <= e.start + e.physicalLength; ++k) {
      inside.insert(k);
    }
  }
  // The list ends with a null pointer.
  const char* paths[] = {"/change.bin", "/resident.txt", nullptr};
  TrackerHandle* derived = nullptr;
  ASSERT_EQ(ExcludeFiles(handle, &derived, paths), CBTLIB_OK);
  ASSERT_NE(derived, nullptr);
  // Freeing the model before the derived handle is first read shows that the derived handle keeps
  // what it needs. Setting the pointer to null keeps TearDown from freeing it again.
  FreeHandle(handle);  // the model goes first
  handle = nullptr;

  const std::vector<unsigned char> after = diffBitmap(derived);
  ASSERT_EQ(after.size(), before.size());
  bool someCleared = false;
  for (uint64_t i = 0; i < before.size() * 8; ++i) {
    const bool was = (before[i / 8] >> (i % 8)) & 1;
    const bool is = (after[i / 8] >> (i % 8)) & 1;
    // A block stays set exactly when it was set before and is not wholly inside change.bin.
    EXPECT_EQ(is, was && inside.count(i) == 0) << "block " << i;
    someCleared |= was && !is;
  }
  // Guards against a vacuous pass in which change.bin's blocks were never set in the first place.
  EXPECT_TRUE(someCleared);
  // The derived handle still reads: its own block walk and file maps.
  std::vector<unsigned char> buffer(kBlockSize);
  uint64_t length = kBlockSize;
  uint64_t index = 0;
  int32_t rc;
  // GetBlock reports each block's index through index until it returns CBTLIB_NO_MORE_BLOCKS; no
  // excluded block may come back.
  while ((rc = GetBlock(derived, buffer.data(), &length, &index, false)) == CBTLIB_OK) {
    EXPECT_EQ(inside.count(index), 0u);
  }
  EXPECT_EQ(rc, CBTLIB_NO_MORE_BLOCKS);
  mapOf(derived, "/keep.bin", &rc);
  EXPECT_EQ(rc, CBTLIB_OK);
  FreeHandle(derived);
}

TEST_F(ProviderSnapshotFiles, ExcludeNothingOrAMissingFile) {
  const std::vector<unsigned char> before = diffBitmap(handle);
  // An empty list, only the terminator, gives a derived handle with the same bitmap.
  const char* none[] = {nullptr};
  TrackerHandle* derived = nullptr;
  ASSERT_EQ(ExcludeFiles(handle, &derived, none), CBTLIB_OK);
  EXPECT_EQ(diffBitmap(derived), before);
  FreeHandle(derived);

  const char* missing[] = {"/keep.bin", "/missing.bin", nullptr};
  derived = nullptr;
  // One missing path fails the whole call. No derived handle is made, and the model's bitmap is
  // left as it was.
  EXPECT_EQ(ExcludeFiles(handle, &derived, missing), CBTLIB_NOT_FOUND);
  EXPECT_EQ(derived, nullptr);
  EXPECT_EQ(diffBitmap(handle), before);
  // A null output pointer, a null list and a null model are each refused.
  EXPECT_EQ(ExcludeFiles(handle, nullptr, none), CBTLIB_BAD_ARGUMENT);
  EXPECT_EQ(ExcludeFiles(handle, &derived, nullptr), CBTLIB_BAD_ARGUMENT);
  EXPECT_EQ(ExcludeFiles(nullptr, &derived, none), CBTLIB_BAD_ARGUMENT);
}

}  // namespace
}  // namespace provider_snapshots_test
