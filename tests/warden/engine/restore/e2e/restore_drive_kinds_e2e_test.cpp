// File restores by the real warden program onto drives of the kinds users have beside the plain
// ones: FAT through FUSE (fusefat: no modes, no owners, no links, no unnamed files, and a folder
// it renames loses what it holds, so no folder is renamed there), an overlay
// whose user folder lies in its lower layer (without redirect_dir such a folder cannot be moved)
// and a mergerfs pool whose user folder is on one branch only (a rename between branches answers
// EXDEV). Each is a drive of its own, D:. The user's folder holds a file that is overwritten and a
// folder that a file replaces; the restore also brings a new file and a new folder. Each entry
// is restored whole, or fails with words that say why, leaving what stood there whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"

namespace restore_e2e {
namespace {

constexpr uint64_t kKindsTaskId = 140;
constexpr uint64_t kFatSize = 64ull << 20;
// The pool's first branch has the more room, so that a new entry at the drive's top goes there.
constexpr uint64_t kRoomyBranch = 64ull << 20;
constexpr uint64_t kTightBranch = 32ull << 20;
constexpr uint64_t kLayersSize = 64ull << 20;
constexpr char kReplacing[] = "a file where a folder was";
// The served tree, ids in the server's order (names in byte order, each folder before its files).
constexpr uint64_t kDocsId = 1;
const std::vector<uint64_t> kServedIds = {1, 2, 3, 4, 5};
const std::vector<std::string> kUserFiles = {"a.txt", "in/b.txt"};

enum class DriveKind { kFusefat, kOverlayLowerFolder, kMergerfsPool };

struct DriveCase {
  const char* name;
  DriveKind kind;
  // The folder that the file "docs" replaces cannot be moved on this drive: that entry fails
  // with words that say so, and the folder stays whole.
  bool folderStays;
};

void PrintTo(const DriveCase& c, std::ostream* out) { *out << c.name; }

class RestoreDriveKinds : public RestoreE2E, public ::testing::WithParamInterface<DriveCase> {
 protected:
  // The drive D: of the case at drive(), with the user's folder "r" (its "keep.txt" and its
  // folder "docs"); "" when made, else why it cannot be here.
  std::string makeDrive() {
    std::string why;
    switch (GetParam().kind) {
      case DriveKind::kFusefat:
        drive_mount_ = testsupport::ScratchMount::Fusefat(drive(), kFatSize, &why);
        if (drive_mount_) fillUserFolder(drive() + "/r");
        break;
      case DriveKind::kOverlayLowerFolder:
        // The layers on a tmpfs of their own: the test's folder may itself be on an overlay.
        branches_.push_back(testsupport::ScratchMount::Tmpfs(layers_.file("layers"), kLayersSize, &why));
        if (!branches_.back()) return why;
        EXPECT_EQ(0, ::mkdir(layers_.file("layers/lower").c_str(), 0755));
        fillUserFolder(layers_.file("layers/lower/r"));
        drive_mount_ = testsupport::ScratchMount::Overlay(layers_.file("layers"), drive(), &why);
        break;
      case DriveKind::kMergerfsPool:
        branches_.push_back(testsupport::ScratchMount::Tmpfs(layers_.file("roomy"), kRoomyBranch, &why));
        if (!branches_.back()) return why;
        branches_.push_back(testsupport::ScratchMount::Tmpfs(layers_.file("tight"), kTightBranch, &why));
        if (!branches_.back()) return why;
        fillUserFolder(layers_.file("tight/r"));
        drive_mount_ = testsupport::ScratchMount::Pool({layers_.file("roomy"), layers_.file("tight")}, drive(), &why);
        break;
    }
    if (!drive_mount_) return why;
    // D: is the drive itself, as a user's pool or stick is: its own top is where the agent
    // keeps what it stages.
    EXPECT_TRUE(testsupport::writeFile(dir_.file("machine.json"), R"({"disks": [], "drives": {"C": ")" +
                                                                      drive_.path() + R"(", "D": ")" + drive() + R"("}})"));
    return "";
  }

  std::string drive() const { return layers_.file("d"); }

  void fillUserFolder(const std::string& folder) {
    for (const std::string& sub : {std::string(), std::string("/docs"), std::string("/docs/in")}) {
      ASSERT_EQ(0, ::mkdir((folder + sub).c_str(), 0755)) << folder + sub;
    }
    ASSERT_TRUE(testsupport::writeFile(folder + "/keep.txt", "the old keep"));
    for (const std::string& name : kUserFiles) ASSERT_TRUE(testsupport::writeFile(folder + "/docs/" + name, name));
  }

  testsupport::TempDir layers_;
  // Declared after the folders they are in, so that they go first.
  std::vector<std::unique_ptr<testsupport::ScratchMount>> branches_;
  std::unique_ptr<testsupport::ScratchMount> drive_mount_;
};

TEST_P(RestoreDriveKinds, EachEntryIsRestoredWholeOrFailsSayingWhy) {
  const std::string why = makeDrive();
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_FALSE(HasFailure());
  serve("docs", kReplacing);
  serve("keep.txt", "the new keep");
  serve("new.txt", "new");
  serve("sub/deep.bin", randomBytes(3u << 20, 11));
  startWith(script({restoreTask(kKindsTaskId, "D:\\r", "overwrite")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  const std::string user = drive() + "/r";
  const std::string log = dataLog();

  std::map<uint64_t, std::vector<uint64_t>> expected;
  for (uint64_t id : kServedIds) expected[id] = {GetParam().folderStays && id == kDocsId ? 1u : 0u};
  EXPECT_EQ(expected, reportedIds()) << log;
  if (GetParam().folderStays) {
    EXPECT_EQ("error", completion(kKindsTaskId));
    for (const std::string& name : kUserFiles) EXPECT_EQ(name, testsupport::readFile(user + "/docs/" + name)) << name;
    EXPECT_NE(std::string::npos, log.find("its file system cannot move")) << log;
    EXPECT_EQ("the new keep", testsupport::readFile(user + "/keep.txt"));
    EXPECT_EQ("new", testsupport::readFile(user + "/new.txt"));
    EXPECT_EQ(digests(served_.file("sub")), digests(user + "/sub"));
  } else {
    EXPECT_EQ("complete", completion(kKindsTaskId)) << log;
    EXPECT_EQ(digests(served_.path()), digests(user));
  }
  EXPECT_EQ(std::string::npos, log.find("failed, 29")) << "nothing failed to write";
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive()));
  EXPECT_TRUE(tempFiles().empty());
  finish();
}

const DriveCase kDriveCases[] = {
    {"Fusefat", DriveKind::kFusefat, true},
    {"OverlayLowerFolder", DriveKind::kOverlayLowerFolder, true},
    {"MergerfsPool", DriveKind::kMergerfsPool, false},
};
INSTANTIATE_TEST_SUITE_P(Table, RestoreDriveKinds, ::testing::ValuesIn(kDriveCases),
                         [](const ::testing::TestParamInfo<DriveCase>& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace restore_e2e
