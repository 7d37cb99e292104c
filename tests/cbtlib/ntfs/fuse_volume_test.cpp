// Volumes changed through an ntfs-3g mount: nested folders, a folder of many files (a
// multi-level index), non-ASCII names, sparse files, and files that ntfs-3g compresses (a folder
// with the compressed attribute), read back and compared with sleuthkit.
#include <sys/xattr.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "cbtlib/io/source_factory.h"
#include "cbtlib/ntfs/compressed_reader.h"
#include "cbtlib/ntfs/file_name.h"
#include "cbtlib/ntfs/mft_reader.h"
#include "cbtlib/ntfs/path_lookup.h"
#include "tests/cbtlib/ntfs/ntfs_image.h"
#include "tests/cbtlib/ntfs/volume_checks.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

// Its own namespace, so the using-directive below stays in this source (the sources of a
// program share translation units).
namespace fuse_volume_test {
namespace {

using namespace ntfstest;
using testsupport::TempDir;
using testsupport::writeFile;

// 64 MiB image.
constexpr uint64_t kImageSize = 64ull << 20;
// 400 long names in one folder give it an index of more than one level.
constexpr int kManyFiles = 400;
// ntfs-3g's attribute flags, big-endian, with FILE_ATTRIBUTE_COMPRESSED (0x800) set.
constexpr char kAttribXattr[] = "system.ntfs_attrib_be";
constexpr uint32_t kAttributeCompressed = 0x800;
// "Ünïcøde.txt" and the same name with every letter's case changed.
const std::string kUnicodeName = "\xc3\x9c" "n" "\xc3\xaf" "c" "\xc3\xb8" "de.txt";
const std::string kUnicodeUpper = "\xc3\xbc" "N" "\xc3\x8f" "C" "\xc3\x98" "DE.TXT";

// Opening for reading and writing keeps existing content. If that fails, the file is created.
// Seeking past the end leaves a gap: sparse.bin is first written at 3 MiB (3145728), then "middle"
// goes into that gap at 5000.
void writeAt(const std::string& path, uint64_t offset, const std::string& content) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!f) {
    f.open(path, std::ios::out | std::ios::binary);
  }
  f.seekp(static_cast<std::streamoff>(offset));
  f.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// Deterministic for a seed: random picks from seven words, cut to exactly size bytes.
std::string text(size_t size, uint32_t seed) {
  static const char* words[] = {"alpha ", "beta ", "gamma ", "delta ", "epsilon\n", "zeta ", "eta "};
  std::mt19937 rng(seed);
  std::string s;
  while (s.size() < size) s += words[rng() % 7];
  s.resize(size);
  return s;
}

// Four bytes, big-endian: 0x800 >> 8 = 8 goes into the third byte, giving 0x00000800.
bool setCompressed(const std::string& dir) {
  const unsigned char value[4] = {0, 0, kAttributeCompressed >> 8, 0};
  return setxattr(dir.c_str(), kAttribXattr, value, sizeof value, 0) == 0;
}

class FuseVolume : public ::testing::Test {
 protected:
  void SetUp() override {
    // A non-empty reason means FUSE cannot be used here, so the test skips.
    const std::string reason = fuseUnavailableReason();
    if (!reason.empty()) {
      GTEST_SKIP() << "FUSE is not available here (" << reason << "); ntfs-3g mounts not tested";
    }
    if (!haveNtfsTools() || !haveSleuthkit()) {
      GTEST_SKIP() << "mkntfs or sleuthkit missing";
    }
    image.path = dir.file("volume.img");
  }

  // Formats, mounts, lets `fill` write through the mount, unmounts and opens the result.
  template <typename Fill>
  void build(uint32_t clusterSize, uint32_t sectorSize, Fill fill) {
    // A skip or fatal failure here only leaves build; each test checks HasFatalFailure and
    // IsSkipped afterwards.
    ASSERT_TRUE(makeNtfs(image.path, kImageSize, clusterSize, sectorSize));
    {
      // The image is mounted only for this block, and unmount is checked before the image is
      // opened.
      FuseMount mount(image.path, dir.file("mnt"));
      if (!mount.mounted()) {
        GTEST_SKIP() << "ntfs-3g could not mount the image (FUSE unusable here)";
      }
      fill(mount.path());
      ASSERT_TRUE(mount.unmount());
    }
    // Opened only after unmounting, so what ntfs-3g wrote is on the image.
    volume = openVolume(image);
    ASSERT_TRUE(volume);
  }

