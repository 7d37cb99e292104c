// A restored file that replaces an entry of another user's keeps that user's owner, group and no
// wider mode; in a folder where others may rename and nothing is sticky, what stood at the name
// (even another user's folder, renamed there by a third user) is kept under its visible kept name,
// never deleted; and a folder the run made there and another user swapped since gets nothing.
// The third user is real: uid 65534 renames through setpriv.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/checked_folders.h"
#include "platform/files/file_placement.h"
#include "platform/files/folder_tree.h"
#include "platform/files/restore_ledger/kept_entry.h"
#include "platform/files/windows_error.h"
#include "tests/support/entry_access.h"
#include "tests/support/file_text.h"
#include "tests/support/other_user.h"
#include "tests/support/process.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"

namespace replaced_entry_test {

constexpr uid_t kOwner = 2002;   // the user whose entry the restore replaces
constexpr gid_t kGroup = 3000;   // a group they share a folder with
constexpr char kTarget[] = "a.txt";
constexpr char kRestored[] = "the backup's bytes";
constexpr char kTheirs[] = "the user's own bytes";
const std::vector<std::string> kVictimFiles = {"one", "two", "three"};

// What stands at the target's name before the restore places its file there.
enum class AtTheName {
  kFile,              // a file of kOwner's
  kFolder,            // a folder of kOwner's
  kRenamedInFolder,   // kOwner's private folder with three files, renamed there by uid 65534
};

struct Case {
  const char* name;
  mode_t folder_mode;  // the folder the target is in, root's, of group kGroup
  AtTheName at_the_name;
  mode_t entry_mode;   // the replaced entry's
  bool kept;           // what stood there is kept under its kept name rather than replaced
  mode_t placed_mode;  // the restored file's
  bool pool = false;   // the folder is in a mergerfs pool that other users may use
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ReplacedEntry : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "entries of other users need root to be made";
    if (!others_.unavailable().empty()) GTEST_SKIP() << others_.unavailable();
    drive_ = others_.path() + "/drive";
    if (GetParam().pool) {
      const std::string branch = others_.path() + "/branch";
      ASSERT_EQ(0, mkdir(branch.c_str(), 0755));
      std::string why;
      pool_ = testsupport::ScratchMount::Pool({branch}, others_.path() + "/pool", &why, true);
      if (!pool_) GTEST_SKIP() << why;
      drive_ = pool_->path() + "/drive";
    }
    ASSERT_EQ(0, mkdir(drive_.c_str(), 0700));
    ASSERT_EQ(0, chown(drive_.c_str(), 0, kGroup));
    ASSERT_EQ(0, chmod(drive_.c_str(), GetParam().folder_mode));
  }

  std::string at(const std::string& relative) const { return drive_ + "/" + relative; }

  // Makes `path` a file or folder of kOwner's.
  static void MakeTheirs(const std::string& path, bool folder, mode_t mode, gid_t gid) {
    if (folder) {
      ASSERT_EQ(0, mkdir(path.c_str(), mode));
    } else {
      ASSERT_TRUE(testsupport::writeFile(path, kTheirs));
    }
    ASSERT_EQ(0, chown(path.c_str(), kOwner, gid));
    ASSERT_EQ(0, chmod(path.c_str(), mode));
  }

  // Renames `from` to `to` in the drive as uid 65534, who could never delete either.
  void RenameAsAnotherUser(const std::string& from, const std::string& to) {
    std::string said;
    const testsupport::RunOptions options{"", &said, true};
    ASSERT_EQ(0, testsupport::runProgram(others_.command(testsupport::findProgram("mv"), {"-T", at(from), at(to)}),
                                         options))
        << said;
  }

  // The restore's temporary, complete, in the agent's own folder.
  std::string temporary() const {
    const std::string temp = data_.file("restored.tmp");
    EXPECT_TRUE(testsupport::writeFile(temp, kRestored));
    return temp;
  }

  int place(const std::string& temp, const std::string& relative, std::string* kept) {
    platform::PlacementLedger hidden(data_.file("hidden-names"));
    platform::FileSystemSync changed;
    return platform::MoveFileBelow(temp, {drive_, relative}, true, {hidden, changed, nullptr, kept});
  }

  testsupport::OtherUserFolder others_;
  testsupport::TempDir data_;
  std::unique_ptr<testsupport::ScratchMount> pool_;
  std::string drive_;
};

TEST_P(ReplacedEntry, KeepsTheReplacedOwnerAndModeAndDeletesNothingWhereOthersRename) {
  const Case& c = GetParam();
  const std::string temp = temporary();
  switch (c.at_the_name) {
    case AtTheName::kFile:
      MakeTheirs(at(kTarget), false, c.entry_mode, kGroup);
      break;
    case AtTheName::kFolder:
      MakeTheirs(at(kTarget), true, c.entry_mode, kGroup);
      break;
    case AtTheName::kRenamedInFolder:
      MakeTheirs(at("victim"), true, c.entry_mode, kOwner);
      for (const std::string& file : kVictimFiles) MakeTheirs(at("victim/" + file), false, 0600, kOwner);
      RenameAsAnotherUser("victim", kTarget);
      break;
  }
  std::string kept;
  ASSERT_EQ(platform::kErrorSuccess, place(temp, kTarget, &kept));
  EXPECT_EQ(kRestored, testsupport::readFile(at(kTarget)));
  const gid_t gid = c.at_the_name == AtTheName::kRenamedInFolder ? kOwner : kGroup;
  testsupport::expectAccess(at(kTarget), kOwner, gid, c.placed_mode);
  const std::string kept_name = platform::KeptFolderName(kTarget, 1);
  if (!c.kept) {
    EXPECT_EQ("", kept);
    EXPECT_EQ(std::vector<std::string>{kTarget}, testsupport::folderNames(drive_));
    return;
  }
  EXPECT_EQ(kept_name, kept) << "said";
  EXPECT_EQ((std::vector<std::string>{kTarget, kept_name}), testsupport::folderNames(drive_));
  testsupport::expectAccess(at(kept_name), kOwner, gid, c.entry_mode);
  if (c.at_the_name == AtTheName::kFile) {
    EXPECT_EQ(kTheirs, testsupport::readFile(at(kept_name)));
  }
  if (c.at_the_name != AtTheName::kRenamedInFolder) return;
  for (const std::string& file : kVictimFiles) {
    EXPECT_EQ(kTheirs, testsupport::readFile(at(kept_name + "/" + file))) << file;
    testsupport::expectAccess(at(kept_name + "/" + file), kOwner, kOwner, 0600);
  }
}

