// Placement onto drives whose folders a rename cannot always join: a mergerfs pool whose user
// folder is on one branch only, while the drive's own staging folder lands on the branch with
// more room (a rename between branches answers EXDEV), and a kernel overlay whose user folder is
// in its lower layer (without redirect_dir such a folder cannot be moved: EXDEV). A new file, an
// overwritten one and a folder replaced by a file: each stands whole, or fails with a code that
// says what the file system refused while what stood there stays whole; no hidden name stays.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/files/file_placement.h"
#include "platform/files/windows_error.h"
#include "tests/support/file_text.h"
#include "tests/support/file_tree.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr uint64_t kRoomyBranch = 32ull << 20;
constexpr uint64_t kTightBranch = 16ull << 20;
const std::vector<std::string> kUserFiles = {"a.txt", "in/b.txt"};

enum class Drive { kMergerfsPool, kOverlayLowerFolder };

struct PoolCase {
  const char* name;
  Drive drive;
  int replacedFolder;  // the result of a file replacing the user's folder "docs"
};

void PrintTo(const PoolCase& c, std::ostream* out) { *out << c.name; }

class PooledPlacement : public ::testing::TestWithParam<PoolCase> {
 protected:
  void SetUp() override {
    std::string why;
    branches_.push_back(testsupport::ScratchMount::Tmpfs(dir_.file("roomy"), kRoomyBranch, &why));
    if (!branches_.back()) GTEST_SKIP() << why;
    if (GetParam().drive == Drive::kMergerfsPool) {
      branches_.push_back(testsupport::ScratchMount::Tmpfs(dir_.file("tight"), kTightBranch, &why));
      if (!branches_.back()) GTEST_SKIP() << why;
      fillUserFolder(dir_.file("tight/r"));
      drive_ = testsupport::ScratchMount::Pool({dir_.file("roomy"), dir_.file("tight")}, dir_.file("drive"), &why);
    } else {
      ASSERT_EQ(0, mkdir(dir_.file("roomy/lower").c_str(), 0755));
      fillUserFolder(dir_.file("roomy/lower/r"));
      drive_ = testsupport::ScratchMount::Overlay(dir_.file("roomy"), dir_.file("drive"), &why);
    }
    if (!drive_) GTEST_SKIP() << why;
  }

  void fillUserFolder(const std::string& folder) {
    for (const std::string& sub : {std::string(), std::string("/docs"), std::string("/docs/in")}) {
      ASSERT_EQ(0, mkdir((folder + sub).c_str(), 0755)) << folder + sub;
    }
    ASSERT_TRUE(testsupport::writeFile(folder + "/keep.txt", "old"));
    for (const std::string& name : kUserFiles) ASSERT_TRUE(testsupport::writeFile(folder + "/docs/" + name, name));
  }

  // Places a new temporary file (on another file system) holding `bytes` as `name` of the
  // user's folder; the drive's own folder is the ledger's root.
  int place(const std::string& name, const std::string& bytes, bool replace) {
    const std::string temp = dir_.file("t");
    EXPECT_TRUE(testsupport::writeFile(temp, bytes));
    const int rc = platform::MoveFileBelow(temp, {drive_->path(), "r/" + name}, replace, {ledger_, changed_});
    unlink(temp.c_str());
    return rc;
  }

  testsupport::TempDir dir_;
  std::vector<std::unique_ptr<testsupport::ScratchMount>> branches_;
  std::unique_ptr<testsupport::ScratchMount> drive_;
  platform::PlacementLedger ledger_{dir_.file("hidden-names")};
  platform::FileSystemSync changed_;
};

TEST_P(PooledPlacement, EachFileStandsWholeOrFailsSayingWhatWasRefused) {
  const std::string user = drive_->path() + "/r";
  EXPECT_EQ(platform::kErrorSuccess, place("new.txt", "new", false));
  EXPECT_EQ(platform::kErrorSuccess, place("keep.txt", "overwritten", true));
  EXPECT_EQ(GetParam().replacedFolder, place("docs", "a file now", true));
  EXPECT_EQ("new", testsupport::readFile(user + "/new.txt"));
  EXPECT_EQ("overwritten", testsupport::readFile(user + "/keep.txt"));
  if (GetParam().replacedFolder == platform::kErrorSuccess) {
    EXPECT_EQ("a file now", testsupport::readFile(user + "/docs"));
  } else {
    for (const std::string& name : kUserFiles) EXPECT_EQ(name, testsupport::readFile(user + "/docs/" + name)) << name;
  }
  ledger_.releaseStaging();
  EXPECT_EQ(std::vector<std::string>{}, testsupport::namesBelow(drive_->path(), ".")) << "nothing hidden stays";
  platform::SweepReport report;
  EXPECT_EQ(0, ledger_.sweep(&report));
  EXPECT_EQ(0u, report.waiting) << "a hidden name is still recorded";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PooledPlacement,
    ::testing::Values(PoolCase{"MergerfsPool", Drive::kMergerfsPool, platform::kErrorSuccess},
                      PoolCase{"OverlayLowerFolder", Drive::kOverlayLowerFolder, platform::kErrorDirectoryNotSupported}),
    [](const ::testing::TestParamInfo<PoolCase>& param_info) { return param_info.param.name; });

}  // namespace
