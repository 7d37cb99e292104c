// A record of a user's entry that a restore hid goes only once the entry is given back: its
// hidden name found missing proves nothing (another volume with the same serial and numbers may
// stand at the place for one start), so the record waits and is told, even where the file system
// is provably the one recorded; the name is looked for on its whole drive (a folder above it
// renamed or moved down) and given back where found, never across a mount nor through a link; a
// record is let go only on looks that missed on separate days over 30 days of counted time; a
// ledger that cannot be read is told as such.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/hidden/hidden_names.h"
#include "platform/files/hidden/hidden_looks.h"
#include "platform/files/move_file.h"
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

// The walk finds the name at any depth of its drive, and never enters another mount (a bind mount
// of the same file system included) nor follows a link: what it finds there stays, and waits.
TEST_F(WaitFixture, TheWalkReachesAnyDepthButNoOtherMountNorLink) {
  ASSERT_EQ(0, mkdir(at("Projects").c_str(), 0755));
  const std::string deep_name = reserve("Projects", platform::HiddenKind::kSetAside);
  const std::string mounted_name = reserve("Projects", platform::HiddenKind::kStandIn);
  const std::string linked_name = reserve("", platform::HiddenKind::kSetAside);
  const std::string deep = "Projects.old/a/b/c/d/e";
  ASSERT_EQ(0, testsupport::runProgram({"mkdir", "-p", at(deep), at("other"), at("bound"), data_.file("away")}));
  hideFolder(deep, deep_name);
  ASSERT_EQ(0, rmdir(at("Projects").c_str()));
  std::string why;
  auto tmpfs = testsupport::ScratchMount::Tmpfs(at("other"), 1 << 20, &why);
  if (!tmpfs) GTEST_SKIP() << why;
  hideFolder("other", mounted_name);
  ASSERT_EQ(0, mkdir(data_.file("away/" + linked_name).c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(data_.file("away/" + linked_name + "/a.txt"), "the user's"));
  ASSERT_EQ(0, symlink(data_.file("away").c_str(), at("link").c_str()));
  auto bind = testsupport::ScratchMount::Bind(at("Projects.old/a"), at("bound"), &why);
  if (!bind) GTEST_SKIP() << why;

  const platform::SweepReport report = sweep();
  ASSERT_EQ(1u, report.kept.size());
  EXPECT_EQ(deep + "/docs", report.kept[0].where.relative);
  EXPECT_EQ("the user's", testsupport::readFile(at(deep + "/docs/a.txt")));
  EXPECT_EQ(2u, report.absent.size());
  EXPECT_EQ("the user's", testsupport::readFile(at("other/" + mounted_name + "/a.txt")));
  EXPECT_EQ("the user's", testsupport::readFile(data_.file("away/" + linked_name + "/a.txt")));
}

// A parent renamed beside a folder of 20,001 files: the walk is not bounded by a count of
// entries, and the name is found and given back where it stands.
TEST_F(WaitFixture, AParentRenamedBesideManyFilesIsFound) {
  ASSERT_EQ(0, testsupport::runProgram({"mkdir", "-p", at("Projects/sub"), at("many")}));
  const std::string name = reserve("Projects/sub", platform::HiddenKind::kSetAside);
  hideFolder("Projects/sub", name);
  platform::UniqueFd many(open(at("many").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(many.valid());
  for (int i = 0; i < 20001; ++i) {
    const int fd = openat(many.get(), std::to_string(i).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << i;
    close(fd);
  }
  ASSERT_EQ(0, rename(at("Projects").c_str(), at("Projects.old").c_str()));
  const platform::SweepReport report = sweep();
  ASSERT_EQ(1u, report.kept.size());
  EXPECT_EQ("Projects.old/sub/docs", report.kept[0].where.relative);
  EXPECT_EQ("the user's", testsupport::readFile(at("Projects.old/sub/docs/a.txt")));
  EXPECT_TRUE(ledgerGone());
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
// back) is let go only on evidence gathered over time: looks that missed on 30 separate days over
// 30 days of counted time, each with its drive there, proven the one recorded and walked whole.
// A gap between looks counts at most a day, a clock set back counts nothing, and a look that met
// an error or the drive away counts nothing. A record let go stays in the ledger (said again)
// until its caller strikes it once said.
enum class World { kThere, kDriveAway, kLinkAtTheFolder };

struct Look {
  int count;          // looks of this kind, one after another
  int64_t step_ns;    // the clock moved by this before each
  World world;
};

struct LetGoCase {
  const char* name;
  platform::HiddenKind kind;
  std::vector<Look> looks;
  bool let_go;  // at the last look, and not before
};

void PrintTo(const LetGoCase& c, std::ostream* out) { *out << c.name; }

constexpr int64_t kDay = static_cast<int64_t>(platform::kNsPerDay);
constexpr int kDays = static_cast<int>(platform::kLetGoAfterDays);

class LetGo : public WaitFixture, public ::testing::WithParamInterface<LetGoCase> {
 protected:
  void TearDown() override { setWorld(World::kThere); }
  // The drive's folder away (renamed), or the record's folder a link.
  void setWorld(World world) {
    if (world_ == world) return;
    if (world_ == World::kDriveAway) {
      ASSERT_EQ(0, rename(away_.c_str(), drive_.path().c_str()));
    }
    if (world_ == World::kLinkAtTheFolder) {
      ASSERT_EQ(0, unlink(at("stick").c_str()));
      ASSERT_EQ(0, mkdir(at("stick").c_str(), 0755));
    }
    if (world == World::kDriveAway) {
      ASSERT_EQ(0, rename(drive_.path().c_str(), away_.c_str()));
    }
    if (world == World::kLinkAtTheFolder) {
      ASSERT_EQ(0, rmdir(at("stick").c_str()));
      ASSERT_EQ(0, symlink(data_.path().c_str(), at("stick").c_str()));
    }
    world_ = world;
  }
  World world_ = World::kThere;
  std::string away_ = drive_.path() + ".away";
};

TEST_P(LetGo, OnlyOnMissesOverTime) {
  const LetGoCase& c = GetParam();
  ASSERT_EQ(0, mkdir(at("stick").c_str(), 0755));
  const std::string name = reserve("stick", c.kind);
  const bool users = platform::HoldsUsersEntry(c.kind);
  size_t looked = 0;
  size_t total = 0;
  for (const Look& look : c.looks) total += look.count;
  for (const Look& look : c.looks) {
    for (int i = 0; i < look.count; ++i) {
      now_ += look.step_ns;
      setWorld(look.world);
      const bool last = ++looked == total;
      const platform::SweepReport report = sweep(look.world == World::kLinkAtTheFolder ? ELOOP : 0);
      const size_t let_go = report.let_go.size() + report.staging_let_go.size();
      ASSERT_EQ(last && c.let_go ? 1u : 0u, let_go) << "look " << looked;
      if (let_go == 0) {
        EXPECT_EQ(1u, report.waiting);
        EXPECT_EQ(users ? 1u : 0u, report.absent.size()) << "said as waiting at look " << looked;
      }
    }
  }
  if (!c.let_go) {
    EXPECT_FALSE(ledgerGone());
    return;
  }
  // Not struck (the caller killed before it said it): let go again at the next sweep, then struck.
  for (const bool strike : {false, true}) {
    const platform::SweepReport report = strike ? sweepAndStrike() : sweep();
    const std::vector<platform::WaitingName>& let_go = users ? report.let_go : report.staging_let_go;
    ASSERT_EQ(1u, let_go.size());
    EXPECT_EQ(name, let_go[0].name);
    EXPECT_EQ("stick", let_go[0].folder.relative);
    EXPECT_EQ(kTask, let_go[0].task);
    if (users) {
      EXPECT_EQ(kOriginal, let_go[0].original);
    }
    EXPECT_TRUE(report.absent.empty()) << "said as let go, not as waiting";
    EXPECT_EQ(0u, report.waiting);
  }
  const platform::SweepReport after = sweep();
  EXPECT_TRUE(after.absent.empty());
  EXPECT_TRUE(after.let_go.empty());
  EXPECT_TRUE(ledgerGone());
  EXPECT_FALSE(platform::PathExists(ledger_ + platform::kLooksSuffix));
}

using K = platform::HiddenKind;
using W = World;

INSTANTIATE_TEST_SUITE_P(
    Table, LetGo,
    ::testing::Values(
        // Daily looks: the 31st has 30 days of counted time on 31 days.
        LetGoCase{"DailyLooks", K::kSetAside, {{kDays + 1, kDay, W::kThere}}, true},
        LetGoCase{"DailyLooksOneShort", K::kSetAside, {{kDays, kDay, W::kThere}}, false},
        LetGoCase{"StandInDaily", K::kStandIn, {{kDays + 1, kDay, W::kThere}}, true},
        LetGoCase{"StagingDaily", K::kStaging, {{kDays + 1, kDay, W::kThere}}, true},
        // A clock stepped on, a machine off for a month: one gap counts a day.
        LetGoCase{"AClockStep", K::kSetAside, {{1, 0, W::kThere}, {1, 31 * kDay, W::kThere}}, false},
        LetGoCase{"AMonthOffThenDaily", K::kSetAside, {{1, 0, W::kThere}, {1, 31 * kDay, W::kThere},
                                                        {kDays - 2, kDay, W::kThere}}, false},
        // A clock set back: no day counts twice, and the gap counts nothing.
        LetGoCase{"AClockSetBack", K::kSetAside, {{kDays / 2, kDay, W::kThere}, {1, -400 * kDay, W::kThere},
                                                   {kDays / 2 + 1, kDay, W::kThere}}, false},
        // The drive away counts nothing, however long.
        LetGoCase{"TheDriveAway", K::kSetAside, {{kDays + 1, kDay, W::kDriveAway}}, false},
        LetGoCase{"TheDriveAwayThenOneMiss", K::kSetAside, {{kDays + 1, kDay, W::kDriveAway}, {1, kDay, W::kThere}},
                  false},
        // Errors (a link at the folder) count nothing: then one miss is one day.
        LetGoCase{"ErrorsThenOneMiss", K::kSetAside, {{kDays + 1, kDay, W::kLinkAtTheFolder}, {1, kDay, W::kThere}},
                  false},
        // Many looks on few days.
        LetGoCase{"ManyLooksOnFewDays", K::kSetAside, {{kDays + 1, kDay / 10, W::kThere}}, false}),
    [](const ::testing::TestParamInfo<LetGoCase>& param_info) { return param_info.param.name; });

// The time written in a record never counts: a record written while the clock ran 400 days behind
// (a dead clock battery), or 31 days ago, then one look with the right clock, waits.
TEST_F(WaitFixture, TheRecordsOwnTimeNeverCounts) {
  const uint64_t right = now_;
  for (const uint64_t behind : {400 * platform::kNsPerDay, platform::kLetGoAfterNs + platform::kNsPerDay}) {
    now_ = right - behind;
    const std::string name = reserve("", platform::HiddenKind::kSetAside);
    now_ = right;
    const platform::SweepReport report = sweepAndStrike();
    EXPECT_TRUE(report.let_go.empty());
    EXPECT_TRUE(std::any_of(report.absent.begin(), report.absent.end(),
                            [&name](const platform::WaitingName& waiting) { return waiting.name == name; }))
        << "said as waiting";
  }
}

// A record taken again from a kept copy of the ledger begins its wait afresh: the looks its key
// had are not its own.
TEST_F(WaitFixture, ARecordTakenFromACopyBeginsItsWaitAfresh) {
  const std::string name = reserve("", platform::HiddenKind::kSetAside);
  for (int day = 0; day < kDays; ++day) {
    now_ += platform::kNsPerDay;
    EXPECT_TRUE(sweep().let_go.empty());
  }
  // The ledger lost (and its record kept in a copy): the record is taken again.
  std::vector<platform::HiddenRecord> records;
  {
    platform::HiddenRecord record;
    record.kind = platform::HiddenKind::kSetAside;
    record.folder = {drive_.path(), ""};
    record.name = name;
    record.original = kOriginal;
    platform::UniqueFd folder(open(drive_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(0, platform::SetHiddenFolder(folder.get(), &record));
    records.push_back(record);
  }
  ASSERT_EQ(0, unlink(ledger_.c_str()));
  {
    platform::HiddenNameLedger hidden(ledger_, clock());
    ASSERT_EQ(0, hidden.adopt(records));
  }
  now_ += platform::kNsPerDay;
  const platform::SweepReport report = sweep();
  EXPECT_TRUE(report.let_go.empty()) << "a 31st look on the old looks would let it go";
  EXPECT_EQ(1u, report.absent.size());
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
  now_ += platform::kLetGoAfterNs + platform::kNsPerDay;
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
