#include "platform/files/hidden/ledger_salvage.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/hidden/framed_log.h"
#include "platform/files/hidden/framed_log_format.h"
#include "platform/files/hidden/hidden_names.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

// A hidden name of the agent's form that no ledger recorded.
constexpr char kLostName[] = ".harbrix-restore-0123456789abcdef";
constexpr char kKeptUnknown[] = "name unknown (kept by restore)";
constexpr uint64_t kTask = 7;

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// Fills the ledger with whole records that name nothing, past its bound.
std::string Oversized(const std::string& bytes) {
  std::string out = bytes;
  const std::string filler = platform::FrameRecord(std::string(platform::framed_log::kMaxRecordBytes / 2, 'f'));
  while (out.size() <= platform::kMaxLedgerBytes) out += filler;
  return out;
}

std::string DamagedAtTheStart(const std::string& bytes) {
  std::string out = platform::FrameRecord(std::string(40, 'd')) + bytes;
  out[platform::framed_log::kHeaderBytes + 1] ^= 0x01;
  return out;
}

// The ledger's last record's length with a bit set: it runs past the end.
std::string LastLengthFlipped(const std::string& bytes, size_t last) {
  std::string out = bytes;
  out[last + 1] ^= 0x20;
  return out;
}

class LedgerSalvageTest : public ::testing::Test {
 protected:
  std::string ledger() const { return data_.file("hidden-names"); }

  // The folder "docs" of `relative` set aside under a hidden name, as a restore does, recorded in
  // the ledger; the offset of its record there.
  size_t setAsideDocs(const std::string& relative = "") {
    const std::string folder = relative.empty() ? drive_.path() : drive_.file(relative);
    EXPECT_EQ(0, mkdir((folder + "/docs").c_str(), 0755));
    EXPECT_TRUE(testsupport::writeFile(folder + "/docs/keep.txt", "keep"));
    const size_t before = testsupport::readFile(ledger()).size();
    platform::HiddenNameLedger hidden(ledger());
    hidden.setTask(kTask);
    platform::UniqueFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    EXPECT_EQ(0, hidden.reserveStandIn(fd.get(), {drive_.path(), relative}, "docs", 0, 0, &aside_,
                                       platform::HiddenKind::kSetAside));
    EXPECT_EQ(0, rename((folder + "/docs").c_str(), (folder + "/" + aside_).c_str()));
    return before;
  }

  // Salvages, then sweeps, as a restore does at each sweep.
  platform::LedgerSalvage salvageAndSweep(platform::SweepReport* report) {
    platform::HiddenNameLedger hidden(ledger());
    platform::LedgerSalvage salvage;
    EXPECT_EQ(0, platform::SalvageKeptLedgers(hidden, {drive_.path()}, &salvage));
    hidden.sweep(report);
    return salvage;
  }

  testsupport::TempDir data_;
  testsupport::TempDir drive_;
  testsupport::TempDir outside_;
  std::string aside_;
};

// A ledger that could not be read as the ledger (past its bound; a damaged record; a damaged
// last length): what its records name comes back under its own name, and the copy goes.
struct ReadableCase {
  const char* name;
  int kind;  // 0: oversized, 1: damaged first record, 2: last length flipped
};

void PrintTo(const ReadableCase& c, std::ostream* out) { *out << c.name; }

class LedgerSalvageReadable : public LedgerSalvageTest, public ::testing::WithParamInterface<ReadableCase> {};

TEST_P(LedgerSalvageReadable, TheFolderComesBackAndTheCopyGoes) {
  const size_t last = setAsideDocs();
  const std::string bytes = testsupport::readFile(ledger());
  const std::string changed = GetParam().kind == 0   ? Oversized(bytes)
                              : GetParam().kind == 1 ? DamagedAtTheStart(bytes)
                                                     : LastLengthFlipped(bytes, last);
  ASSERT_TRUE(testsupport::writeFile(ledger(), changed));

  platform::SweepReport report;
  const platform::LedgerSalvage salvage = salvageAndSweep(&report);
  ASSERT_EQ(1u, salvage.copies.size());
  EXPECT_EQ(0, salvage.copies[0].error);
  EXPECT_TRUE(salvage.found.empty()) << "every name it held has its record";
  EXPECT_EQ("keep", testsupport::readFile(drive_.file("docs/keep.txt")));
  EXPECT_FALSE(Exists(drive_.file(aside_)));
  ASSERT_EQ(1u, report.kept.size());
  EXPECT_EQ("docs", report.kept[0].where.relative);
  EXPECT_TRUE(platform::FramedLog(ledger(), platform::kMaxLedgerBytes).keptAside().empty()) << "the copy went";
}

