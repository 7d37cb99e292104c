// A user's folder that a restore moves out of its way takes a visible kept name beside its own
// ("docs (kept by restore)"), so a sweep only finishes what a crash interrupted, at the record's
// place (what it does with each kept folder: hidden_sweep_test.cpp). A record whose folder is not
// there waits; nothing is looked for elsewhere. Entries an earlier version hid are given back,
// never deleted. The ledger keeps at most kMaxRecords records, the oldest dropped.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files/restore_ledger/framed_log.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/restore_ledger/kept_entry.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr char kOriginal[] = "docs";

ino_t InodeAt(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class KeptSweep : public ::testing::Test {
 protected:
  std::string at(const std::string& name) const { return drive_.path() + "/" + name; }
  std::string reserve(const std::string& folder_path, const platform::ContainedPath& where, const std::string& original,
                      platform::LedgerRecordKind kind = platform::LedgerRecordKind::kSetAside, ino_t file = 2) {
    platform::PlacementLedger hidden(ledger_);
    platform::UniqueFd folder(open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::string name;
    EXPECT_EQ(0, hidden.reserveStandIn(folder.get(), where, original, 1, file, &name, kind, 3));
    return name;
  }
  platform::SweepReport sweep() {
    platform::PlacementLedger hidden(ledger_);
    platform::SweepReport report;
    EXPECT_EQ(0, hidden.sweep(&report));
    return report;
  }

  testsupport::TempDir drive_;
  testsupport::TempDir data_;
  std::string ledger_ = data_.file("ledger");
};

TEST_F(KeptSweep, TheAgentsFileUnderTheKeptNameGoesAndTheUsersFolderStays) {
  ASSERT_EQ(0, mkdir(at(kOriginal).c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(at("docs/a.txt"), "the user's"));
  // The agent's file, of the inode and size recorded.
  ASSERT_TRUE(testsupport::writeFile(at("agents"), "new"));
  const std::string kept =
      reserve(drive_.path(), {drive_.path(), ""}, kOriginal, platform::LedgerRecordKind::kStandIn, InodeAt(at("agents")));
  ASSERT_EQ(0, rename(at("agents").c_str(), at(kept).c_str()));
  const platform::SweepReport report = sweep();
  EXPECT_EQ(std::vector<std::string>{kOriginal}, testsupport::folderNames(drive_.path()));
  EXPECT_EQ("the user's", testsupport::readFile(at("docs/a.txt")));
  EXPECT_TRUE(report.kept.empty());
}

TEST_F(KeptSweep, ARecordWhoseFolderIsAwayWaitsAndIsSettledWhenItIsBack) {
  ASSERT_EQ(0, mkdir(at("stick").c_str(), 0755));
  const std::string kept = reserve(at("stick"), {drive_.path(), "stick"}, kOriginal);
  ASSERT_EQ(0, mkdir(at("stick/" + kept).c_str(), 0755));
  ASSERT_EQ(0, rename(at("stick").c_str(), at("away").c_str()));
  for (int sweeps = 0; sweeps < 3; ++sweeps) {
    const platform::SweepReport report = sweep();
    ASSERT_EQ(1u, report.away.size());
    EXPECT_EQ(kept, report.away[0].name);
    EXPECT_TRUE(report.away[0].users);
    EXPECT_EQ(1u, report.waiting);
  }
  ASSERT_EQ(0, rename(at("away").c_str(), at("stick").c_str()));
  const platform::SweepReport report = sweep();
  EXPECT_TRUE(report.away.empty());
  ASSERT_EQ(1u, report.kept.size());
  EXPECT_EQ("stick/docs", report.kept[0].where.relative) << "given back";
}

TEST_F(KeptSweep, AnEntryAnEarlierVersionHidIsGivenBackNeverDeleted) {
  // An earlier version's record: the same kinds, under a hidden name of the agent's.
  platform::PlacementLedger hidden(ledger_);
  const char kHiddenName[] = ".harbrix-restore-0123456789abcdef";
  ASSERT_EQ(0, mkdir(at(kHiddenName).c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(at(std::string(kHiddenName) + "/a.txt"), "the user's"));
  ASSERT_TRUE(testsupport::writeFile(at(kOriginal), "the backup's"));
  platform::LedgerRecord record;
  platform::UniqueFd folder(open(drive_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_EQ(0, platform::FileSystemIdentityOf(folder.get(), &record.place));
  record.kind = platform::LedgerRecordKind::kSetAside;
  record.folder = {drive_.path(), ""};
  record.name = kHiddenName;
  record.original = kOriginal;
  record.inode = InodeAt(at(kHiddenName));
  record.file_inode = InodeAt(at(kOriginal));
  record.file_size = 12;
  record.marked = true;
  // A second record of one that is not at its place any more.
  platform::LedgerRecord moved = record;
  moved.name = ".harbrix-restore-fedcba9876543210";
  platform::FramedLog log(ledger_, platform::kMaxLedgerBytes);
  platform::FramedLog::Opened opened;
  ASSERT_EQ(0, log.open(&opened));
  ASSERT_EQ(0, log.append(platform::EncodeLedgerRecord(record, false), true));
  ASSERT_EQ(0, log.append(platform::EncodeLedgerRecord(moved, false), true));
  const platform::SweepReport report = sweep();
  EXPECT_EQ("the user's", testsupport::readFile(at("docs (kept by restore)/a.txt")));
  ASSERT_EQ(1u, report.kept.size());
  ASSERT_EQ(1u, report.lost.size()) << "said with its name, which a search finds";
  EXPECT_EQ(moved.name, report.lost[0].name);
  EXPECT_NE(0, access(ledger_.c_str(), F_OK));
}

TEST_F(KeptSweep, AKeptNameIsVisibleBesideItsOwn) {
  EXPECT_EQ("docs (kept by restore)", platform::KeptFolderName("docs", 1));
  EXPECT_EQ("docs (kept by restore 2)", platform::KeptFolderName("docs", 2));
  EXPECT_TRUE(platform::IsKeptName("docs (kept by restore 2)", "docs"));
  EXPECT_FALSE(platform::IsKeptName("docs (kept by restore 2)", "doc"));
}

// A name too long for the suffix is cut on a character boundary: a character of 2, 3 or 4 bytes
// whose bytes the cut runs through goes whole, wherever within it the cut falls; one that ends
// right at the cut stays.
struct CutCase {
  const char* name;
  const char* character;  // UTF-8
  size_t bytes_before_cut;  // of the character, before the cut (its length: it ends there)
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class KeptNameCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(KeptNameCut, TheSuffixStaysWholeAndNoCharacterIsCut) {
  const CutCase& c = GetParam();
  const std::string suffix = " (kept by restore 3)";
  const size_t room = 255 - suffix.size();
  const std::string before(room - c.bytes_before_cut, 'x');
  const std::string original = before + c.character + "tail";
  const std::string kept = platform::KeptFolderName(original, 3);
  const bool whole = c.bytes_before_cut == std::string(c.character).size();
  EXPECT_EQ((whole ? before + c.character : before) + suffix, kept);
  EXPECT_LE(kept.size(), 255u);
  EXPECT_TRUE(platform::IsKeptName(kept, original));
  EXPECT_NE('.', kept[0]);
}

const CutCase kCutCases[] = {
    {"TwoBytesCutAfterOne", "\xc3\xa9", 1},
    {"TwoBytesEndingAtTheCut", "\xc3\xa9", 2},
    {"ThreeBytesCutAfterOne", "\xe2\x82\xac", 1},
    {"ThreeBytesCutAfterTwo", "\xe2\x82\xac", 2},
    {"FourBytesCutAfterOne", "\xf0\x9d\x84\x9e", 1},
    {"FourBytesCutAfterTwo", "\xf0\x9d\x84\x9e", 2},
    {"FourBytesCutAfterThree", "\xf0\x9d\x84\x9e", 3},
    {"FourBytesEndingAtTheCut", "\xf0\x9d\x84\x9e", 4},
};
INSTANTIATE_TEST_SUITE_P(Table, KeptNameCut, ::testing::ValuesIn(kCutCases),
                         [](const ::testing::TestParamInfo<CutCase>& param_info) { return param_info.param.name; });

// The bound is kept by dropping the record recorded first in time, which is neither the first in
// the file nor the first by name; the ledger is written unsynced at first, as records of many
// runs add up, and only the one record past the bound goes through the ledger.
TEST_F(KeptSweep, TheLedgerKeepsAtMostItsBoundDroppingTheOldest) {
  constexpr uint64_t kNsPerSecond = 1000ull * 1000 * 1000;
  constexpr uint64_t kBase = 1800000000ull * kNsPerSecond;
  constexpr uint64_t kDay = 86400 * kNsPerSecond;
  const size_t oldest = platform::kMaxRecords / 2 + 7;
  platform::UniqueFd folder(open(drive_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  {
    platform::FramedLog log(ledger_, platform::kMaxLedgerBytes);
    platform::FramedLog::Opened opened;
    ASSERT_EQ(0, log.open(&opened));
    platform::LedgerRecord record;
    ASSERT_EQ(0, platform::FileSystemIdentityOf(folder.get(), &record.place));
    record.kind = platform::LedgerRecordKind::kSetAside;
    record.folder = {drive_.path(), ""};
    record.marked = true;
    for (size_t i = 0; i < platform::kMaxRecords; ++i) {
      record.original = "docs" + std::to_string(i);
      record.name = platform::KeptFolderName(record.original, 1);
      // Each later than the one before, but for one a day older than all.
      record.recorded_ns = i == oldest ? kBase - kDay : kBase + i;
      ASSERT_EQ(0, log.append(platform::EncodeLedgerRecord(record, false), false));
    }
  }
  platform::PlacementLedger hidden(ledger_, [] { return kBase + platform::kMaxRecords; });
  std::string name;
  ASSERT_EQ(0, hidden.reserveStandIn(folder.get(), {drive_.path(), ""}, "new", 1, 2, &name,
                                     platform::LedgerRecordKind::kSetAside, 3));
  const std::vector<platform::LedgerRecord> dropped = hidden.takeDropped();
  ASSERT_EQ(1u, dropped.size());
  EXPECT_EQ("docs" + std::to_string(oldest), dropped[0].original);
  EXPECT_FALSE(hidden.isLive({drive_.path(), ""}, dropped[0].name));
  EXPECT_TRUE(hidden.isLive({drive_.path(), ""}, "docs0 (kept by restore)")) << "the first in the file stays";
  EXPECT_TRUE(hidden.isLive({drive_.path(), ""}, name));
}

}  // namespace
