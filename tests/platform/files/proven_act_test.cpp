// Root acting in a folder anyone can write (0777 on ext4, or an exFAT drive): another user swaps a
// tree or a file of theirs under the agent's name in the moment between the agent's check and its
// act. Each route acts only on what it proved, so that entry stays whole with its owner, and the
// route does not say done what it did not do.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files/file_placement.h"
#include "platform/files/folder_tree.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/race_window.h"
#include "platform/files/unique_fd.h"
#include "platform/files/windows_error.h"
#include "tests/support/file_text.h"
#include "tests/support/other_user.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"

namespace proven_act_test {

constexpr char kSomeone[] = "someone";       // where the other user's tree waits in the drive
constexpr char kMovedAway[] = "agents-moved";  // where the swap puts the agent's entry
constexpr char kTheirFile[] = "theirs alone";
constexpr char kRestored[] = "restored";
constexpr mode_t kPrivate = 0700;
const std::vector<std::pair<std::string, std::string>> kTheirFiles = {{"a.txt", "theirs a"}, {"in/b.txt", "theirs b"}};

// Which way root acts on a name it checked.
enum class Route {
  kStagingRelease,  // a staging folder deleted at the end of a run
  kStartSweep,      // a staging folder left by a killed service, deleted by the sweep
  kFileOverFolder,  // the folder a file replaced, deleted once swapped away
  kFolderMade,      // a folder made for a restored file, given its owner
  kStagingMade,     // a staging folder made, marked as the agent's
  kFileIntoFolder,  // a restored file placed in the folder made for it a moment before
  kSweptPlaceholder,  // the placeholder a killed service left at a visible name, removed by the sweep
  kSweptStandIn,      // the agent's file a killed service left at the kept name, removed by the sweep
};

// What the other user puts under the agent's name.
enum class Theirs { kTree, kEmptyFolder, kFile };

// A folder anyone can write, without (ext4 0777) or with the sticky bit (ext4 01777), an exFAT
// drive, or an ntfs-3g drive, which links where it cannot rename without replacing and removes the
// old name after.
enum class Drive { kOpenFolder, kStickyFolder, kExfat, kNtfs };

constexpr int kNever = -1;

struct Case {
  const char* name;
  Route route;
  int moment;  // the how-many-th moment (from 0) between a check and its act that the swap takes
  Theirs theirs;
  Drive drive;
  int displaced = kNever;  // a moment before it where a folder not checked takes the target's name
  bool placed = true;      // a file over a folder: the file still takes the name
};

// Swaps the other user's entry under the name the agent settled on, at the moment chosen, once
// armed, and notes the name; at the moment `displaced`, another folder takes the name first.
class SwapIn : public platform::RaceWindow {
 public:
  SwapIn(std::string someone, std::string other, int moment, int displaced)
      : someone_(std::move(someone)), other_(std::move(other)), moment_(moment), displaced_(displaced) {}

  void reached(int folder, const std::string& name) override {
    if (!armed_) return;
    const int now = seen_++;
    if (now == displaced_) put(folder, name, other_, std::string(kMovedAway) + "-displaced");
    if (now != moment_) return;
    put(folder, name, someone_, kMovedAway);
    swapped_ = name;
  }
  void arm() { armed_ = true; }
  const std::string& swapped() const { return swapped_; }

 private:
  static void put(int folder, const std::string& name, const std::string& from, const std::string& away) {
    ASSERT_EQ(0, renameat(folder, name.c_str(), folder, away.c_str())) << name;
    ASSERT_EQ(0, renameat(AT_FDCWD, from.c_str(), folder, name.c_str())) << name;
  }

