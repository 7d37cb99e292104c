#include "platform/files/file_placement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/files/folder_tree.h"
#include "platform/files/move_file.h"
#include "platform/files/windows_error.h"
#include "tests/support/file_text.h"
#include "tests/support/read_hold.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::ContainedPath;

// What a placement is given: a ledger of hidden names (in a folder of its own) and the file
// systems it changed.
struct Aids {
  testsupport::TempDir data;
  platform::PlacementLedger ledger{data.file("hidden-names")};
  platform::FileSystemSync changed;
  platform::PlacementAids get() { return {ledger, changed}; }
};

class FilePlacementTest : public ::testing::Test {
 protected:
  ContainedPath below(const std::string& relative) const { return {root_.path(), relative}; }
  std::string at(const std::string& relative) const { return root_.file(relative); }
  int move(const std::string& from, const ContainedPath& to, bool replace) {
    return platform::MoveFileBelow(from, to, replace, aids_.get());
  }

  testsupport::TempDir root_;
  testsupport::TempDir outside_;
  Aids aids_;
};

TEST_F(FilePlacementTest, MoveNeverReplacesNorLeavesTheRoot) {
  ASSERT_TRUE(testsupport::writeFile(outside_.file("temp"), "new"));
  ASSERT_TRUE(testsupport::writeFile(at("old"), "old"));
  EXPECT_EQ(platform::kErrorAlreadyExists, move(outside_.file("temp"), below("old"), false));
  EXPECT_EQ("old", testsupport::readFile(at("old")));
  ASSERT_EQ(0, platform::CreateDirectoryTree(below("dir")));
  EXPECT_EQ(platform::kErrorAlreadyExists, move(outside_.file("temp"), below("dir"), false));
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("out").c_str()));
  EXPECT_EQ(platform::kErrorCantAccessFile, move(outside_.file("temp"), below("out/x"), false));
  EXPECT_EQ(platform::kErrorPathNotFound, move(outside_.file("temp"), below("no/x"), false));
  EXPECT_EQ("new", testsupport::readFile(outside_.file("temp")));
  EXPECT_EQ(platform::kErrorSuccess, move(outside_.file("temp"), below("dir/new"), false));
  EXPECT_EQ("new", testsupport::readFile(at("dir/new")));
  EXPECT_FALSE(platform::PathExists(outside_.file("temp")));
  EXPECT_EQ(platform::kErrorFileNotFound, move(outside_.file("temp"), below("dir/again"), false));
}

// A file or a link under the name is replaced in one step (the link itself, never followed); a
// folder is replaced by the file once it stands complete beside it, and nothing hidden stays.
TEST_F(FilePlacementTest, ReplaceTakesTheNameOfAFileLinkOrFolder) {
  ASSERT_TRUE(testsupport::writeFile(at("old"), "old"));
  ASSERT_TRUE(testsupport::writeFile(outside_.file("keep"), "keep"));
  ASSERT_EQ(0, symlink(outside_.file("keep").c_str(), at("link").c_str()));
  ASSERT_EQ(0, platform::CreateDirectoryTree(below("dir/inner")));
  ASSERT_TRUE(testsupport::writeFile(at("dir/inner/file"), "inner"));
  for (const char* name : {"old", "link", "dir"}) {
    ASSERT_TRUE(testsupport::writeFile(outside_.file("temp"), std::string("new ") + name));
    EXPECT_EQ(platform::kErrorSuccess, move(outside_.file("temp"), below(name), true)) << name;
    EXPECT_EQ(std::string("new ") + name, testsupport::readFile(at(name)));
  }
  EXPECT_EQ("keep", testsupport::readFile(outside_.file("keep")));
  EXPECT_EQ((std::vector<std::string>{"dir", "link", "old"}), testsupport::folderNames(root_.path()));
}

// Sets or clears the immutable flag of a file; false where the file system or the process
// cannot.
bool setImmutable(const std::string& path, bool on) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  close(fd);
  return done;
}