  TempDir dir;
  Image image;
  std::shared_ptr<ntfsparsercore::NtfsVolume> volume;
};

TEST_F(FuseVolume, NestedFoldersAndLargeIndexesMatchSleuthkit) {
  // Two geometries: 2048-byte clusters on 512-byte sectors, and 4096 on 4096.
  for (const auto& [cluster, sector] : {std::pair<uint32_t, uint32_t>{2048, 512}, {4096, 4096}}) {
    SCOPED_TRACE("cluster " + std::to_string(cluster));
    build(cluster, sector, [&](const std::string& m) {
      namespace fs = std::filesystem;
      fs::create_directories(m + "/Alpha/Beta/Gamma");
      fs::create_directories(m + "/many");
      writeFile(m + "/Alpha/one.txt", "one");
      writeFile(m + "/Alpha/Beta/two.bin", randomBytes(20000, 3));
      writeFile(m + "/Alpha/Beta/Gamma/Deep File.txt", text(9000, 4));
      writeFile(m + "/" + kUnicodeName, "unicode");  // "Ünïcøde.txt"
      for (int i = 0; i < kManyFiles; ++i) {
        writeFile(m + "/many/entry-with-a-fairly-long-name-for-deep-indexes-" + std::to_string(i), "x");
      }
      fs::create_hard_link(m + "/Alpha/one.txt", m + "/Alpha/Beta/link-to-one.txt");
      // 3 << 20 = 3145728, so the file holds 3145732 bytes.
      writeAt(m + "/sparse.bin", 3 << 20, "tail");  // a hole of 3 MiB, then 4 bytes
      writeAt(m + "/sparse.bin", 5000, "middle");
    });
    // Ends the test when build skipped or failed, since its GTEST_SKIP and ASSERTs only returned
    // from build.
    if (HasFatalFailure() || IsSkipped()) return;

    // Record 5 is the NTFS root folder; the entries our walk finds must equal those fls lists.
    EXPECT_EQ(walkEntries(*volume, 5, true), flsEntries(image, 5, true));
    // Besides real files, the list holds a path in mixed case, a folder, a missing leaf and a
    // prefix of real names. This way misses are compared with ifind too.
    for (const std::string& path : std::vector<std::string>{"/Alpha/one.txt", "/Alpha/Beta/two.bin", "/Alpha/Beta/Gamma/Deep File.txt",
          "/Alpha/Beta/link-to-one.txt", "/sparse.bin", "/many/entry-with-a-fairly-long-name-for-deep-indexes-0",
          "/many/entry-with-a-fairly-long-name-for-deep-indexes-399", "/" + kUnicodeName,
          "/ALPHA/BETA/GAMMA/deep file.TXT", "/alpha/beta", "/Alpha/Beta/Gamma/missing", "/many/entry"}) {
      expectLookupMatchesIfind(*volume, image, path);
    }
    // Case folding beyond ASCII comes from the volume's upper-case table.
    EXPECT_EQ(ntfsparsercore::lookupRecord(*volume, "/" + kUnicodeUpper),
              ntfsparsercore::lookupRecord(*volume, "/" + kUnicodeName));
    for (const char* path : {"/Alpha/Beta/two.bin", "/Alpha/Beta/Gamma/Deep File.txt", "/sparse.bin"}) {
      const auto record = ntfsparsercore::lookupRecord(*volume, path);
      ASSERT_TRUE(record) << path;
      expectFileMatchesSleuthkit(*volume, image, *record);
    }
    // The file written with gaps must be reported as sparse.
    auto sparse = ntfsparsercore::lookupPath(*volume, "/sparse.bin");
    ASSERT_TRUE(sparse);
    EXPECT_TRUE(sparse->isSparse());
    expectBitmapMatchesIcat(*volume, image);
  }
}

TEST_F(FuseVolume, CompressedFilesMatchIcat) {
  // Maps each name to the exact bytes expected back, holes included.
  std::map<std::string, std::string> written;
  build(4096, 512, [&](const std::string& m) {
    std::filesystem::create_directories(m + "/packed");
    ASSERT_TRUE(setCompressed(m + "/packed")) << "ntfs-3g refused the compressed attribute";
    auto put = [&](const std::string& name, const std::string& content) {
      writeFile(m + "/packed/" + name, content);
      written[name] = content;
    };
    put("text.txt", text(300000, 5));
    put("random.bin", randomBytes(200000, 6));
    put("unit-and-a-bit.txt", text(70000, 7));
    put("small.txt", "short");
    std::string mixed;
    // Ten 30000-byte pieces alternating text (even i) and random data (odd i): 300000 bytes.
    for (int i = 0; i < 10; ++i) mixed += i % 2 ? randomBytes(30000, 8 + i) : text(30000, 8 + i);
    put("mixed.bin", mixed);
    // Holes: text at the start, random data after a gap, and a hole at the end.
    const std::string head = text(10000, 20);
    const std::string body = randomBytes(70000, 21);
    writeAt(m + "/packed/holes.bin", 0, head);
    writeAt(m + "/packed/holes.bin", 200000, body);
    std::filesystem::resize_file(m + "/packed/holes.bin", 600000);
    std::string holes(600000, '\0');
    holes.replace(0, head.size(), head);
    holes.replace(200000, body.size(), body);
    written["holes.bin"] = holes;
  });
  if (HasFatalFailure() || IsSkipped()) return;

  // Fixed seed, so the random reads are the same every run.
  std::mt19937 rng(99);
  for (const auto& [name, content] : written) {
    SCOPED_TRACE(name);
    const auto record = ntfsparsercore::lookupRecord(*volume, "/packed/" + name);
    ASSERT_TRUE(record);
    auto file = volume->openFile(*record);
    const std::string ours = readAll(*file);
    EXPECT_TRUE(ours == content) << "differs from what was written";
    EXPECT_TRUE(ours == icat(image, *record)) << "differs from icat";
    // Files over 4096 bytes must carry the compressed flag; smaller ones are not checked for it.
    if (content.size() > 4096) {
      EXPECT_TRUE(file->isCompressed());
    }
    // Reads at odd offsets and lengths, across unit boundaries.
    for (int i = 0; i < 20 && !content.empty(); ++i) {
      // Offsets anywhere in the file, lengths 1 to 100000, so reads cross compression unit
      // boundaries.
      const uint64_t offset = rng() % content.size();
      const uint64_t length = 1 + rng() % 100000;
      std::string part(length, '\0');
      // The string is cut to the count actually read. A read reaching past the end is then
      // compared with substr, which clips the same way.
      part.resize(file->read(part.data(), length, offset));
      ASSERT_TRUE(part == content.substr(offset, length)) << offset << "+" << length;
    }
    // The logical lengths of all extents must add up to the file size.
    if (!file->isResident()) {
      uint64_t logical = 0;
      bool packedUnit = false;
      for (const auto& e : file->extents()) {
        logical += e.logicalLength;
        // A unit with a non-zero start (not a hole) and fewer physical than logical bytes was
        // stored compressed.
        packedUnit |= e.start != 0 && e.physicalLength < e.logicalLength;
      }
      EXPECT_EQ(logical, content.size());
      if (name == "text.txt") {
        EXPECT_TRUE(packedUnit) << "text should have been stored in compressed units";
      }
    }
  }
}

// Reads records 39 and 43 of a stored Windows MFT and checks their flags, sizes and extents.
TEST(CompressedSparseMft, WindowsCompressedAndSparseFiles) {
  const std::string path =
      std::string(testsupport::kSourceDir) + "/../shared/testdata/windows-volumes/compressed_sparse.mft";
  if (!std::filesystem::exists(path)) {
    GTEST_SKIP() << "Windows test data not found at " << path;
  }
  // Only the MFT is stored: records and extents can be checked, file contents cannot.
  ntfsparsercore::io::SourceFactory factory;
  std::shared_ptr<ntfsparsercore::io::ISource> mft = factory.openFile(path);
  ASSERT_TRUE(mft);
  auto readers = std::make_shared<ntfsparsercore::attributes::readers::ReadersFactory>(mft, 4096);
  ntfsparsercore::MftReader reader(mft, 0, 1024, readers);
  // The stored MFT holds 256 records.
  EXPECT_EQ(reader.recordCount(), 256u);

  auto compressed = ntfsparsercore::io::NtfsFile::fromRecord(reader, reader.readRecord(39));
  EXPECT_EQ(ntfsparsercore::fileName(reader, reader.readRecord(39))->name, "compressed.txt");
  EXPECT_TRUE(compressed->isCompressed());
  EXPECT_FALSE(compressed->isSparse());
  // One extent covers all 22308 bytes, stored in fewer physical bytes.
  EXPECT_EQ(compressed->size(), 22308u);
  const auto units = compressed->extents();
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units[0].logicalLength, 22308u);
  EXPECT_LT(units[0].physicalLength, units[0].logicalLength);  // stored compressed
  EXPECT_NE(units[0].start, 0u);

  // 1048582 bytes in extents that include at least one hole (start 0) and one stretch of data.
  auto sparse = ntfsparsercore::io::NtfsFile::fromRecord(reader, reader.readRecord(43));
  EXPECT_TRUE(sparse->isSparse());
  EXPECT_FALSE(sparse->isCompressed());
  EXPECT_EQ(sparse->size(), 1048582u);
  uint64_t logical = 0;
  bool hole = false;
  bool data = false;
  for (const auto& e : sparse->extents()) {
    logical += e.logicalLength;
    (e.start == 0 ? hole : data) = true;
  }
  EXPECT_EQ(logical, 1048582u);
  EXPECT_TRUE(hole);
  EXPECT_TRUE(data);
}

}  // namespace
}  // namespace fuse_volume_test