const ReadableCase kReadableCases[] = {{"Oversized", 0}, {"DamagedRecord", 1}, {"DamagedLastLength", 2}};
INSTANTIATE_TEST_SUITE_P(Table, LedgerSalvageReadable, ::testing::ValuesIn(kReadableCases),
                         [](const ::testing::TestParamInfo<ReadableCase>& param_info) { return param_info.param.name; });

// A refused copy's record of an entry not found now is no proof the entry is gone: it is taken
// into the ledger, to wait and be said with the ledger's own, and the copy goes.
TEST_F(LedgerSalvageTest, ARecordOfAnEntryNotFoundIsTakenIntoTheLedger) {
  setAsideDocs();
  ASSERT_EQ(0, rename(drive_.file(aside_).c_str(), outside_.file("moved").c_str()));
  ASSERT_TRUE(testsupport::writeFile(ledger(), Oversized(testsupport::readFile(ledger()))));

  platform::HiddenNameLedger hidden(ledger());
  platform::LedgerSalvage salvage;
  EXPECT_EQ(0, platform::SalvageKeptLedgers(hidden, {drive_.path()}, &salvage));
  ASSERT_EQ(1u, salvage.copies.size());
  EXPECT_EQ(1u, salvage.copies[0].adopted);
  EXPECT_TRUE(hidden.isLive({drive_.path(), ""}, aside_));
  EXPECT_TRUE(platform::FramedLog(ledger(), platform::kMaxLedgerBytes).keptAside().empty());
  platform::HiddenNameLedger again(ledger());
  EXPECT_TRUE(again.keptCopies().empty());
  EXPECT_TRUE(again.isLive({drive_.path(), ""}, aside_)) << "on disk, not only in memory";
}

