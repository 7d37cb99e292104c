// Who may rename in a folder is its owner, sticky or not, and whoever may write it where it is not
// sticky. In each kind of folder a real second user (uid 65534, through setpriv) who may rename
// there swaps another user's private folder onto the restored file's name in the moment after the
// agent's check: that folder stays whole, never deleted nor written into. Without the swap, an
// entry that user could delete (their own) is replaced, and anything else is kept under its
// visible kept name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/file_placement.h"
#include "platform/files/race_window.h"
#include "platform/files/restore_ledger/kept_entry.h"
#include "platform/files/windows_error.h"
#include "tests/support/entry_access.h"
#include "tests/support/file_text.h"
#include "tests/support/other_user.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace folder_renamers_test {

constexpr uid_t kRenamer = testsupport::kOtherUid;  // the user who may rename in the folder
constexpr uid_t kVictim = 2002;                      // a user whose entries they could never delete
constexpr char kTarget[] = "a.txt";
constexpr char kRestored[] = "the backup's bytes";
constexpr char kTheirs[] = "their own bytes";
const std::vector<std::string> kVictimFiles = {"one", "two", "three"};

// What stands at the target's name when the agent checks it.
enum class AtTheName {
  kRenamersFile,
  kRenamersFolder,
  kVictimsFile,
  kVictimsFolder,          // the victim's private folder with its three files
  kRenamersFolderHolding,  // a folder of the renamer's that holds the victim's private folder
};

struct Case {
  const char* name;
  uid_t folder_owner;
  gid_t folder_group;
  mode_t folder_mode;
  AtTheName at_the_name;
  bool swap;    // the renamer swaps the victim's folder onto the name after the check
  bool placed;  // the restored file takes the name
  bool kept;    // what stood at the name is kept under its kept name
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Runs `script` once, as the renamer, the first time the agent has settled an entry of the drive.
class RenamerMoves : public platform::RaceWindow {
 public:
  RenamerMoves(const testsupport::OtherUserFolder& others, std::string script)
      : others_(others), script_(std::move(script)) {}
  void reached(int, const std::string&) override {
    if (ran_) return;
    ran_ = true;
    testsupport::runProgram(others_.command(testsupport::findProgram("sh"), {"-c", script_}));
  }
  bool ran() const { return ran_; }

 private:
  const testsupport::OtherUserFolder& others_;
  const std::string script_;
  bool ran_ = false;
};

class FolderRenamers : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "entries of other users need root to be made";
    if (!others_.unavailable().empty()) GTEST_SKIP() << others_.unavailable();
    drive_ = others_.path() + "/drive";
    const Case& c = GetParam();
    ASSERT_EQ(0, mkdir(drive_.c_str(), 0700));
    ASSERT_EQ(0, chown(drive_.c_str(), c.folder_owner, c.folder_group));
    ASSERT_EQ(0, chmod(drive_.c_str(), c.folder_mode));
  }

  std::string at(const std::string& relative) const { return drive_ + "/" + relative; }

  static void Make(const std::string& path, bool folder, uid_t uid, mode_t mode) {
    if (folder) {
      ASSERT_EQ(0, mkdir(path.c_str(), mode));
    } else {
      ASSERT_TRUE(testsupport::writeFile(path, kTheirs));
    }
    ASSERT_EQ(0, chown(path.c_str(), uid, uid));
    ASSERT_EQ(0, chmod(path.c_str(), mode));
  }

  // The victim's private folder with its three private files, at `relative`.
  void MakeVictimsFolder(const std::string& relative) {
    Make(at(relative), true, kVictim, 0700);
    for (const std::string& file : kVictimFiles) Make(at(relative + "/" + file), false, kVictim, 0600);
  }

  void MakeAtTheName(AtTheName what) {
    switch (what) {
      case AtTheName::kRenamersFile:
        return Make(at(kTarget), false, kRenamer, 0644);
      case AtTheName::kRenamersFolder:
        return Make(at(kTarget), true, kRenamer, 0755);
      case AtTheName::kVictimsFile:
        return Make(at(kTarget), false, kVictim, 0600);
      case AtTheName::kVictimsFolder:
        return MakeVictimsFolder(kTarget);
      case AtTheName::kRenamersFolderHolding:
        Make(at(kTarget), true, kRenamer, 0755);
        return MakeVictimsFolder(std::string(kTarget) + "/victim");
    }
  }

  // Where the victim's folder stands whole, with its owner, mode and files: "" when nowhere.
  std::string VictimsFolderWhole() const {
    std::vector<std::string> places;
    for (const std::string& name : testsupport::folderNames(drive_)) {
      places.push_back(at(name));
      places.push_back(at(name + "/victim"));
    }
    for (const std::string& place : places) {
      struct stat st;
      if (lstat(place.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != kVictim) continue;
      if (testsupport::folderNames(place) != std::vector<std::string>{"one", "three", "two"}) return "";
      for (const std::string& file : kVictimFiles) {
        if (testsupport::readFile(place + "/" + file) != kTheirs) return "";
      }
      return place;
    }
    return "";
  }

  testsupport::OtherUserFolder others_;
  testsupport::TempDir data_;
  std::string drive_;
};