const Case kCases[] = {
    {"PrivateFileInStickyFolder", 01777, AtTheName::kFile, 0600, false, 0600},
    {"GroupFileInStickyGroupFolder", 03775, AtTheName::kFile, 0660, false, 0660},
    {"FileInFolderOnlyItsOwnerWrites", 0755, AtTheName::kFile, 0640, false, 0640},
    {"FolderInFolderOnlyItsOwnerWrites", 0755, AtTheName::kFolder, 0750, false, 0640},
    {"PrivateFileInGroupShare", 02775, AtTheName::kFile, 0600, true, 0600},
    {"FolderInGroupShare", 02775, AtTheName::kFolder, 0770, true, 0660},
    {"FolderRenamedInWhereAnyoneWrites", 0777, AtTheName::kRenamedInFolder, 0700, true, 0600},
    {"PoolFolderRenamedInWhereAnyoneWrites", 0777, AtTheName::kRenamedInFolder, 0700, true, 0600, true},
    {"PoolPrivateFileInStickyFolder", 01777, AtTheName::kFile, 0600, false, 0600, true},
};
INSTANTIATE_TEST_SUITE_P(Table, ReplacedEntry, ::testing::ValuesIn(kCases), CaseName);

// A folder the run made, where anyone may rename or in a folder of uid 65534's own, swapped by uid
// 65534 for another user's folder before the run places a file in it: the run writes into the
// folder it made or nowhere.
struct SwapCase {
  const char* name;
  mode_t folder_mode;
  bool swapped;
  int made_again;  // what making the file's folder anew answers
  uid_t folder_owner = 0;
};

std::string SwapCaseName(const ::testing::TestParamInfo<SwapCase>& info) { return info.param.name; }
void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

class MadeFolderSwapped : public ::testing::TestWithParam<SwapCase> {};

TEST_P(MadeFolderSwapped, GetsTheFileOnlyWhereItIsTheFolderMade) {
  const SwapCase& c = GetParam();
  if (geteuid() != 0) GTEST_SKIP() << "entries of other users need root to be made";
  testsupport::OtherUserFolder others;
  if (!others.unavailable().empty()) GTEST_SKIP() << others.unavailable();
  testsupport::TempDir data;
  const std::string drive = others.path() + "/drive";
  ASSERT_EQ(0, mkdir(drive.c_str(), 0700));
  ASSERT_EQ(0, chown(drive.c_str(), c.folder_owner, c.folder_owner));
  ASSERT_EQ(0, chmod(drive.c_str(), c.folder_mode));
  const std::string victim = drive + "/victim";
  ASSERT_EQ(0, mkdir(victim.c_str(), 0700));
  ASSERT_EQ(0, chown(victim.c_str(), kOwner, kOwner));
  platform::CheckedFolders checked;
  ASSERT_EQ(0, platform::CreateDirectoryTree({drive, "d"}, nullptr, nullptr, nullptr, &checked));
  if (c.swapped) {
    for (const auto& move : {std::make_pair("d", "moved"), std::make_pair("victim", "d")}) {
      ASSERT_EQ(0, testsupport::runProgram(others.command(testsupport::findProgram("mv"),
                                                          {"-T", drive + "/" + move.first, drive + "/" + move.second})));
    }
  }
  platform::UniqueFd folder;
  ASSERT_EQ(c.made_again, platform::CreateDirectoryTree({drive, "d"}, nullptr, nullptr, &folder, &checked));
  if (c.made_again != EEXIST) {
    EXPECT_FALSE(folder.valid());
  } else {
    const std::string temp = data.file("x.tmp");
    ASSERT_TRUE(testsupport::writeFile(temp, kRestored));
    platform::PlacementLedger hidden(data.file("hidden-names"));
    platform::FileSystemSync changed;
    ASSERT_EQ(platform::kErrorSuccess,
              platform::MoveFileInto(temp, folder.get(), {drive, "d/x.txt"}, false, {hidden, changed}));
  }
  const std::string victims = c.swapped ? drive + "/d" : victim;
  EXPECT_EQ(std::vector<std::string>{}, testsupport::folderNames(victims)) << "nothing of root's in theirs";
  testsupport::expectAccess(victims, kOwner, kOwner, 0700);
  if (!c.swapped) {
    EXPECT_EQ(kRestored, testsupport::readFile(drive + "/d/x.txt"));
  }
}

const SwapCase kSwapCases[] = {
    {"NotSwapped", 0777, false, EEXIST},
    {"SwappedWhereAnyoneWrites", 0777, true, ESTALE},
    {"SwappedByTheFoldersOwner", 0755, true, ESTALE, testsupport::kOtherUid},
    {"SwappedByTheOwnerOfAStickyFolder", 01777, true, ESTALE, testsupport::kOtherUid},
};
INSTANTIATE_TEST_SUITE_P(Table, MadeFolderSwapped, ::testing::ValuesIn(kSwapCases), SwapCaseName);

}  // namespace replaced_entry_test
