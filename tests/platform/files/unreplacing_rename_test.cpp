// Renames that never replace, on the file systems a drive folder may sit on: tmpfs (a rename that
// refuses to replace), ntfs-3g (links, no such rename), exFAT under FUSE and fusefat (neither:
// the name is first taken by an empty entry of the agent's). A name taken stays as it was, and
// a folder is renamed whole, or (fusefat, which empties a folder it renames) not at all. The
// mount table tells which FUSE file system serves a folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/mount_info.h"
#include "platform/files/unique_fd.h"
#include "platform/files/unreplacing_rename.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"

namespace unreplacing_rename_test {
namespace {

constexpr uint64_t kMountSize = 16ull << 20;

enum class Fs { kTmpfs, kNtfs3g, kExfat, kFusefat };

struct RenameCase {
  const char* name;
  Fs fs;
  const char* type;   // how the mount table's name for it begins
  bool folder_stays;  // a folder is never renamed there
};

void PrintTo(const RenameCase& c, std::ostream* out) { *out << c.name; }

class UnreplacingRename : public ::testing::TestWithParam<RenameCase> {
 protected:
  void SetUp() override {
    std::string why;
    const std::string at = dir_.file("drive");
    switch (GetParam().fs) {
      case Fs::kTmpfs: mount_ = testsupport::ScratchMount::Tmpfs(at, kMountSize, &why); break;
      case Fs::kNtfs3g: mount_ = testsupport::ScratchMount::Ntfs(at, kMountSize, &why); break;
      case Fs::kExfat: mount_ = testsupport::ScratchMount::Exfat(at, kMountSize, &why); break;
      case Fs::kFusefat: mount_ = testsupport::ScratchMount::Fusefat(at, kMountSize, &why); break;
    }
    if (!mount_) GTEST_SKIP() << why;
    folder_ = platform::UniqueFd(open(mount_->path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(folder_.valid());
  }

  std::string at(const std::string& name) const { return mount_->path() + "/" + name; }
  int rename(const std::string& from, const std::string& to) {
    return platform::RenameWithoutReplacing(folder_.get(), from, folder_.get(), to);
  }

  testsupport::TempDir dir_;
  std::unique_ptr<testsupport::ScratchMount> mount_;
  platform::UniqueFd folder_;
};

TEST_P(UnreplacingRename, NeverReplacesAndMovesAFolderWholeOrNotAtAll) {
  const RenameCase& c = GetParam();
  std::string type;
  ASSERT_EQ(0, platform::MountTypeOf(folder_.get(), &type));
  EXPECT_EQ(0u, type.rfind(c.type, 0)) << type;
  EXPECT_EQ(c.folder_stays, platform::RenameLosesFolders(folder_.get()));

  ASSERT_TRUE(testsupport::writeFile(at("a.txt"), "the agent's"));
  ASSERT_TRUE(testsupport::writeFile(at("users.txt"), "the user's"));
  EXPECT_EQ(EEXIST, rename("a.txt", "users.txt"));
  EXPECT_EQ("the user's", testsupport::readFile(at("users.txt")));
  EXPECT_EQ(0, rename("a.txt", "b.txt"));
  EXPECT_EQ("the agent's", testsupport::readFile(at("b.txt")));

  ASSERT_EQ(0, mkdir(at("docs").c_str(), 0755));
  ASSERT_EQ(0, mkdir(at("docs/in").c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(at("docs/in/c.txt"), "deep"));
  ASSERT_EQ(0, mkdir(at("empty").c_str(), 0755));
  // Not even an empty folder, nor a file, is replaced by a folder.
  EXPECT_EQ(EEXIST, rename("docs", "empty"));
  EXPECT_EQ(EEXIST, rename("docs", "users.txt"));
  EXPECT_EQ(c.folder_stays ? EXDEV : 0, rename("docs", "moved"));
  const std::string whole = c.folder_stays ? "docs" : "moved";
  EXPECT_EQ("deep", testsupport::readFile(at(whole + "/in/c.txt"))) << "the folder is whole";
  const std::vector<std::string> names = {"b.txt", whole, "empty", "users.txt"};
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, testsupport::folderNames(mount_->path())) << "nothing of the agent's is left";
}

INSTANTIATE_TEST_SUITE_P(Table, UnreplacingRename,
                         ::testing::Values(RenameCase{"Tmpfs", Fs::kTmpfs, "tmpfs", false},
                                           RenameCase{"Ntfs3g", Fs::kNtfs3g, "fuse", false},
                                           RenameCase{"Exfat", Fs::kExfat, "fuse", false},
                                           RenameCase{"FusefatFolderStaysWhole", Fs::kFusefat, "fuse.fusefat", true}),
                         [](const ::testing::TestParamInfo<RenameCase>& param_info) { return param_info.param.name; });

// Mount points as the mount table writes them: space, tab, newline and backslash as \ooo.
TEST(MountTable, FieldsAreUnescaped) {
  EXPECT_EQ("/mnt/my drive", platform::UnescapedMountField("/mnt/my\\040drive"));
  EXPECT_EQ("a\tb\nc\\d", platform::UnescapedMountField("a\\011b\\012c\\134d"));
  EXPECT_EQ("plain", platform::UnescapedMountField("plain"));
  EXPECT_EQ("cut\\04", platform::UnescapedMountField("cut\\04"));
}

}  // namespace
}  // namespace unreplacing_rename_test
