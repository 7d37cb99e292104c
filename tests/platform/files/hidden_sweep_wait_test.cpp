// A record of a user's entry that a restore hid goes only once the entry is given back: its
// hidden name found missing proves nothing (another volume with the same serial and numbers may
// stand at the place for one start), so the record waits and is told, even where the file system
// is provably the one recorded; the name is looked for near its folder (a folder above it renamed)
// and given back where found, never across a mount; a ledger that cannot be read is told as such.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/files/hidden_names.h"
#include "platform/files/hidden_search.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr char kOriginal[] = "docs";

// A drive folder and the ledger of its hidden names in a data folder beside it.
class WaitFixture : public ::testing::Test {
 protected:
  std::string at(const std::string& relative) const { return drive_.path() + "/" + relative; }

  // Records a hidden name of `kind` for "docs" in the folder `relative`, as a placement does
  // before it makes the name; the name is not made.
  std::string reserve(const std::string& relative, platform::HiddenKind kind) {
    platform::HiddenNameLedger hidden(ledger_);
    hidden.setTask(kTask);
    platform::UniqueFd folder(open(at(relative).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    EXPECT_TRUE(folder.valid());
    std::string name;
    EXPECT_EQ(0, hidden.reserveStandIn(folder.get(), {drive_.path(), relative}, kOriginal, 1, 2, &name, kind, 3));
    return name;
  }
  // The user's folder "docs" (one file) under the hidden name `name` of the folder `relative`.
  void hideFolder(const std::string& relative, const std::string& name) {
    const std::string folder = at(relative.empty() ? name : relative + "/" + name);
    ASSERT_EQ(0, mkdir(folder.c_str(), 0755));
    ASSERT_TRUE(testsupport::writeFile(folder + "/a.txt", "the user's"));
  }
  platform::SweepReport sweep(int expected = 0) {
    platform::HiddenNameLedger hidden(ledger_);
    platform::SweepReport report;
    EXPECT_EQ(expected, hidden.sweep(&report));
    return report;
  }
  bool ledgerGone() const { return access(ledger_.c_str(), F_OK) != 0; }

  static constexpr uint64_t kTask = 77;
  testsupport::TempDir drive_;
  testsupport::TempDir data_;
  std::string ledger_ = data_.file("hidden-names");
};

class AbsentName : public WaitFixture, public ::testing::WithParamInterface<platform::HiddenKind> {};

// The name is absent from the very folder and file system it was recorded on, sweep after sweep:
// the record waits, told with its hidden name, until the entry comes under it and is given back.
TEST_P(AbsentName, KeepsTheUsersRecordUntilTheEntryIsGivenBack) {
  const std::string name = reserve("", GetParam());
  for (int sweeps = 0; sweeps < 2; ++sweeps) {
    const platform::SweepReport report = sweep();
    EXPECT_EQ(1u, report.waiting);
    ASSERT_EQ(1u, report.absent.size());
    EXPECT_EQ(name, report.absent[0].name);
    EXPECT_EQ(kOriginal, report.absent[0].original);
    EXPECT_EQ(kTask, report.absent[0].task);
    EXPECT_FALSE(report.absent[0].folder_missing);
    EXPECT_FALSE(ledgerGone());
  }
  // The drive's own volume back: the folder stands under the name again.
  hideFolder("", name);
  const platform::SweepReport report = sweep();
  EXPECT_EQ("the user's", testsupport::readFile(at("docs/a.txt")));
  EXPECT_EQ(1u, report.kept.size());
  EXPECT_TRUE(report.absent.empty());
  EXPECT_TRUE(ledgerGone());
}

INSTANTIATE_TEST_SUITE_P(Kinds, AbsentName,
                         ::testing::Values(platform::HiddenKind::kSetAside, platform::HiddenKind::kStandIn),
                         [](const ::testing::TestParamInfo<platform::HiddenKind>& param_info) {
                           return param_info.param == platform::HiddenKind::kSetAside ? "SetAside" : "StandIn";
                         });

// The folder above the hidden name renamed ("Projects" to "Projects.old"), and made again by a
// later restore or not: the entry is given back where it is found, and its record goes.
struct MovedCase {
  const char* name;
  bool made_again;
};

class MovedParent : public WaitFixture, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(MovedParent, TheEntryIsFoundAndGivenBackWhereItIs) {
  ASSERT_EQ(0, mkdir(at("Projects").c_str(), 0755));
  const std::string name = reserve("Projects", platform::HiddenKind::kSetAside);
  hideFolder("Projects", name);
  ASSERT_EQ(0, rename(at("Projects").c_str(), at("Projects.old").c_str()));
  if (GetParam().made_again) {
    ASSERT_EQ(0, mkdir(at("Projects").c_str(), 0755));
  }
  const platform::SweepReport report = sweep();
  EXPECT_EQ("the user's", testsupport::readFile(at("Projects.old/docs/a.txt")));
  ASSERT_EQ(1u, report.kept.size());
  EXPECT_EQ("Projects.old/docs", report.kept[0].where.relative);
  EXPECT_EQ(kTask, report.kept[0].task);
  EXPECT_TRUE(report.absent.empty());
  EXPECT_EQ(0u, report.waiting);
  EXPECT_TRUE(ledgerGone());
}

INSTANTIATE_TEST_SUITE_P(Table, MovedParent,
                         ::testing::Values(MovedCase{"Moved", false}, MovedCase{"MovedAndMadeAgain", true}),
                         [](const ::testing::TestParamInfo<MovedCase>& param_info) { return param_info.param.name; });

// The search never enters another mount, and stops at its depth.
TEST_F(WaitFixture, TheSearchStaysOnItsMountAndWithinItsDepth) {
  ASSERT_EQ(0, mkdir(at("Projects").c_str(), 0755));
  const std::string name = reserve("Projects", platform::HiddenKind::kSetAside);
  ASSERT_EQ(0, mkdir(at("other").c_str(), 0755));
  std::string why;
  auto mount = testsupport::ScratchMount::Tmpfs(at("other"), 1 << 20, &why);
  if (!mount) GTEST_SKIP() << why;
  hideFolder("other", name);
  std::string deep = "deep";
  for (int depth = 1; depth <= platform::kHiddenSearchDepth; ++depth) deep += "/d";
  ASSERT_EQ(0, testsupport::runProgram({"mkdir", "-p", at(deep)}));
  hideFolder(deep, name + "x");

  platform::ContainedPath found;
  EXPECT_FALSE(platform::FindHiddenName({drive_.path(), "Projects"}, name, &found)) << found.relative;
  EXPECT_FALSE(platform::FindHiddenName({drive_.path(), "Projects"}, name + "x", &found)) << found.relative;
  const platform::SweepReport report = sweep();
  EXPECT_EQ(1u, report.absent.size());
  EXPECT_EQ("the user's", testsupport::readFile(at("other/" + name + "/a.txt")));
}

// The agent's staging folder not found waits too, untold (nothing of the user's is in it), and
// goes with its folder once that is found.
TEST_F(WaitFixture, TheAgentsStagingFolderWaitsUntoldUntilDeleted) {
  const std::string name = reserve("", platform::HiddenKind::kStaging);
  platform::SweepReport report = sweep();
  EXPECT_EQ(1u, report.waiting);
  EXPECT_TRUE(report.absent.empty());
  EXPECT_FALSE(ledgerGone());
  hideFolder("", name);
  report = sweep();
  EXPECT_EQ(0u, report.waiting);
  EXPECT_NE(0, access(at(name).c_str(), F_OK));
  EXPECT_TRUE(ledgerGone());
}

// A ledger that cannot be opened for its sweep (immutable) is told unread, and kept.
TEST_F(WaitFixture, AnUnreadableLedgerIsToldAsSuch) {
  reserve("", platform::HiddenKind::kSetAside);
  if (testsupport::runProgram({"chattr", "+i", ledger_}) != 0) GTEST_SKIP() << "chattr +i is not permitted here";
  const platform::SweepReport report = sweep(EPERM);
  EXPECT_EQ(EPERM, report.unread);
  EXPECT_EQ(0, testsupport::runProgram({"chattr", "-i", ledger_}));
  EXPECT_FALSE(ledgerGone());
  EXPECT_EQ(1u, sweep().absent.size());
}

}  // namespace
