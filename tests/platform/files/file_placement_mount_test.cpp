// Placement onto the file systems a drive folder may sit on: an ntfs-3g mount (no unnamed
// files, no rename that refuses to replace, no swap of two names), FAT (no links; through FUSE
// no modes nor owners either: ENOSYS) and exFAT under FUSE (no links either, and inode numbers
// that change when the kernel forgets them), on one
// file system and across two, and a file system too small for the file. fusefat empties a folder
// it renames: there a folder is never replaced, and stays whole. Whatever happens, a name holds what it
// held or the whole new file, and no hidden name stays behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/files/file_placement.h"
#include "platform/files/folder_tree.h"
#include "platform/files/windows_error.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr uint64_t kMountSize = 16ull << 20;
constexpr uint64_t kSmallSize = 1ull << 20;

enum class Fs { kNtfs3g, kFat, kFusefat, kExfat };

struct MountCase {
  const char* name;
  Fs fs;
  bool temp_on_mount;  // the temporary file on the mounted file system too
};

void PrintTo(const MountCase& c, std::ostream* out) { *out << c.name; }

class MountedPlacement : public ::testing::TestWithParam<MountCase> {
 protected:
  void SetUp() override {
    std::string why;
    switch (GetParam().fs) {
      case Fs::kNtfs3g: mount_ = testsupport::ScratchMount::Ntfs(dir_.file("ntfs"), kMountSize, &why); break;
      case Fs::kFat: mount_ = testsupport::ScratchMount::Vfat(dir_.file("fat"), kMountSize, &why); break;
      case Fs::kFusefat: mount_ = testsupport::ScratchMount::Fusefat(dir_.file("fat"), kMountSize, &why); break;
      case Fs::kExfat: mount_ = testsupport::ScratchMount::Exfat(dir_.file("exfat"), kMountSize, &why); break;
    }
    if (!mount_) GTEST_SKIP() << why;
    drive_ = mount_->path() + "/drive";
    ASSERT_EQ(0, mkdir(drive_.c_str(), 0755));
    temps_ = GetParam().temp_on_mount ? mount_->path() + "/temps" : dir_.file("temps");
    ASSERT_EQ(0, mkdir(temps_.c_str(), 0700));
  }

  // Places a new temporary file holding `bytes` as `name` of the drive.
  int place(const std::string& name, const std::string& bytes, bool replace) {
    const std::string temp = temps_ + "/t";
    EXPECT_TRUE(testsupport::writeFile(temp, bytes));
    const int rc = platform::MoveFileBelow(temp, {drive_, name}, replace, {ledger_, changed_});
    unlink(temp.c_str());
    return rc;
  }

  testsupport::TempDir dir_;
  std::unique_ptr<testsupport::ScratchMount> mount_;
  std::string drive_;
  std::string temps_;
  platform::PlacementLedger ledger_{dir_.file("hidden-names")};
  platform::FileSystemSync changed_;
};

TEST_P(MountedPlacement, NewFilesOverwriteAndSkipLeaveWholeFilesOnly) {
  const std::string big(300000, 'b');
  EXPECT_EQ(platform::kErrorSuccess, place("new.txt", "new", false));
  EXPECT_EQ(platform::kErrorSuccess, place("big.bin", big, false));
  // "skip": an existing name is never replaced.
  EXPECT_EQ(platform::kErrorAlreadyExists, place("new.txt", "other", false));
  EXPECT_EQ("new", testsupport::readFile(drive_ + "/new.txt"));
  // "overwrite" of a file, and of a folder with files in it.
  EXPECT_EQ(platform::kErrorSuccess, place("new.txt", "overwritten", true));
  ASSERT_EQ(0, platform::CreateDirectoryTree({drive_, "docs/inner"}));
  ASSERT_TRUE(testsupport::writeFile(drive_ + "/docs/inner/a.txt", "a"));
  const bool folder_stays = GetParam().fs == Fs::kFusefat;
  EXPECT_EQ(folder_stays ? platform::kErrorDirectoryNotSupported : platform::kErrorSuccess,
            place("docs", "a file now", true));

  EXPECT_EQ("overwritten", testsupport::readFile(drive_ + "/new.txt"));
  EXPECT_EQ(big, testsupport::readFile(drive_ + "/big.bin"));
  if (folder_stays) {
    EXPECT_EQ("a", testsupport::readFile(drive_ + "/docs/inner/a.txt")) << "the folder is whole";
  } else {
    EXPECT_EQ("a file now", testsupport::readFile(drive_ + "/docs"));
  }
  // The staging folder of copies across file systems lasts as long as the ledger's run.
  ledger_.releaseStaging();
  EXPECT_EQ((std::vector<std::string>{"big.bin", "docs", "new.txt"}), testsupport::folderNames(drive_)) << "nothing hidden stays";
  EXPECT_EQ(0, changed_.syncAll().error);
  platform::SweepReport report;
  EXPECT_EQ(0, ledger_.sweep(&report));
  EXPECT_EQ((std::vector<std::string>{"big.bin", "docs", "new.txt"}), testsupport::folderNames(drive_));
  EXPECT_TRUE(report.kept.empty());
  EXPECT_EQ(0u, report.waiting) << "a placeholder or a hidden name is still recorded";
}

INSTANTIATE_TEST_SUITE_P(Table, MountedPlacement,
                         ::testing::Values(MountCase{"Ntfs3gOneFileSystem", Fs::kNtfs3g, true},
                                           MountCase{"Ntfs3gAcrossTwo", Fs::kNtfs3g, false},
                                           MountCase{"FatOneFileSystem", Fs::kFat, true}, MountCase{"FatAcrossTwo", Fs::kFat, false},
                                           MountCase{"FusefatOneFileSystem", Fs::kFusefat, true},
                                           MountCase{"FusefatAcrossTwo", Fs::kFusefat, false},
                                           MountCase{"ExfatOneFileSystem", Fs::kExfat, true},
                                           MountCase{"ExfatAcrossTwo", Fs::kExfat, false}),
                         [](const ::testing::TestParamInfo<MountCase>& param_info) { return param_info.param.name; });

// A file too big for the drive never takes the place of the folder it was to replace.
TEST(FilePlacementMount, AFolderStaysWholeWhenItsReplacementDoesNotFit) {
  testsupport::TempDir dir;
  std::string why;
  const auto mount = testsupport::ScratchMount::Tmpfs(dir.file("small"), kSmallSize, &why);
  if (!mount) GTEST_SKIP() << why;
  const std::string drive = mount->path();
  ASSERT_EQ(0, platform::CreateDirectoryTree({drive, "docs/sub"}));
  for (const char* name : {"docs/a.txt", "docs/b.txt", "docs/sub/c.txt"}) {
    ASSERT_TRUE(testsupport::writeFile(drive + "/" + name, name));
  }
  ASSERT_TRUE(testsupport::writeFile(dir.file("temp"), std::string(2 * kSmallSize, 'x')));
  platform::PlacementLedger hidden(dir.file("hidden-names"));
  platform::FileSystemSync changed;
  EXPECT_NE(platform::kErrorSuccess, platform::MoveFileBelow(dir.file("temp"), {drive, "docs"}, true, {hidden, changed}));
  hidden.releaseStaging();
  for (const char* name : {"docs/a.txt", "docs/b.txt", "docs/sub/c.txt"}) {
    EXPECT_EQ(name, testsupport::readFile(drive + "/" + name));
  }
  EXPECT_EQ(std::vector<std::string>{"docs"}, testsupport::folderNames(drive));
}

}  // namespace
