// The ntfs_inspect tool against sleuthkit on an image made by mkntfs and ntfscp.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/cbtlib/ntfs/ntfs_image.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

// Its own namespace, so the using-directive below stays in this source (the sources of a
// program share translation units).
namespace ntfs_inspect_test {
namespace {

using namespace ntfstest;
using testsupport::TempDir;
using testsupport::runProgram;
using testsupport::writeFile;

constexpr uint64_t kOffset = 1 << 20;  // the volume starts 1 MiB into the image

class NtfsInspect : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(testsupport::kNtfsInspect)) {
      GTEST_SKIP() << "ntfs_inspect is not built (" << testsupport::kNtfsInspect << ")";
    }
    if (!haveNtfsTools() || !haveSleuthkit()) {
      GTEST_SKIP() << "mkntfs/ntfscp or sleuthkit missing";
    }
    volume = dir.file("volume.img");
    ASSERT_TRUE(makeNtfs(volume, 32 << 20, 4096, 512));
    content = randomBytes(100000, 7);
    writeFile(dir.file("src"), content);
    ASSERT_TRUE(ntfsCopy(volume, dir.file("src"), "/data.bin"));
    // The same volume behind 1 MiB of something else, as a partition in a disk image.
    std::string raw;
    ASSERT_EQ(runProgram({"cat", volume}, &raw), 0);
    writeFile(dir.file("disk.img"), std::string(kOffset, '\x5a') + raw);
  }

  std::string run(const std::vector<std::string>& args, int* status = nullptr) {
    std::vector<std::string> argv = {testsupport::kNtfsInspect};
    argv.insert(argv.end(), args.begin(), args.end());
    std::string out;
    const int rc = runProgram(argv, &out);
    if (status) *status = rc;
    return out;
  }

  TempDir dir;
  std::string volume;
  std::string content;
};

TEST_F(NtfsInspect, ListsPrintsShowsExtentsAndDumpsTheBitmap) {
  const std::string offset = std::to_string(kOffset);
  const std::string disk = dir.file("disk.img");
  EXPECT_TRUE(run({"--offset", offset, disk, "cat", "/DATA.BIN"}) == content);
  EXPECT_TRUE(run({volume, "cat", "/data.bin"}) == content);
  EXPECT_TRUE(run({"--offset", offset, disk, "bitmap"}) == icat({volume, 0}, 6));
  const std::string listing = run({volume, "ls", "/"});
  EXPECT_NE(listing.find("\t-\tdata.bin\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find("11\td\t$Extend\n"), std::string::npos) << listing;
  const std::string extents = run({volume, "extents", "/data.bin"});
  EXPECT_EQ(extents.rfind("100000\t", 0), 0u) << extents;
  EXPECT_NE(run({volume, "info"}).find("cluster size\t4096"), std::string::npos);
}

TEST_F(NtfsInspect, FailsClearly) {
  int status = 0;
  run({volume, "cat", "/missing"}, &status);
  EXPECT_EQ(status, 1);
  run({volume, "ls", "/data.bin"}, &status);
  EXPECT_EQ(status, 1);
  run({dir.file("src"), "info"}, &status);  // not NTFS
  EXPECT_EQ(status, 1);
  run({volume, "cat"}, &status);
  EXPECT_EQ(status, 2);
  run({"--offset", "-5", volume, "info"}, &status);
  EXPECT_EQ(status, 2);
}

}  // namespace
}  // namespace ntfs_inspect_test
