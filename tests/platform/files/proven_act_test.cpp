// Root acting in a folder anyone can write (0777 on ext4, or an exFAT drive): another user swaps a
// tree of theirs under the agent's name in the moment between the agent's check and its act. Each
// route acts only on what it proved, so that tree stays whole with its owner, and the route does
// not say done what it did not do.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files/file_placement.h"
#include "platform/files/folder_tree.h"
#include "platform/files/hidden/hidden_names.h"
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
constexpr mode_t kPrivate = 0700;
const std::vector<std::pair<std::string, std::string>> kTheirFiles = {{"a.txt", "theirs a"}, {"in/b.txt", "theirs b"}};

// Which way root acts on a name it checked.
enum class Route {
  kStagingRelease,  // a staging folder deleted at the end of a run
  kStartSweep,      // a staging folder left by a killed service, deleted by the sweep
  kFileOverFolder,  // the folder a file replaced, deleted once swapped away
  kFolderMade,      // a folder made for a restored file, given its owner
  kStagingMade,     // a staging folder made, marked as the agent's
};

enum class Drive { kOpenFolder, kExfat };

struct Case {
  const char* name;
  Route route;
  int moment;       // the how-many-th moment (from 0) between a check and its act that the swap takes
  bool empty_tree;  // the other user's folder holds nothing
  Drive drive;
};

// Swaps the other user's tree under the name the agent settled on, at the moment chosen, once
// armed; notes the name.
class SwapIn : public platform::RaceWindow {
 public:
  SwapIn(std::string someone, int moment) : someone_(std::move(someone)), moment_(moment) {}

  void reached(int folder, const std::string& name) override {
    if (!armed_ || seen_++ != moment_) return;
    ASSERT_EQ(0, renameat(folder, name.c_str(), folder, kMovedAway)) << name;
    ASSERT_EQ(0, renameat(AT_FDCWD, someone_.c_str(), folder, name.c_str())) << name;
    swapped_ = name;
  }
  void arm() { armed_ = true; }
  const std::string& swapped() const { return swapped_; }

 private:
  const std::string someone_;
  const int moment_;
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
    if (GetParam().drive == Drive::kExfat) {
      std::string why;
      exfat_ = testsupport::ScratchMount::Exfat(dir_.file("exfat"), 16ull << 20, &why);
      if (!exfat_) GTEST_SKIP() << why;
      drive_ = exfat_->path();
    } else {
      drive_ = dir_.file("drive");
      ASSERT_EQ(0, mkdir(drive_.c_str(), 0777));
      ASSERT_EQ(0, chmod(drive_.c_str(), 0777));
    }
    makeTheirTree();
  }

  // The other user's tree: a private folder of theirs, empty or with two files.
  void makeTheirTree() {
    const std::string top = at(kSomeone);
    ASSERT_EQ(0, mkdir(top.c_str(), kPrivate));
    if (!GetParam().empty_tree) {
      ASSERT_EQ(0, mkdir((top + "/in").c_str(), kPrivate));
      for (const auto& file : kTheirFiles) ASSERT_TRUE(testsupport::writeFile(top + "/" + file.first, file.second));
    }
    for (const std::string& path : theirPaths(top)) {
      // A drive that keeps no owners (exFAT) refuses: every entry there shows the mount's.
      if (chown(path.c_str(), testsupport::kOtherUid, testsupport::kOtherUid) != 0) {
        ASSERT_TRUE(exfat_) << path;
      }
    }
  }

  std::vector<std::string> theirPaths(const std::string& top) const {
    std::vector<std::string> paths{top};
    if (!GetParam().empty_tree) {
      paths.push_back(top + "/in");
      for (const auto& file : kTheirFiles) paths.push_back(top + "/" + file.first);
    }
    return paths;
  }

  // The other user's tree stands whole under `name`, with its owner and mode, and holds nothing
  // of the agent's.
  void expectTheirTreeWhole(const std::string& name) const {
    const std::string top = at(name);
    const std::vector<std::string> names =
        GetParam().empty_tree ? std::vector<std::string>() : std::vector<std::string>{"a.txt", "in"};
    EXPECT_EQ(names, testsupport::folderNames(top));
    if (!GetParam().empty_tree) {
      for (const auto& file : kTheirFiles) {
        EXPECT_EQ(file.second, testsupport::readFile(top + "/" + file.first)) << file.first;
      }
    }
    if (exfat_) return;
    for (const std::string& path : theirPaths(top)) {
      struct stat st;
      ASSERT_EQ(0, lstat(path.c_str(), &st)) << path;
      EXPECT_EQ(testsupport::kOtherUid, st.st_uid) << path;
      EXPECT_EQ(testsupport::kOtherUid, st.st_gid) << path;
    }
    struct stat st;
    ASSERT_EQ(0, lstat(top.c_str(), &st));
    EXPECT_EQ(kPrivate, st.st_mode & 07777);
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
      auto* hidden = new platform::HiddenNameLedger(ledger());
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

  testsupport::TempDir dir_;
  testsupport::TempDir data_;
  std::unique_ptr<testsupport::ScratchMount> exfat_;
  std::string drive_;
};