TEST_P(FolderRenamers, RootDoesForNoUserWhatThatUserCouldNotDo) {
  const Case& c = GetParam();
  MakeAtTheName(c.at_the_name);
  if (c.swap) MakeVictimsFolder("victim");
  struct stat before;
  ASSERT_EQ(0, lstat(at(kTarget).c_str(), &before));
  const std::string temp = data_.file("restored.tmp");
  ASSERT_TRUE(testsupport::writeFile(temp, kRestored));
  RenamerMoves swap(others_, "mv -T '" + at(kTarget) + "' '" + at("mine") + "' && mv -T '" + at("victim") + "' '" +
                                 at(kTarget) + "'");
  platform::PlacementLedger hidden(data_.file("hidden-names"));
  platform::FileSystemSync changed;
  std::string kept;
  const int placed = platform::MoveFileBelow(temp, {drive_, kTarget}, true,
                                             {hidden, changed, c.swap ? &swap : nullptr, &kept});
  EXPECT_EQ(c.swap, swap.ran()) << "the moment after the check";
  if (c.swap || c.at_the_name == AtTheName::kVictimsFolder || c.at_the_name == AtTheName::kRenamersFolderHolding) {
    EXPECT_NE("", VictimsFolderWhole()) << "the victim's folder, anywhere in the drive";
  }
  if (!c.placed) {
    EXPECT_NE(platform::kErrorSuccess, placed);
    EXPECT_NE(kRestored, testsupport::readFile(at(kTarget)));
    return;
  }
  ASSERT_EQ(platform::kErrorSuccess, placed);
  EXPECT_EQ(kRestored, testsupport::readFile(at(kTarget)));
  const std::string kept_name = platform::KeptFolderName(kTarget, 1);
  EXPECT_EQ(c.kept ? kept_name : "", kept);
  EXPECT_EQ(c.kept, testsupport::folderNames(drive_).size() == 2) << "the kept entry beside the file";
  if (c.kept) testsupport::expectAccess(at(kept_name), before.st_uid, before.st_gid, before.st_mode & 07777);
  if (!S_ISDIR(before.st_mode)) {
    testsupport::expectAccess(at(kTarget), before.st_uid, before.st_gid, before.st_mode & 07777);
  }
}

constexpr uid_t kRoot = 0;
const Case kCases[] = {
    {"RootsStickyFolderOverwrites", kRoot, kRoot, 01777, AtTheName::kVictimsFile, false, true, false},
    {"UsersStickyFolderReplacesTheirOwnFile", kRenamer, kRenamer, 01777, AtTheName::kRenamersFile, false, true, false},
    {"UsersStickyFolderKeepsAnothersFile", kRenamer, kRenamer, 01777, AtTheName::kVictimsFile, false, true, true},
    {"UsersStickyFolderSwappedAfterCheck", kRenamer, kRenamer, 01777, AtTheName::kRenamersFile, true, false, false},
    {"UsersFolderReplacesTheirOwnFolder", kRenamer, kRenamer, 0755, AtTheName::kRenamersFolder, false, true, false},
    {"UsersFolderKeepsAnothersFolder", kRenamer, kRenamer, 0755, AtTheName::kVictimsFolder, false, true, true},
    {"UsersFolderKeepsTheirsHoldingAnothers", kRenamer, kRenamer, 0755, AtTheName::kRenamersFolderHolding, false,
     true, true},
    {"UsersFolderSwappedForTheirFolder", kRenamer, kRenamer, 0755, AtTheName::kRenamersFolder, true, false, false},
    {"UsersFolderSwappedForTheirFile", kRenamer, kRenamer, 0755, AtTheName::kRenamersFile, true, false, false},
    {"OpenFolderSwappedAfterCheck", kRoot, kRoot, 0777, AtTheName::kRenamersFile, true, false, false},
    {"GroupFolderSwappedAfterCheck", kRoot, kRenamer, 0770, AtTheName::kRenamersFile, true, false, false},
    {"GroupShareSwappedAfterCheck", kRoot, kRenamer, 02775, AtTheName::kRenamersFile, true, false, false},
};
INSTANTIATE_TEST_SUITE_P(Table, FolderRenamers, ::testing::ValuesIn(kCases), CaseName);

}  // namespace folder_renamers_test
