// A record of a user's entry that a restore hid goes only once the entry is given back: its
// hidden name found missing proves nothing (another volume with the same serial and numbers may
// stand at the place for one start), so the record waits and is told, even where the file system
// is provably the one recorded; the name is looked for near its folder (a folder above it renamed)
// and given back where found, never across a mount; a ledger that cannot be read is told as such.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/files/hidden/hidden_names.h"
#include "platform/files/hidden/hidden_search.h"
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
    platform::HiddenNameLedger hidden(ledger_, clock());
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
    platform::HiddenNameLedger hidden(ledger_, clock());
    platform::SweepReport report;
    EXPECT_EQ(expected, hidden.sweep(&report));
    return report;
  }
  // Sweeps, then strikes what was let go, as the caller does once it has said it.
  platform::SweepReport sweepAndStrike(int expected = 0) {
    platform::HiddenNameLedger hidden(ledger_, clock());
    platform::SweepReport report;
    EXPECT_EQ(expected, hidden.sweep(&report));
    for (const auto* let_go : {&report.let_go, &report.staging_let_go}) {
      for (const platform::WaitingName& entry : *let_go) EXPECT_EQ(0, hidden.strike(entry.folder, entry.name));
    }
    return report;
  }
  bool ledgerGone() const { return access(ledger_.c_str(), F_OK) != 0; }
  // The time the ledgers of this fixture read; a test moves it on.
  platform::RecordClock clock() {
    return [this] { return now_; };
  }

  static constexpr uint64_t kTask = 77;
  uint64_t now_ = platform::RecordTimeNow();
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

// Killed between the record of a folder's hidden name and the making of that name: where the
// folder at its own name is proven the very one recorded (its inode and last change, on the very
// mount instance), the record is struck as never moved, and nothing is said. A folder changed
// since, or another made at the name, proves nothing: the record waits, said.
enum class AtTheName { kTheSame, kChanged, kAnother };

struct NeverMovedCase {
  const char* name;
  platform::HiddenKind kind;
  AtTheName at_the_name;
};

void PrintTo(const NeverMovedCase& c, std::ostream* out) { *out << c.name; }

class NeverMoved : public WaitFixture, public ::testing::WithParamInterface<NeverMovedCase> {};

