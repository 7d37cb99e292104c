// The removal of the agent's file from a folder others may write, by way of a folder of the
// agent's own: another user's file swapped in under the name in the moment before the act stays
// whole and visible, and only the agent's file is ever removed.
#include "platform/files/held_file_removal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/restore_ledger/kept_entry.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"

namespace held_file_removal_test {
namespace {

constexpr char kName[] = "docs (kept by restore)";
constexpr char kAsideName[] = "fresh";
constexpr char kTheirs[] = "theirs";

// What another user does in the moment before the act.
enum class Swap { kNothing, kTheirFileUnderTheName };

// Moves the agent's file away and puts another's file under its name, as a user who may rename in
// the folder can.
class SwapIn : public platform::RaceWindow {
 public:
  explicit SwapIn(Swap swap) : swap_(swap) {}
  void reached(int folder, const std::string& name) override {
    if (swap_ == Swap::kNothing) return;
    ASSERT_EQ(0, renameat(folder, name.c_str(), folder, "agents-moved"));
    ASSERT_EQ(0, renameat(folder, kTheirs, folder, name.c_str()));
  }

 private:
  Swap swap_;
};

struct Case {
  const char* name;
  Swap swap;
  int result;
};

TEST(RemoveHeldFile, OnlyTheAgentsFileIsRemovedAndAnotherStaysWholeAndVisible) {
  const Case cases[] = {
      {"nothing swapped", Swap::kNothing, 0},
      {"their file swapped in", Swap::kTheirFileUnderTheName, ESTALE},
  };
  for (const Case& c : cases) {
    testsupport::TempDir shared;
    const std::string aside_path = shared.file(".agents");
    ASSERT_EQ(0, ::mkdir(aside_path.c_str(), 0700));
    ASSERT_TRUE(testsupport::writeFile(shared.file(kName), "the agent's"));
    ASSERT_TRUE(testsupport::writeFile(shared.file(kTheirs), "their bytes"));
    const platform::UniqueFd parent(open(shared.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const platform::UniqueFd aside(open(aside_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const platform::UniqueFd held(openat(parent.get(), kName, O_PATH | O_NOFOLLOW | O_CLOEXEC));
    ASSERT_TRUE(held.valid());
    SwapIn race(c.swap);
    const int rc = platform::RemoveHeldFile(parent.get(), kName, held.get(), aside.get(), kAsideName, &race);
    EXPECT_EQ(c.result, rc) << c.name;
    EXPECT_TRUE(testsupport::folderNames(aside_path).empty()) << c.name << ": something stayed in the agent's folder";
    if (c.swap == Swap::kNothing) {
      struct stat st;
      EXPECT_NE(0, lstat(shared.file(kName).c_str(), &st)) << c.name << ": the agent's file stayed";
      continue;
    }
    EXPECT_EQ("their bytes", testsupport::readFile(shared.file(kName))) << c.name;
    EXPECT_EQ("the agent's", testsupport::readFile(shared.file("agents-moved"))) << c.name;
  }
}

// An entry the agent moved by mistake goes back visible wherever a name can be had: its own, a
// kept name, or past the kept names any local user may take, one with a random number. Where none
// can be had (here: the agent's folder on another mount, which no rename leaves), it stays where
// it is, whole, and the put-back says so.
TEST(PutBackVisible, TakesTheNameOrAKeptNameOrSaysWhyNot) {
  struct PutBackCase {
    const char* name;
    int taken;        // -1: the name is free; else the name and this many kept names are taken
    bool other_mount; // the agent's folder on a mount of its own
    int result;
  };
  const PutBackCase cases[] = {
      {"its name free", -1, false, 0},
      {"its name taken", 0, false, 0},
      {"every kept name taken", platform::kKeptNames, false, 0},
      {"no rename can reach it", 0, true, EXDEV},
  };
  for (const PutBackCase& c : cases) {
    testsupport::TempDir shared;
    std::string aside_path = shared.file(".agents");
    ASSERT_EQ(0, ::mkdir(aside_path.c_str(), 0700));
    std::unique_ptr<testsupport::ScratchMount> mount;
    if (c.other_mount) {
      std::string why;
      mount = testsupport::ScratchMount::Tmpfs(aside_path, 1 << 20, &why);
      if (!mount) {
        std::cout << c.name << " skipped: " << why << "\n";
        continue;
      }
    }
    ASSERT_TRUE(testsupport::writeFile(aside_path + "/f3", "their bytes"));
    for (int number = 0; number <= c.taken; ++number) {
      const std::string taken = number == 0 ? "docs" : platform::KeptFolderName("docs", number);
      ASSERT_EQ(0, ::mkdir(shared.file(taken).c_str(), 0700)) << taken;
    }
    const platform::UniqueFd parent(open(shared.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const platform::UniqueFd aside(open(aside_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    EXPECT_EQ(c.result, platform::PutBackVisible(parent.get(), "docs", aside.get(), "f3")) << c.name;
    if (c.result != 0) {
      EXPECT_EQ("their bytes", testsupport::readFile(aside_path + "/f3")) << c.name;
      continue;
    }
    EXPECT_TRUE(testsupport::folderNames(aside_path).empty()) << c.name;
    std::vector<std::string> files;
    for (const std::string& name : testsupport::folderNames(shared.path())) {
      struct stat st;
      if (lstat(shared.file(name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) files.push_back(name);
    }
    ASSERT_EQ(1u, files.size()) << c.name;
    EXPECT_EQ("their bytes", testsupport::readFile(shared.file(files[0]))) << c.name;
    EXPECT_EQ(0u, files[0].find(c.taken < 0 ? "docs" : "docs (kept by restore")) << c.name << ": " << files[0];
  }
}

}  // namespace
}  // namespace held_file_removal_test