TEST_P(ProvenAct, AnotherUsersTreeSwappedInStaysWholeAndTheActIsNotSaidDone) {
  const Case& c = GetParam();
  if (c.route == Route::kStartSweep) leaveStagingFolder();
  SwapIn swap(at(kSomeone), c.moment);
  platform::HiddenNameLedger hidden(ledger());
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
      ASSERT_TRUE(testsupport::writeFile(at("restored.tmp"), "restored"));
      platform::FileSystemSync changed;
      platform::PlacementAids aids{hidden, changed, &swap};
      swap.arm();
      EXPECT_EQ(platform::kErrorSuccess, platform::MoveFileBelow(at("restored.tmp"), {drive_, "docs"}, true, aids));
      EXPECT_EQ("restored", testsupport::readFile(at("docs")));
      EXPECT_TRUE(hidden.isLive(top, swap.swapped())) << "still recorded: not deleted";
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
// up again), and right before the call that removes the name.
const Case kCases[] = {
    {"StagingReleaseAfterCheck", Route::kStagingRelease, 0, false, Drive::kOpenFolder},
    {"StagingReleaseBeforeRemoval", Route::kStagingRelease, 1, false, Drive::kOpenFolder},
    {"StartSweepAfterCheck", Route::kStartSweep, 0, false, Drive::kOpenFolder},
    {"StartSweepBeforeRemoval", Route::kStartSweep, 1, false, Drive::kOpenFolder},
    {"FileOverFolderAfterCheck", Route::kFileOverFolder, 0, false, Drive::kOpenFolder},
    {"FileOverFolderBeforeRemoval", Route::kFileOverFolder, 1, false, Drive::kOpenFolder},
    {"FolderMadeWithTheirFiles", Route::kFolderMade, 0, false, Drive::kOpenFolder},
    {"FolderMadeEmptyButTheirs", Route::kFolderMade, 0, true, Drive::kOpenFolder},
    {"StagingMadeEmptyButTheirs", Route::kStagingMade, 0, true, Drive::kOpenFolder},
    {"ExfatStagingReleaseAfterCheck", Route::kStagingRelease, 0, false, Drive::kExfat},
    {"ExfatStartSweepAfterCheck", Route::kStartSweep, 0, false, Drive::kExfat},
    {"ExfatFileOverFolderAfterCheck", Route::kFileOverFolder, 0, false, Drive::kExfat},
    {"ExfatFileOverFolderBeforeRemoval", Route::kFileOverFolder, 1, false, Drive::kExfat},
    {"ExfatFolderMadeWithTheirFiles", Route::kFolderMade, 0, false, Drive::kExfat},
};
INSTANTIATE_TEST_SUITE_P(Table, ProvenAct, ::testing::ValuesIn(kCases), CaseName);

}  // namespace proven_act_test