// A folder that could only be deleted in part (a file in it is immutable) is not replaced:
// it stays whole, with all its files.
TEST_F(FilePlacementTest, AFolderThatCannotGoWholeIsNotReplaced) {
  ASSERT_EQ(0, platform::CreateDirectoryTree(below("docs/inner")));
  for (const char* name : {"docs/a.txt", "docs/inner/b.txt", "docs/z.txt"}) {
    ASSERT_TRUE(testsupport::writeFile(at(name), name));
  }
  if (!setImmutable(at("docs/inner/b.txt"), true)) GTEST_SKIP() << "the immutable flag cannot be set here";
  ASSERT_TRUE(testsupport::writeFile(outside_.file("temp"), "a file now"));
  EXPECT_NE(platform::kErrorSuccess, move(outside_.file("temp"), below("docs"), true));
  EXPECT_TRUE(setImmutable(at("docs/inner/b.txt"), false));
  for (const char* name : {"docs/a.txt", "docs/inner/b.txt", "docs/z.txt"}) {
    EXPECT_EQ(name, testsupport::readFile(at(name)));
  }
  EXPECT_EQ(std::vector<std::string>{"docs"}, testsupport::folderNames(root_.path()));
}

// Another entry, a folder or a file, takes the name of the folder `root`/docs that `temp` is to
// replace, between the folder's check and its change (here while the check opens a file in
// it): the change is undone, that entry stands whole at the name, the folder checked (moved
// away meanwhile) keeps its files, the placement fails, and nothing hidden stays once the run ends.
void placementExpectTakenNameLeftWhole(const std::string& root, const std::string& temp,
                                       const platform::PlacementAids& aids, const std::vector<bool>& by_folder) {
  for (const bool folder : by_folder) {
    const std::string base = root + (folder ? "/by-folder" : "/by-file");
    ASSERT_EQ(0, platform::CreateDirectoryTree({root, base.substr(root.size() + 1) + "/docs"}));
    ASSERT_TRUE(testsupport::writeFile(base + "/docs/old.txt", "old"));
    std::atomic<bool> taken{false};
    std::string why;
    auto hold = testsupport::ReadHold::Make(
        base + "/docs", true,
        [&](pid_t) {
          if (taken.exchange(true)) return;
          ASSERT_EQ(0, rename((base + "/docs").c_str(), (base + "/moved").c_str()));
          if (folder) {
            ASSERT_EQ(0, mkdir((base + "/docs").c_str(), 0755));
          }
          ASSERT_TRUE(testsupport::writeFile(base + (folder ? "/docs/new.txt" : "/docs"), "new"));
        },
        &why, testsupport::ReadHold::Held::kOpens);
    if (!hold) GTEST_SKIP() << why;
    ASSERT_TRUE(testsupport::writeFile(temp, "restored"));
    const platform::ContainedPath target{root, base.substr(root.size() + 1) + "/docs"};
    EXPECT_EQ(platform::kErrorSharingViolation, platform::MoveFileBelow(temp, target, true, aids)) << base;
    hold.reset();
    ASSERT_TRUE(taken) << base;
    EXPECT_EQ("new", testsupport::readFile(base + (folder ? "/docs/new.txt" : "/docs"))) << base;
    EXPECT_EQ("old", testsupport::readFile(base + "/moved/old.txt")) << base;
    // The agent's file went by way of its staging folder, which goes with the end of the run.
    aids.ledger.releaseStaging();
    EXPECT_EQ((std::vector<std::string>{"docs", "moved"}), testsupport::folderNames(base)) << base;
  }
}

// Where the two are swapped in one step.
TEST_F(FilePlacementTest, AnEntryThatTakesTheNameBeforeTheSwapIsSwappedBackWhole) {
  placementExpectTakenNameLeftWhole(root_.path(), outside_.file("temp"), aids_.get(), {true, false});
}

// Where the folder is set aside instead (ntfs-3g swaps no names), the file copied from another
// file system; the name taken by a file, which gets it back by a link.
TEST(FilePlacement, AnEntryThatTakesTheNameBeforeTheSetAsideGetsItBackWhole) {
  testsupport::TempDir dir;
  testsupport::TempDir outside;
  std::string why;
  const auto disk = testsupport::ScratchMount::Ntfs(dir.file("ntfs"), 32ull << 20, &why);
  if (!disk) GTEST_SKIP() << why;
  Aids aids;
  placementExpectTakenNameLeftWhole(disk->path(), outside.file("temp"), aids.get(), {false});
  aids.ledger.releaseStaging();
}