  const std::string someone_;
  const std::string other_;
  const int moment_;
  const int displaced_;
  bool armed_ = false;
  int seen_ = 0;
  std::string swapped_;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ProvenAct : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "another user's tree needs root to be made";
    if (GetParam().drive == Drive::kExfat || GetParam().drive == Drive::kNtfs) {
      std::string why;
      mount_ = GetParam().drive == Drive::kExfat ? testsupport::ScratchMount::Exfat(dir_.file("exfat"), 16ull << 20, &why)
                                                 : testsupport::ScratchMount::Ntfs(dir_.file("ntfs"), 16ull << 20, &why);
      if (!mount_) GTEST_SKIP() << why;
      drive_ = mount_->path();
    } else {
      drive_ = dir_.file("drive");
      const mode_t mode = GetParam().drive == Drive::kStickyFolder ? 01777 : 0777;
      ASSERT_EQ(0, mkdir(drive_.c_str(), mode));
      ASSERT_EQ(0, chmod(drive_.c_str(), mode));
    }
    makeTheirTree();
  }

  // The other user's entry: a private folder of theirs, empty or with two files, or a file.
  void makeTheirTree() {
    const std::string top = at(kSomeone);
    if (GetParam().theirs == Theirs::kFile) {
      ASSERT_TRUE(testsupport::writeFile(top, kTheirFile));
      ASSERT_EQ(0, chmod(top.c_str(), kPrivate & ~S_IXUSR));
    } else {
      ASSERT_EQ(0, mkdir(top.c_str(), kPrivate));
    }
    if (GetParam().theirs == Theirs::kTree) {
      ASSERT_EQ(0, mkdir((top + "/in").c_str(), kPrivate));
      for (const auto& file : kTheirFiles) ASSERT_TRUE(testsupport::writeFile(top + "/" + file.first, file.second));
    }
    for (const std::string& path : theirPaths(top)) {
      // A drive that keeps no owners (exFAT, NTFS through ntfs-3g) refuses: every entry there
      // shows the mount's.
      if (chown(path.c_str(), testsupport::kOtherUid, testsupport::kOtherUid) != 0) {
        ASSERT_TRUE(mount_) << path;
      }
    }
  }

  std::vector<std::string> theirPaths(const std::string& top) const {
    std::vector<std::string> paths{top};
    if (GetParam().theirs == Theirs::kTree) {
      paths.push_back(top + "/in");
      for (const auto& file : kTheirFiles) paths.push_back(top + "/" + file.first);
    }
    return paths;
  }

  // The other user's entry stands whole under `name`, with its owner and mode, and holds nothing
  // of the agent's.
  void expectTheirTreeWhole(const std::string& name) const {
    const std::string top = at(name);
    const Theirs theirs = GetParam().theirs;
    if (theirs == Theirs::kFile) {
      EXPECT_EQ(kTheirFile, testsupport::readFile(top));
    } else {
      const std::vector<std::string> names =
          theirs == Theirs::kTree ? std::vector<std::string>{"a.txt", "in"} : std::vector<std::string>();
      EXPECT_EQ(names, testsupport::folderNames(top));
    }
    if (theirs == Theirs::kTree) {
      for (const auto& file : kTheirFiles) {
        EXPECT_EQ(file.second, testsupport::readFile(top + "/" + file.first)) << file.first;
      }
    }
    if (mount_) return;
    for (const std::string& path : theirPaths(top)) {
      struct stat st;
      ASSERT_EQ(0, lstat(path.c_str(), &st)) << path;
      EXPECT_EQ(testsupport::kOtherUid, st.st_uid) << path;
      EXPECT_EQ(testsupport::kOtherUid, st.st_gid) << path;
    }
    struct stat st;
    ASSERT_EQ(0, lstat(top.c_str(), &st));
    EXPECT_EQ(theirs == Theirs::kFile ? kPrivate & ~S_IXUSR : kPrivate, st.st_mode & 07777);
  }

