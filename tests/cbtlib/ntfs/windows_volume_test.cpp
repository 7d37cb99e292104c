// Volumes written by Windows (shared test data): large multi-level directory indexes, a file
// whose many names need an attribute list, and the volume of a shadow-copy test disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "cbtlib/ntfs/directory_index.h"
#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/path_lookup.h"
#include "tests/cbtlib/ntfs/ntfs_image.h"
#include "tests/cbtlib/ntfs/volume_checks.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/run_cache.h"
#include "tests/support/temp_dir.h"

// Its own namespace, so the using-directive below stays in this source (the sources of a
// program share translation units).
namespace windows_volume_test {
namespace {

using namespace ntfstest;
using testsupport::TempDir;
using testsupport::runProgram;
using testsupport::writeFile;

const std::string kDataDir = std::string(testsupport::kSourceDir) + "/../shared/testdata/windows-volumes";
constexpr uint64_t kIndexVolumeSectors = 65536 / 512;  // ntfs_index starts at byte 65536
constexpr uint64_t kVssVolumeSectors = 67584;          // vss_1_vol's NTFS partition
constexpr uint64_t kVssCluster = 4096;
constexpr uint64_t kVssFirstChangedCluster = 1837;
constexpr uint64_t kVssChangedBytes = 703800;

class WindowsVolumes : public ::testing::Test {
 protected:
  // The images unpacked once: by the first test program of the run where there is a run cache
  // (the tests only read them), else by each program.
  static void SetUpTestSuite() {
    if (!std::filesystem::exists(kDataDir) || !haveSleuthkit()) {
      return;
    }
    folder = testsupport::runCacheEntry("windows-volumes", unpack);
    if (folder.empty()) {
      dir = std::make_unique<TempDir>();
      unpack(dir->path());
      folder = dir->path();
    }
  }
  static void TearDownTestSuite() {
    dir.reset();
    folder.clear();
  }

  // Unpacks the images into `into`; false when one of them could not be.
  static bool unpack(const std::string& into) {
    bool whole = true;
    for (const char* name : {"ntfs_index", "ntfs3_attrlist"}) {
      std::string raw;
      whole = runProgram({"gzip", "-dc", kDataDir + "/" + name + ".raw.gz"}, &raw) == 0 &&
              writeFile(into + "/" + name + ".raw", raw) && whole;
    }
    return runProgram({"tar", "-xSzf", kDataDir + "/vss_1_vol.tar.gz", "-C", into}) == 0 && whole;
  }

  // The image unpacked for the suite; skips the test when it is not there.
  Image image(const std::string& file, uint64_t sectorOffset) {
    Image i;
    const std::string path = folder + "/" + file;
    if (!folder.empty() && std::filesystem::exists(path)) {
      i.path = path;
      i.sectorOffset = sectorOffset;
    }
    return i;
  }

  static std::unique_ptr<TempDir> dir;
  static std::string folder;
};

std::unique_ptr<TempDir> WindowsVolumes::dir;
std::string WindowsVolumes::folder;

#define SKIP_UNLESS_PRESENT(img)                                                           \
  if ((img).path.empty()) {                                                                \
    GTEST_SKIP() << "Windows test volumes or sleuthkit not available (" << kDataDir << ")"; \
  }

// Every listed path resolves as ifind resolves it, and every file reads as icat reads it.
void checkEveryEntry(const ntfsparsercore::NtfsVolume& volume, const Image& image,
                     const std::set<std::pair<uint64_t, std::string>>& entries) {
  for (const auto& [record, path] : entries) {
    expectLookupMatchesIfind(volume, image, "/" + path);
    if (!volume.mftReader().readRecord(record)->directory()) {
      expectFileMatchesSleuthkit(volume, image, record);
    }
  }
}

TEST_F(WindowsVolumes, LargeIndexesMatchSleuthkit) {
  const Image img = image("ntfs_index.raw", kIndexVolumeSectors);
  SKIP_UNLESS_PRESENT(img);
  auto volume = openVolume(img);
  ASSERT_TRUE(volume);
  EXPECT_EQ(volume->clusterSize(), 2048u);
  const auto entries = walkEntries(*volume, 5, true);
  EXPECT_EQ(entries, flsEntries(img, 5, true));
  checkEveryEntry(*volume, img, entries);
  // Names differing only in case resolve the same way ifind resolves them.
  expectLookupMatchesIfind(*volume, img, "/TEST_DIR/aaaaaaaaaaa.TXT");
  expectLookupMatchesIfind(*volume, img, "/system volume information/wpsettings.dat");
  expectBitmapMatchesIcat(*volume, img);
}

TEST_F(WindowsVolumes, AttributeListJoinsTheNamesOfOneFile) {
  const Image img = image("ntfs3_attrlist.raw", 0);
  SKIP_UNLESS_PRESENT(img);
  auto volume = openVolume(img);
  ASSERT_TRUE(volume);
  const auto entries = walkEntries(*volume, 5, true);
  EXPECT_EQ(entries, flsEntries(img, 5, true));
  // The file with many names: its $FILE_NAME attributes live in several records.
  const auto record = ntfsparsercore::lookupRecord(*volume, "/17.txt");
  ASSERT_TRUE(record);
  const auto& reader = volume->mftReader();
  const auto names = reader.attributesOfType(reader.readRecord(*record),
                                             ntfsparsercore::layout::attribute::kTypeFileName);
  const size_t links = std::count_if(entries.begin(), entries.end(),
                                     [&](const auto& e) { return e.first == *record; });
  EXPECT_GE(names.size(), links);
  EXPECT_GT(links, 50u);
  checkEveryEntry(*volume, img, entries);
  expectBitmapMatchesIcat(*volume, img);
}

TEST_F(WindowsVolumes, ShadowCopyTestVolumeMatchesSleuthkit) {
  const Image img = image("vss_1_vol.raw", kVssVolumeSectors);
  SKIP_UNLESS_PRESENT(img);
  auto volume = openVolume(img);
  ASSERT_TRUE(volume);
  const auto entries = walkEntries(*volume, 5, true);
  EXPECT_EQ(entries, flsEntries(img, 5, true));
  checkEveryEntry(*volume, img, entries);
  expectBitmapMatchesIcat(*volume, img);
  // The file the test disk changes between its snapshots: '3' on the live volume.
  bool found = false;
  for (const auto& [record, path] : entries) {
    auto file = volume->openFile(record);
    const auto extents = file->extents();
    if (!extents.empty() && extents.front().start == kVssFirstChangedCluster * kVssCluster) {
      found = true;
      const std::string content = readAll(*file);
      ASSERT_GE(content.size(), kVssChangedBytes);
      EXPECT_EQ(content.substr(0, kVssChangedBytes), std::string(kVssChangedBytes, '3')) << path;
    }
  }
  EXPECT_TRUE(found);
}

#undef SKIP_UNLESS_PRESENT  // the sources of a program share translation units

}  // namespace
}  // namespace windows_volume_test