TEST_P(NeverMoved, IsStruckOnlyWhereTheVeryFolderStands) {
  const NeverMovedCase& c = GetParam();
  hideFolder("", kOriginal);
  struct stat st;
  ASSERT_EQ(0, stat(at(kOriginal).c_str(), &st));
  std::string name;
  {
    platform::HiddenNameLedger hidden(ledger_, clock());
    platform::UniqueFd folder(open(drive_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(0, hidden.reserveStandIn(folder.get(), {drive_.path(), ""}, kOriginal, st.st_ino, 2, &name, c.kind, 3));
  }
  switch (c.at_the_name) {
    case AtTheName::kTheSame: break;
    case AtTheName::kChanged: ASSERT_EQ(0, chmod(at(kOriginal).c_str(), 0700)); break;
    case AtTheName::kAnother:
      ASSERT_EQ(0, rename(at(kOriginal).c_str(), at("old").c_str()));
      hideFolder("", kOriginal);
      break;
  }
  const platform::SweepReport report = sweep();
  const bool struck = c.at_the_name == AtTheName::kTheSame;
  EXPECT_EQ(struck, ledgerGone());
  EXPECT_EQ(struck ? 0u : 1u, report.absent.size());
  EXPECT_EQ("the user's", testsupport::readFile(at(std::string(kOriginal) + "/a.txt")));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NeverMoved,
    ::testing::Values(NeverMovedCase{"SetAsideTheSame", platform::HiddenKind::kSetAside, AtTheName::kTheSame},
                      NeverMovedCase{"StandInTheSame", platform::HiddenKind::kStandIn, AtTheName::kTheSame},
                      NeverMovedCase{"SetAsideChanged", platform::HiddenKind::kSetAside, AtTheName::kChanged},
                      NeverMovedCase{"SetAsideAnother", platform::HiddenKind::kSetAside, AtTheName::kAnother}),
    [](const ::testing::TestParamInfo<NeverMovedCase>& param_info) { return param_info.param.name; });

// The agent's staging folder not found waits too, untold (nothing of the user's is in it). A
// folder that is not the one recorded, which a user who can rename in its folder put under its
// name (seen by all), is never deleted: it stays whole, and the record waits, untold. An empty
// folder under the name goes, and its record with it.
TEST_F(WaitFixture, TheAgentsStagingFolderWaitsUntoldUntilDeleted) {
  const std::string name = reserve("", platform::HiddenKind::kStaging);
  platform::SweepReport report = sweep();
  EXPECT_EQ(1u, report.waiting);
  EXPECT_TRUE(report.absent.empty());
  EXPECT_FALSE(ledgerGone());
  hideFolder("", name);
  report = sweep();
  EXPECT_EQ("the user's", testsupport::readFile(at(name + "/a.txt"))) << "another's folder under the name stays";
  EXPECT_EQ(1u, report.waiting);
  EXPECT_TRUE(report.absent.empty());
  EXPECT_FALSE(ledgerGone());
  ASSERT_EQ(0, unlink(at(name + "/a.txt").c_str()));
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

// A record whose name is not found (killed between the record and the name, or its drive never
// back) waits, said, until kLetGoAfterNs after it was recorded; then it is let go with a last
// report, and stays in the ledger (said again) until its caller strikes it once said.
struct LetGoCase {
  const char* name;
  platform::HiddenKind kind;
  bool folder_gone;    // the folder recorded is not there any more (else the name is not)
  uint64_t waited_ns;  // how long after its record the sweep runs
  bool let_go;
};

void PrintTo(const LetGoCase& c, std::ostream* out) { *out << c.name; }

class LetGo : public WaitFixture, public ::testing::WithParamInterface<LetGoCase> {};

TEST_P(LetGo, OnlyAfterTheWaitAndWithALastReport) {
  const LetGoCase& c = GetParam();
  const std::string folder = c.folder_gone ? "stick" : "";
  if (c.folder_gone) {
    ASSERT_EQ(0, mkdir(at(folder).c_str(), 0755));
  }
  const std::string name = reserve(folder, c.kind);
  if (c.folder_gone) {
    ASSERT_EQ(0, rmdir(at(folder).c_str()));
  }
  const bool users = platform::HoldsUsersEntry(c.kind);
  EXPECT_EQ(users ? 1u : 0u, sweep().absent.size());
  now_ += c.waited_ns;
  if (!c.let_go) {
    const platform::SweepReport report = sweepAndStrike();
    EXPECT_TRUE(report.let_go.empty());
    EXPECT_TRUE(report.staging_let_go.empty());
    EXPECT_EQ(1u, report.waiting);
    EXPECT_EQ(users ? 1u : 0u, report.absent.size());
    EXPECT_FALSE(ledgerGone());
    return;
  }
  // Not struck (the caller killed before it said it): let go again at the next sweep.
  for (const bool strike : {false, true}) {
    const platform::SweepReport report = strike ? sweepAndStrike() : sweep();
    const std::vector<platform::WaitingName>& let_go = users ? report.let_go : report.staging_let_go;
    ASSERT_EQ(1u, let_go.size());
    EXPECT_EQ(1u, report.let_go.size() + report.staging_let_go.size());
    EXPECT_EQ(name, let_go[0].name);
    EXPECT_EQ(folder, let_go[0].folder.relative);
    EXPECT_EQ(kTask, let_go[0].task);
    if (users) {
      EXPECT_EQ(kOriginal, let_go[0].original);
    }
    if (users) {
      EXPECT_EQ(c.folder_gone, let_go[0].folder_missing);
    }
    EXPECT_TRUE(report.absent.empty()) << "said as let go, not as waiting";
    EXPECT_EQ(0u, report.waiting);
  }
  const platform::SweepReport after = sweep();
  EXPECT_TRUE(after.absent.empty());
  EXPECT_TRUE(after.let_go.empty());
  EXPECT_TRUE(after.staging_let_go.empty());
  EXPECT_TRUE(ledgerGone());
}

constexpr uint64_t kDay = platform::kNsPerDay;
constexpr uint64_t kWait = platform::kLetGoAfterNs;

INSTANTIATE_TEST_SUITE_P(
    Table, LetGo,
    ::testing::Values(LetGoCase{"SetAsideADayBefore", platform::HiddenKind::kSetAside, false, kWait - kDay, false},
                      LetGoCase{"SetAsideJustBefore", platform::HiddenKind::kSetAside, false, kWait - 1, false},
                      LetGoCase{"SetAsideAtTheWait", platform::HiddenKind::kSetAside, false, kWait, true},
                      LetGoCase{"StandInADayAfter", platform::HiddenKind::kStandIn, false, kWait + kDay, true},
                      LetGoCase{"DriveGoneADayBefore", platform::HiddenKind::kSetAside, true, kWait - kDay, false},
                      LetGoCase{"DriveGoneADayAfter", platform::HiddenKind::kSetAside, true, kWait + kDay, true},
                      LetGoCase{"StagingADayBefore", platform::HiddenKind::kStaging, false, kWait - kDay, false},
                      LetGoCase{"StagingAtTheWait", platform::HiddenKind::kStaging, false, kWait, true}),
    [](const ::testing::TestParamInfo<LetGoCase>& param_info) { return param_info.param.name; });

// A record that an older agent wrote has no time: its wait starts at the sweep that first finds
// its name missing, and lasts as long as any other's.
TEST_F(WaitFixture, ARecordWithoutATimeWaitsFromTheSweepThatFirstMissesIt) {
  const uint64_t first = now_;
  now_ = 0;
  const std::string name = reserve("", platform::HiddenKind::kSetAside);
  now_ = first;
  EXPECT_EQ(1u, sweep().absent.size());
  now_ = first + kWait - 1;
  platform::SweepReport report = sweep();
  EXPECT_EQ(1u, report.absent.size());
  EXPECT_TRUE(report.let_go.empty());
  now_ = first + kWait;
  report = sweepAndStrike();
  ASSERT_EQ(1u, report.let_go.size());
  EXPECT_EQ(name, report.let_go[0].name);
  EXPECT_TRUE(report.absent.empty());
}

// Whatever stands under its name, or near its folder, is never let go, however long it waited.
enum class Present { kStagingHoldsAFile, kGiveBackRefused, kParentRenamed };

void PrintTo(Present present, std::ostream* out) { *out << static_cast<int>(present); }

class PresentEntry : public WaitFixture, public ::testing::WithParamInterface<Present> {
 protected:
  void TearDown() override {
    if (immutable_) testsupport::runProgram({"chattr", "-i", drive_.path()});
  }
  bool immutable_ = false;
};

TEST_P(PresentEntry, IsNeverLetGo) {
  const Present present = GetParam();
  const std::string folder = present == Present::kParentRenamed ? "Projects" : "";
  if (!folder.empty()) {
    ASSERT_EQ(0, mkdir(at(folder).c_str(), 0755));
  }
  const std::string name = reserve(folder, present == Present::kStagingHoldsAFile ? platform::HiddenKind::kStaging
                                                                                   : platform::HiddenKind::kSetAside);
  if (present == Present::kStagingHoldsAFile) {
    ASSERT_TRUE(testsupport::writeFile(at(name), "not a folder of the agent's"));
  } else {
    hideFolder(folder, name);
  }
  if (present == Present::kParentRenamed) {
    ASSERT_EQ(0, rename(at(folder).c_str(), at("Projects.old").c_str()));
  }
  if (present == Present::kGiveBackRefused) {
    if (testsupport::runProgram({"chattr", "+i", drive_.path()}) != 0) GTEST_SKIP() << "chattr +i is not permitted here";
    immutable_ = true;
  }
  now_ += kWait + kDay;
  const platform::SweepReport report = sweepAndStrike(present == Present::kGiveBackRefused ? EPERM : 0);
  EXPECT_TRUE(report.let_go.empty());
  EXPECT_TRUE(report.staging_let_go.empty());
  switch (present) {
    case Present::kStagingHoldsAFile:
      EXPECT_EQ("not a folder of the agent's", testsupport::readFile(at(name)));
      EXPECT_EQ(1u, report.waiting);
      break;
    case Present::kGiveBackRefused:
      ASSERT_EQ(1u, report.absent.size());
      EXPECT_NE(0, report.absent[0].error);
      EXPECT_EQ(0, testsupport::runProgram({"chattr", "-i", drive_.path()}));
      immutable_ = false;
      EXPECT_EQ(1u, sweep().kept.size());
      EXPECT_EQ("the user's", testsupport::readFile(at("docs/a.txt")));
      break;
    case Present::kParentRenamed:
      EXPECT_EQ(1u, report.kept.size());
      EXPECT_EQ("the user's", testsupport::readFile(at("Projects.old/docs/a.txt")));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PresentEntry,
                         ::testing::Values(Present::kStagingHoldsAFile, Present::kGiveBackRefused,
                                           Present::kParentRenamed),
                         [](const ::testing::TestParamInfo<Present>& param_info) {
                           switch (param_info.param) {
                             case Present::kStagingHoldsAFile: return "StagingHoldsAFile";
                             case Present::kGiveBackRefused: return "GiveBackRefused";
                             case Present::kParentRenamed: return "ParentRenamed";
                           }
                           return "";
                         });

}  // namespace