// A link in the ledger's place holds nothing to read: never followed, and the agent's hidden
// names at the drive's folder that no record names come back under a visible name; a name the
// ledger records is left to its sweep.
TEST_F(LedgerSalvageTest, ALinkedLedgerGivesBackTheHiddenNamesOfTheDrive) {
  setAsideDocs();
  ASSERT_EQ(0, rename(ledger().c_str(), outside_.file("ledger").c_str()));
  const std::string target = testsupport::readFile(outside_.file("ledger"));
  ASSERT_EQ(0, symlink(outside_.file("ledger").c_str(), ledger().c_str()));
  ASSERT_EQ(0, mkdir(drive_.file(kLostName).c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(drive_.file(std::string(kLostName) + "/b.txt"), "b"));
  ASSERT_TRUE(testsupport::writeFile(drive_.file(".harbrix-restore-notrandom"), "not the agent's form"));
  std::string recorded;
  {
    platform::HiddenNameLedger hidden(ledger());
    platform::UniqueFd fd(open(drive_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(0, hidden.reserveStandIn(fd.get(), {drive_.path(), ""}, "other", 0, 0, &recorded,
                                       platform::HiddenKind::kSetAside));
    ASSERT_EQ(0, mkdir(drive_.file(recorded).c_str(), 0755));
    ASSERT_TRUE(testsupport::writeFile(drive_.file(recorded + "/o.txt"), "o"));
  }

  platform::SweepReport report;
  const platform::LedgerSalvage salvage = salvageAndSweep(&report);
  ASSERT_EQ(1u, salvage.copies.size());
  EXPECT_EQ(0, salvage.copies[0].error);
  EXPECT_TRUE(salvage.copies[0].lost);
  EXPECT_EQ(target, testsupport::readFile(outside_.file("ledger"))) << "never followed";
  // The folder set aside, whose record is behind the link, and the name no record ever had.
  ASSERT_EQ(2u, salvage.found.size());
  std::string held;
  for (const platform::FoundHidden& found : salvage.found) {
    EXPECT_EQ(0u, found.kept.relative.find("name unknown (kept by restore")) << found.kept.relative;
    for (const char* file : {"/keep.txt", "/b.txt"}) {
      if (Exists(drive_.file(found.kept.relative + file))) held += testsupport::readFile(drive_.file(found.kept.relative + file));
    }
  }
  EXPECT_TRUE(held == "keepb" || held == "bkeep") << held;
  EXPECT_EQ("o", testsupport::readFile(drive_.file("other/o.txt"))) << "given back by its record, under its name";
  EXPECT_EQ("not the agent's form", testsupport::readFile(drive_.file(".harbrix-restore-notrandom")));
  EXPECT_FALSE(Exists(ledger() + ".refused"));
}

// A damaged record lost the name of a folder set aside in a folder that a surviving record names:
// the folder is looked through and it comes back under a visible name.
TEST_F(LedgerSalvageTest, ANameWhoseRecordWasLostIsFoundInTheFoldersTheOthersName) {
  ASSERT_EQ(0, mkdir(drive_.file("r").c_str(), 0755));
  setAsideDocs("r");
  ASSERT_EQ(0, mkdir(drive_.file(std::string("r/") + kLostName).c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(ledger(), DamagedAtTheStart(testsupport::readFile(ledger()))));

  platform::SweepReport report;
  const platform::LedgerSalvage salvage = salvageAndSweep(&report);
  ASSERT_EQ(1u, salvage.found.size());
  EXPECT_EQ(std::string("r/") + kLostName, salvage.found[0].hidden.relative);
  EXPECT_EQ(std::string("r/") + kKeptUnknown, salvage.found[0].kept.relative);
  EXPECT_EQ(kTask, salvage.found[0].task) << "said as the task the copy's records name";
  EXPECT_TRUE(Exists(drive_.file(std::string("r/") + kKeptUnknown)));
  EXPECT_EQ("keep", testsupport::readFile(drive_.file("r/docs/keep.txt")));
  EXPECT_TRUE(platform::FramedLog(ledger(), platform::kMaxLedgerBytes).keptAside().empty());
}

// A mount point under a name of the agent's form is no entry the agent set aside: the salvage
// never renames it, nor enters it.
TEST_F(LedgerSalvageTest, AMountPointUnderAHiddenNameIsNeverRenamed) {
  ASSERT_EQ(0, symlink("/nonexistent", ledger().c_str()));
  const std::string point = drive_.file(kLostName);
  ASSERT_EQ(0, mkdir(point.c_str(), 0755));
  ASSERT_EQ(0, mkdir(outside_.file(kLostName).c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(outside_.file(std::string(kLostName) + "/x.txt"), "x"));
  if (mount(outside_.path().c_str(), point.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    GTEST_SKIP() << "a bind mount cannot be made here";
  }
  platform::HiddenNameLedger hidden(ledger());
  platform::LedgerSalvage salvage;
  const int salvaged = platform::SalvageKeptLedgers(hidden, {drive_.path()}, &salvage);
  const bool still_mounted = Exists(point + "/" + kLostName + "/x.txt");
  EXPECT_EQ(0, umount2(point.c_str(), MNT_DETACH));
  EXPECT_EQ(0, salvaged);
  EXPECT_TRUE(salvage.found.empty());
  EXPECT_TRUE(still_mounted) << "not renamed";
  EXPECT_TRUE(Exists(outside_.file(kLostName))) << "nothing in it renamed";
  EXPECT_FALSE(Exists(drive_.file(kKeptUnknown)));
}

// The only record of a folder set aside deep in a drive ("r/sub") is lost: the ledger a link or a
// FIFO, cut short anywhere, or zeroed in part. Every drive is walked whole, and the folder comes
// back beside its old name whatever the damage; the walk is noted, and the copy goes.
enum class Damage { kLink, kFifo, kCutInTheLength, kCutInThePayload, kOneByteShort, kZeroedHeader, kZeroedPayload,
                    kFlippedByte };

struct LostCase {
  const char* name;
  Damage damage;
};

void PrintTo(const LostCase& c, std::ostream* out) { *out << c.name; }

class LedgerSalvageLost : public LedgerSalvageTest, public ::testing::WithParamInterface<LostCase> {
 protected:
  void damage(Damage kind) {
    std::string bytes = testsupport::readFile(ledger());
    const size_t header = platform::framed_log::kHeaderBytes;
    ASSERT_LT(header + 8, bytes.size());
    switch (kind) {
      case Damage::kLink:
        ASSERT_EQ(0, rename(ledger().c_str(), outside_.file("ledger").c_str()));
        ASSERT_EQ(0, symlink(outside_.file("ledger").c_str(), ledger().c_str()));
        return;
      case Damage::kFifo:
        ASSERT_EQ(0, unlink(ledger().c_str()));
        ASSERT_EQ(0, mkfifo(ledger().c_str(), 0600));
        return;
      case Damage::kCutInTheLength: bytes.resize(2); break;
      case Damage::kCutInThePayload: bytes.resize(header + (bytes.size() - header) / 2); break;
      case Damage::kOneByteShort: bytes.pop_back(); break;
      case Damage::kZeroedHeader: std::fill(bytes.begin(), bytes.begin() + header, '\0'); break;
      case Damage::kZeroedPayload: std::fill(bytes.begin() + header, bytes.end(), '\0'); break;
      case Damage::kFlippedByte: bytes[header + 4] ^= 0x01; break;
    }
    ASSERT_TRUE(testsupport::writeFile(ledger(), bytes));
  }
};

TEST_P(LedgerSalvageLost, TheFolderComesBackFromAWalkOfEveryDrive) {
  ASSERT_EQ(0, mkdir(drive_.file("r").c_str(), 0755));
  ASSERT_EQ(0, mkdir(drive_.file("r/sub").c_str(), 0755));
  setAsideDocs("r/sub");
  damage(GetParam().damage);

  platform::SweepReport report;
  const platform::LedgerSalvage salvage = salvageAndSweep(&report);
  ASSERT_EQ(1u, salvage.copies.size());
  EXPECT_EQ(0, salvage.copies[0].error);
  EXPECT_TRUE(salvage.copies[0].lost);
  EXPECT_EQ(std::vector<std::string>{drive_.path()}, salvage.copies[0].walked);
  ASSERT_EQ(1u, salvage.found.size());
  EXPECT_EQ("r/sub/" + aside_, salvage.found[0].hidden.relative);
  EXPECT_EQ(std::string("r/sub/") + kKeptUnknown, salvage.found[0].kept.relative);
  EXPECT_EQ("keep", testsupport::readFile(drive_.file(std::string("r/sub/") + kKeptUnknown + "/keep.txt")));
  EXPECT_TRUE(platform::FramedLog(ledger(), platform::kMaxLedgerBytes).keptAside().empty()) << "the copy went";
}

const LostCase kLostCases[] = {{"Link", Damage::kLink},
                               {"Fifo", Damage::kFifo},
                               {"CutInTheLength", Damage::kCutInTheLength},
                               {"CutInThePayload", Damage::kCutInThePayload},
                               {"OneByteShort", Damage::kOneByteShort},
                               {"ZeroedHeader", Damage::kZeroedHeader},
                               {"ZeroedPayload", Damage::kZeroedPayload},
                               {"FlippedByteInItsOnlyRecord", Damage::kFlippedByte}};
INSTANTIATE_TEST_SUITE_P(Table, LedgerSalvageLost, ::testing::ValuesIn(kLostCases),
                         [](const ::testing::TestParamInfo<LostCase>& param_info) { return param_info.param.name; });

// A drive not there keeps the copy, and is named still to walk; the drives walked whole are not
// walked again at the next salvage, which walks only the one left, and then the copy goes.
TEST_F(LedgerSalvageTest, ADriveNotThereKeepsTheCopyUntilItIsWalked) {
  ASSERT_EQ(0, mkdir(drive_.file("r").c_str(), 0755));
  setAsideDocs("r");
  ASSERT_TRUE(testsupport::writeFile(ledger(), DamagedAtTheStart(testsupport::readFile(ledger())).substr(0, 20)));
  const std::string away = outside_.file("E");
  const std::vector<std::string> drives = {drive_.path(), away};
  {
    platform::HiddenNameLedger hidden(ledger());
    platform::LedgerSalvage salvage;
    EXPECT_EQ(ENOENT, platform::SalvageKeptLedgers(hidden, drives, &salvage));
    ASSERT_EQ(1u, salvage.copies.size());
    EXPECT_EQ(std::vector<std::string>{drive_.path()}, salvage.copies[0].walked);
    ASSERT_EQ(1u, salvage.copies[0].unwalked.size());
    EXPECT_EQ(away, salvage.copies[0].unwalked[0].folder);
    ASSERT_EQ(1u, salvage.found.size()) << "what the walked drive held is given back at once";
    EXPECT_EQ(std::vector<std::string>{away}, platform::DrivesStillToWalk(salvage.copies[0].path, drives));
  }
  // Made after its drive was walked: not looked for again.
  ASSERT_EQ(0, mkdir(drive_.file(kLostName).c_str(), 0755));
  ASSERT_EQ(0, mkdir(away.c_str(), 0755));
  platform::HiddenNameLedger hidden(ledger());
  platform::LedgerSalvage salvage;
  EXPECT_EQ(0, platform::SalvageKeptLedgers(hidden, drives, &salvage));
  ASSERT_EQ(1u, salvage.copies.size());
  EXPECT_EQ(std::vector<std::string>{away}, salvage.copies[0].walked);
  EXPECT_TRUE(salvage.found.empty());
  EXPECT_TRUE(Exists(drive_.file(kLostName)));
  EXPECT_TRUE(platform::FramedLog(ledger(), platform::kMaxLedgerBytes).keptAside().empty()) << "the copy went";
}

TEST(AgentsHiddenName, OnlyThePrefixAndSixteenHexDigits) {
  EXPECT_TRUE(platform::IsAgentsHiddenName(kLostName));
  EXPECT_FALSE(platform::IsAgentsHiddenName(".harbrix-restore-0123456789ABCDEF"));
  EXPECT_FALSE(platform::IsAgentsHiddenName(".harbrix-restore-0123456789abcde"));
  EXPECT_FALSE(platform::IsAgentsHiddenName(".harbrix-restore-0123456789abcdef0"));
  EXPECT_FALSE(platform::IsAgentsHiddenName("docs"));
}

}  // namespace