TEST_F(FilePlacementTest, APlacedFileTakesTheFolderOwnerAndTheOrdinaryMode) {
  if (geteuid() != 0) GTEST_SKIP() << "giving files to another owner needs root";
  ASSERT_EQ(0, mkdir(at("home").c_str(), 0755));
  ASSERT_EQ(0, chown(at("home").c_str(), 4321, 4322));
  ASSERT_TRUE(testsupport::writeFile(outside_.file("temp"), "data"));
  ASSERT_EQ(0, chmod(outside_.file("temp").c_str(), 0600));
  ASSERT_EQ(platform::kErrorSuccess, move(outside_.file("temp"), below("home/f"), false));
  const mode_t mask = umask(0);
  umask(mask);
  struct stat st;
  ASSERT_EQ(0, lstat(at("home/f").c_str(), &st));
  EXPECT_EQ(4321u, st.st_uid);
  EXPECT_EQ(4322u, st.st_gid);
  EXPECT_EQ(0644u & ~mask, st.st_mode & 07777);
}

// Whichever step runs out of descriptors, a placement reported failed has left the name as it
// was: nothing it needs after the file took the name can fail it.
TEST_F(FilePlacementTest, APlacementShortOfDescriptorsIsPlacedOrLeavesTheNameFree) {
  constexpr int kMostDescriptorsUsed = 8;
  struct rlimit saved;
  ASSERT_EQ(0, getrlimit(RLIMIT_NOFILE, &saved));
  const int lowest = dup(0);
  ASSERT_GE(lowest, 0);
  close(lowest);
  for (int room = 0; room <= kMostDescriptorsUsed; ++room) {
    const std::string name = "f" + std::to_string(room);
    ASSERT_TRUE(testsupport::writeFile(outside_.file("temp"), "new"));
    Aids aids;
    struct rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>(lowest + room);
    ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &tight));
    const int rc = platform::MoveFileBelow(outside_.file("temp"), below(name), false, aids.get());
    ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &saved));
    if (rc == platform::kErrorSuccess) {
      EXPECT_EQ("new", testsupport::readFile(at(name))) << room;
    } else {
      EXPECT_FALSE(platform::PathExists(at(name))) << "reported failed, yet placed, with room for " << room;
    }
  }
}

// Across file systems the bytes are copied; whatever the outcome, no name in the target's
// folder holds anything but a whole file.
TEST(FilePlacement, MoveAcrossFileSystemsCopiesWhole) {
  testsupport::TempDir here;
  testsupport::TempDir there("/dev/shm");
  Aids aids;
  struct stat a;
  struct stat b;
  ASSERT_EQ(0, stat(here.path().c_str(), &a));
  ASSERT_EQ(0, stat(there.path().c_str(), &b));
  if (a.st_dev == b.st_dev) GTEST_SKIP() << "both folders are on one file system";
  const std::string bytes(3 << 20, 'r');
  ASSERT_TRUE(testsupport::writeFile(here.file("temp"), bytes));
  ASSERT_TRUE(testsupport::writeFile(there.file("taken"), "x"));
  EXPECT_EQ(platform::kErrorAlreadyExists, platform::MoveFileBelow(here.file("temp"), {there.path(), "taken"}, false, aids.get()));
  EXPECT_EQ(bytes, testsupport::readFile(here.file("temp")));
  EXPECT_EQ(std::vector<std::string>{"taken"}, testsupport::folderNames(there.path()));
  ASSERT_EQ(platform::kErrorSuccess, platform::MoveFileBelow(here.file("temp"), {there.path(), "moved"}, false, aids.get()));
  EXPECT_EQ(bytes, testsupport::readFile(there.file("moved")));
  EXPECT_FALSE(platform::PathExists(here.file("temp")));

  ASSERT_TRUE(testsupport::writeFile(here.file("temp"), "replacement"));
  ASSERT_EQ(platform::kErrorSuccess, platform::MoveFileBelow(here.file("temp"), {there.path(), "taken"}, true, aids.get()));
  EXPECT_EQ("replacement", testsupport::readFile(there.file("taken")));
  // The staging folder of copies across file systems lasts as long as the ledger's run.
  aids.ledger.releaseStaging();
  EXPECT_EQ(2u, testsupport::folderNames(there.path()).size()) << "no temporary name stays beside them";
}

}  // namespace
