// The removal of the agent's file from a folder others may write, by way of a folder of the
// agent's own: another user's file swapped in under the name in the moment before the act stays
// whole and visible, and only the agent's file is ever removed.
#include "platform/files/held_file_removal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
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

}  // namespace
}  // namespace held_file_removal_test