  std::string at(const std::string& relative) const { return drive_ + "/" + relative; }
  platform::UniqueFd openDrive() const {
    return platform::UniqueFd(open(drive_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  std::string ledger() const { return data_.file("hidden-names"); }

  // A staging folder left on the drive by a service killed in a run, with a file in it.
  void leaveStagingFolder() {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto* hidden = new platform::PlacementLedger(ledger());
      int staging = -1;
      const int folder = open(drive_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      const bool made = hidden->stagingFor(folder, {drive_, ""}, &staging) == 0 &&
                        testsupport::writeFile("/proc/self/fd/" + std::to_string(staging) + "/f0", "half a copy");
      _exit(made ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  // A file of the agent's that a service killed in a run left under `name` with its record: its
  // placeholder at a visible name, or its file at the kept name that first held it.
  void leaveAgentsFile(Route route, std::string* name) {
    platform::PlacementLedger left(ledger());
    platform::UniqueFd drive = openDrive();
    ASSERT_TRUE(drive.valid());
    const platform::ContainedPath top{drive_, ""};
    std::string content;
    if (route == Route::kSweptPlaceholder) {
      *name = kRestored;
      ASSERT_EQ(0, platform::NewPlaceholderContent(&content));
      ASSERT_EQ(0, left.reservePlaceholder(drive.get(), top, *name, content));
      ASSERT_TRUE(testsupport::writeFile(at(*name), content));
      return;
    }
    content = "the agent's copy";
    ASSERT_TRUE(testsupport::writeFile(at("copy.tmp"), content));
    struct stat st;
    ASSERT_EQ(0, stat(at("copy.tmp").c_str(), &st));
    ASSERT_EQ(0, left.reserveStandIn(drive.get(), top, "docs", 0, st.st_ino, name, platform::LedgerRecordKind::kStandIn,
                                     content.size()));
    ASSERT_EQ(0, rename(at("copy.tmp").c_str(), at(*name).c_str()));
  }

  testsupport::TempDir dir_;
  testsupport::TempDir data_;
  std::unique_ptr<testsupport::ScratchMount> mount_;  // the exFAT or NTFS drive
  std::string drive_;
};

TEST_P(ProvenAct, AnotherUsersTreeSwappedInStaysWholeAndTheActIsNotSaidDone) {
  const Case& c = GetParam();
  if (c.route == Route::kStartSweep) leaveStagingFolder();
  std::string agents;
  if (c.route == Route::kSweptPlaceholder || c.route == Route::kSweptStandIn) {
    ASSERT_NO_FATAL_FAILURE(leaveAgentsFile(c.route, &agents));
  }
  ASSERT_EQ(0, mkdir(at("other").c_str(), 0755));
  SwapIn swap(at(kSomeone), at("other"), c.moment, c.displaced);
  platform::PlacementLedger hidden(ledger());
  hidden.setRaceWindow(&swap);
  platform::UniqueFd drive = openDrive();
  ASSERT_TRUE(drive.valid());
  const platform::ContainedPath top{drive_, ""};
  int staging = -1;
  switch (c.route) {
    case Route::kStagingRelease:
      ASSERT_EQ(0, hidden.stagingFor(drive.get(), top, &staging));
      ASSERT_TRUE(testsupport::writeFile("/proc/self/fd/" + std::to_string(staging) + "/f0", "a copy"));
      swap.arm();
      hidden.releaseStaging();
      EXPECT_TRUE(hidden.isLive(top, swap.swapped())) << "still recorded: not deleted";
      break;
    case Route::kSweptPlaceholder:
    case Route::kSweptStandIn: {
      swap.arm();
      platform::SweepReport report;
      EXPECT_EQ(ESTALE, hidden.sweep(&report)) << "the sweep says what it could not remove";
      EXPECT_EQ(agents, swap.swapped());
      EXPECT_TRUE(hidden.isLive(top, agents)) << "still recorded: for a sweep that finds what is there then";
      std::vector<std::string> left{kMovedAway, agents, "other"};
      std::sort(left.begin(), left.end());
      EXPECT_EQ(left, testsupport::folderNames(drive_)) << "the staging folder the sweep made went with it";
      break;
    }
    case Route::kStartSweep: {
      swap.arm();
      platform::SweepReport report;
      EXPECT_NE(0, hidden.sweep(&report)) << "the sweep says what it could not delete";
      EXPECT_TRUE(hidden.isLive(top, swap.swapped())) << "still recorded: not deleted";
      break;
    }
    case Route::kFileOverFolder: {
      ASSERT_EQ(0, mkdir(at("docs").c_str(), 0755));
      ASSERT_TRUE(testsupport::writeFile(at("docs/old.txt"), "the user's, to be overwritten"));
      ASSERT_TRUE(testsupport::writeFile(at("restored.tmp"), kRestored));
      platform::FileSystemSync changed;
      platform::PlacementAids aids{hidden, changed, &swap};
      swap.arm();
      const int placed = platform::MoveFileBelow(at("restored.tmp"), {drive_, "docs"}, true, aids);
      if (c.placed) {
        EXPECT_EQ(platform::kErrorSuccess, placed);
        EXPECT_EQ(kRestored, testsupport::readFile(at("docs")));
      } else {
        EXPECT_EQ(platform::kErrorSharingViolation, placed);
      }
      // The agent's hidden names stay recorded while another's entry has them.
      if (swap.swapped() != "docs") {
        EXPECT_TRUE(hidden.isLive(top, swap.swapped()));
      }
      break;
    }
    case Route::kFileIntoFolder: {
      // The restore's temporary, in the agent's data folder.
      const std::string temp = data_.file("restored.tmp");
      ASSERT_TRUE(testsupport::writeFile(temp, kRestored));
      platform::UniqueFd made;
      ASSERT_EQ(0, platform::CreateDirectoryTree({drive_, "new"}, nullptr, nullptr, &made));
      swap.arm();
      swap.reached(drive.get(), "new");
      platform::FileSystemSync changed;
      const platform::PlacementAids aids{hidden, changed, &swap};
      const platform::ContainedPath to{drive_, "new/restored.txt"};
      EXPECT_EQ(platform::kErrorSuccess, platform::MoveFileInto(temp, made.get(), to, false, aids));
      EXPECT_EQ(kRestored, testsupport::readFile(at(kMovedAway) + "/restored.txt")) << "in the folder made";
      break;
    }
    case Route::kFolderMade:
      swap.arm();
      EXPECT_EQ(ESTALE, platform::CreateDirectoryTree({drive_, "new/deeper"}, nullptr, &swap));
      break;
    case Route::kStagingMade:
      swap.arm();
      // Another is made, and the agent writes there alone.
      EXPECT_EQ(0, hidden.stagingFor(drive.get(), top, &staging));
      EXPECT_FALSE(hidden.isLive(top, swap.swapped())) << "not the ledger's";
      break;
  }
  ASSERT_FALSE(swap.swapped().empty()) << "the moment was never reached";
  expectTheirTreeWhole(swap.swapped());
  hidden.setRaceWindow(nullptr);
}

// Each route at each of its moments: right after the check (where the act once looked the name
// up again), and right before the call that removes the name. A file over a folder counts its
// moments before the swap (the target's name, then the agent's file beside it), before its file
// takes the name where the drive cannot swap (exFAT), after the swap, and before the removal;
// where others may rename and nothing is sticky, the folder is only set aside, and its one moment
// is between its check and the rename. On NTFS the file is linked at the name, and its old name
// goes after the staging folder it goes by is made (the fourth moment): another user's file
// swapped in under that old name stays. The sweep removes a file of the agent's a killed service
// left by way of a staging folder it makes first (the first moment): another user's file swapped in
// under its name before the move (the second) comes back there whole.
constexpr Drive kExt4 = Drive::kOpenFolder;
constexpr Drive kSticky = Drive::kStickyFolder;
constexpr Drive kExfat = Drive::kExfat;
const Case kCases[] = {
    {"StagingReleaseAfterCheck", Route::kStagingRelease, 0, Theirs::kTree, kExt4},
    {"StagingReleaseBeforeRemoval", Route::kStagingRelease, 1, Theirs::kTree, kExt4},
    {"StartSweepAfterCheck", Route::kStartSweep, 0, Theirs::kTree, kExt4},
    {"StartSweepBeforeRemoval", Route::kStartSweep, 1, Theirs::kTree, kExt4},
    {"FileOverFolderTheirsAtTheName", Route::kFileOverFolder, 0, Theirs::kTree, kSticky, kNever, false},
    {"FileOverFolderTheirFileBeside", Route::kFileOverFolder, 1, Theirs::kFile, kSticky, kNever, false},
    {"FileOverFolderAfterCheck", Route::kFileOverFolder, 2, Theirs::kTree, kSticky},
    {"FileOverFolderBeforeRemoval", Route::kFileOverFolder, 3, Theirs::kTree, kSticky},
    {"FailedReplaceTheirFileBeside", Route::kFileOverFolder, 2, Theirs::kFile, kSticky, 0, false},
    {"SharedFolderTheirsAtTheNameAfterCheck", Route::kFileOverFolder, 0, Theirs::kTree, kExt4, kNever, false},
    {"SharedFolderTheirFileAtTheNameAfterCheck", Route::kFileOverFolder, 0, Theirs::kFile, kExt4, kNever, false},
    {"FolderMadeWithTheirFiles", Route::kFolderMade, 0, Theirs::kTree, kExt4},
    {"FolderMadeEmptyButTheirs", Route::kFolderMade, 0, Theirs::kEmptyFolder, kExt4},
    {"StagingMadeEmptyButTheirs", Route::kStagingMade, 0, Theirs::kEmptyFolder, kExt4},
    {"FileIntoFolderMade", Route::kFileIntoFolder, 0, Theirs::kTree, kExt4},
    {"FileIntoFolderMadeEmptyButTheirs", Route::kFileIntoFolder, 0, Theirs::kEmptyFolder, kExt4},
    {"ExfatStagingReleaseAfterCheck", Route::kStagingRelease, 0, Theirs::kTree, kExfat},
    {"ExfatStartSweepAfterCheck", Route::kStartSweep, 0, Theirs::kTree, kExfat},
    {"ExfatFileOverFolderTheirFileBeside", Route::kFileOverFolder, 1, Theirs::kFile, kExfat, kNever, false},
    {"ExfatFileOverFolderTheirFileBesideLate", Route::kFileOverFolder, 2, Theirs::kFile, kExfat, kNever, false},
    {"ExfatFileOverFolderAfterCheck", Route::kFileOverFolder, 3, Theirs::kTree, kExfat},
    {"ExfatFileOverFolderBeforeRemoval", Route::kFileOverFolder, 4, Theirs::kTree, kExfat},
    {"ExfatFailedSetAsideTheirFileBeside", Route::kFileOverFolder, 2, Theirs::kFile, kExfat, 0, false},
    {"ExfatFolderMadeWithTheirFiles", Route::kFolderMade, 0, Theirs::kTree, kExfat},
    {"ExfatFileIntoFolderMade", Route::kFileIntoFolder, 0, Theirs::kTree, kExfat},
    {"NtfsLinkedFileTheirFileAtItsOldName", Route::kFileOverFolder, 4, Theirs::kFile, Drive::kNtfs},
    {"SweptPlaceholderTheirFileAtItsName", Route::kSweptPlaceholder, 1, Theirs::kFile, kExt4},
    {"SweptStandInTheirFileAtItsName", Route::kSweptStandIn, 1, Theirs::kFile, kExt4},
    {"ExfatSweptPlaceholderTheirFileAtItsName", Route::kSweptPlaceholder, 1, Theirs::kFile, kExfat},
};
INSTANTIATE_TEST_SUITE_P(Table, ProvenAct, ::testing::ValuesIn(kCases), CaseName);

}  // namespace proven_act_test
