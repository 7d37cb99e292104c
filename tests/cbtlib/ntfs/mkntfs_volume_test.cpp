// Volumes made by mkntfs in every cluster size from 512 to 65536 bytes and with 1024- and
// 4096-byte MFT records, filled with ntfscp, read back and compared with sleuthkit.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "cbtlib/ntfs/path_lookup.h"
#include "tests/cbtlib/ntfs/ntfs_image.h"
#include "tests/cbtlib/ntfs/volume_checks.h"
#include "tests/support/file_text.h"
#include "tests/support/run_cache.h"
#include "tests/support/temp_dir.h"

// Its own namespace, so the using-directive below stays in this source (the sources of a
// program share translation units).
namespace mkntfs_volume_test {
namespace {

using namespace ntfstest;
using testsupport::TempDir;
using testsupport::writeFile;

constexpr uint64_t kMkntfsImageSize = 64ull << 20;
constexpr int kMkntfsManyFiles = 160;

struct Geometry {
  const char* name;
  uint32_t clusterSize;
  uint32_t sectorSize;  // mkntfs makes 4096-byte MFT records on 4096-byte sectors
  uint64_t recordSize;
};

void PrintTo(const Geometry& c, std::ostream* os) { *os << c.name; }

std::string manyName(int i) {
  return "an-index-entry-with-a-rather-long-name-to-fill-index-blocks-" + std::to_string(i) + ".txt";
}

// One filled image per geometry, made on first use and shared by the tests of that geometry:
// by every test program of the run where there is a run cache (the tests only read it).
struct FilledImage {
  TempDir dir;
  Image image;
  std::shared_ptr<ntfsparsercore::NtfsVolume> volume;
  bool ok = false;
};

// Makes the image of the geometry at `path`, with `scratch` as a file to copy from; false when a
// tool fails.
bool fillImage(const std::string& path, const std::string& scratch, const Geometry& g) {
  if (!makeNtfs(path, kMkntfsImageSize, g.clusterSize, g.sectorSize)) {
    return false;
  }
  const std::pair<const char*, std::string> files[] = {
      {"empty.bin", ""},
      {"tiny.txt", "a small resident file\n"},
      {"Medium File.dat", randomBytes(5000, 1)},
      {"large.bin", randomBytes(300000, 2)},
  };
  for (const auto& [name, content] : files) {
    writeFile(scratch, content);
    if (!ntfsCopy(path, scratch, std::string("/") + name)) {
      return false;
    }
  }
  writeFile(scratch, "many\n");
  for (int i = 0; i < kMkntfsManyFiles; ++i) {
    if (!ntfsCopy(path, scratch, "/" + manyName(i))) {
      return false;
    }
  }
  return std::remove(scratch.c_str()) == 0;
}

std::unique_ptr<FilledImage> makeFilledImage(const Geometry& g) {
  auto f = std::make_unique<FilledImage>();
  const std::string shared = testsupport::runCacheEntry(
      std::string("mkntfs-volume-") + g.name,
      [&](const std::string& folder) { return fillImage(folder + "/volume.img", folder + "/src", g); });
  if (!shared.empty()) {
    f->image.path = shared + "/volume.img";
  } else {
    f->image.path = f->dir.file("volume.img");
    if (!fillImage(f->image.path, f->dir.file("src"), g)) {
      return f;
    }
  }
  f->volume = openVolume(f->image);
  f->ok = f->volume != nullptr;
  return f;
}

class MkntfsVolume : public ::testing::TestWithParam<Geometry> {
 protected:
  static void TearDownTestSuite() { images().clear(); }

  void SetUp() override {
    if (!haveNtfsTools() || !haveSleuthkit()) {
      GTEST_SKIP() << "mkntfs/ntfscp or sleuthkit missing";
    }
    auto& slot = images()[GetParam().name];
    if (!slot) {
      slot = makeFilledImage(GetParam());
    }
    ASSERT_TRUE(slot->ok) << "could not make the image";
    image = slot->image;
    volume = slot->volume;
  }

  static std::map<std::string, std::unique_ptr<FilledImage>>& images() {
    static std::map<std::string, std::unique_ptr<FilledImage>> all;
    return all;
  }

  Image image;
  std::shared_ptr<ntfsparsercore::NtfsVolume> volume;
};

TEST_P(MkntfsVolume, GeometryComesFromTheBootSector) {
  EXPECT_EQ(volume->clusterSize(), GetParam().clusterSize);
  EXPECT_EQ(volume->bytesPerSector(), GetParam().sectorSize);
  EXPECT_EQ(volume->mftReader().recordSize(), GetParam().recordSize);
  EXPECT_LE(volume->size(), kMkntfsImageSize);
}

TEST_P(MkntfsVolume, RootListingEqualsFls) {
  const auto ours = walkEntries(*volume, 5, false);
  EXPECT_EQ(ours, flsEntries(image, 5));
  EXPECT_GE(ours.size(), static_cast<size_t>(kMkntfsManyFiles + 4));
}

TEST_P(MkntfsVolume, FilesExtentsAndLookupsEqualSleuthkit) {
  for (const char* path : {"/empty.bin", "/tiny.txt", "/Medium File.dat", "/large.bin"}) {
    const auto record = ntfsparsercore::lookupRecord(*volume, path);
    ASSERT_TRUE(record) << path;
    expectFileMatchesSleuthkit(*volume, image, *record);
    expectLookupMatchesIfind(*volume, image, path);
  }
  for (int i : {0, kMkntfsManyFiles / 2, kMkntfsManyFiles - 1}) {
    expectLookupMatchesIfind(*volume, image, "/" + manyName(i));
  }
  for (const char* path : {"/MEDIUM FILE.DAT", "/Large.Bin", "/missing.txt", "/$MFT", "/$Bitmap"}) {
    expectLookupMatchesIfind(*volume, image, path);
  }
  for (uint64_t system : {0, 2, 4, 6, 10}) {  // $MFT, $LogFile, $AttrDef, $Bitmap, $UpCase
    expectFileMatchesSleuthkit(*volume, image, system);
  }
}

TEST_P(MkntfsVolume, BitmapEqualsIcat) { expectBitmapMatchesIcat(*volume, image); }

INSTANTIATE_TEST_SUITE_P(
    Geometries, MkntfsVolume,
    ::testing::Values(Geometry{"Cluster512", 512, 512, 1024}, Geometry{"Cluster4096", 4096, 512, 1024},
                      Geometry{"Cluster4096Record4096", 4096, 4096, 4096},
                      Geometry{"Cluster65536", 65536, 512, 1024},
                      Geometry{"Cluster65536Record4096", 65536, 4096, 4096}),
    [](const ::testing::TestParamInfo<Geometry>& p) { return p.param.name; });

}  // namespace
}  // namespace mkntfs_volume_test
