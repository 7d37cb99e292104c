#include "platform/files/restore_ledger/placement_ledger.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/restore_ledger/framed_log.h"
#include "platform/files/restore_ledger/random_name_choice.h"
#include "platform/files/unique_fd.h"
#include "platform/files/windows_error.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kCycles = 500;

off_t SizeOf(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

std::vector<std::string> HiddenIn(const std::string& folder) {
  std::vector<std::string> found;
  for (const std::string& name : testsupport::folderNames(folder)) {
    if (platform::IsHiddenName(name)) found.push_back(name);
  }
  return found;
}

class HiddenNamesTest : public ::testing::Test {
 protected:
  std::string ledger() const { return data_.file("hidden-names"); }
  platform::UniqueFd openFolder(const std::string& path) const {
    return platform::UniqueFd(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  platform::SweepReport sweep() {
    platform::PlacementLedger hidden(ledger());
    platform::SweepReport report;
    EXPECT_EQ(platform::kErrorSuccess, hidden.sweep(&report));
    return report;
  }
  // A run killed while its staging folder on the drive holds half a copy: nothing of the ledger's
  // own cleaning runs.
  void leaveTheStagingFolderOfAKilledRun() {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto* hidden = new platform::PlacementLedger(ledger());
      int staging = -1;
      const int folder = open(drive_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      const bool made = hidden->stagingFor(folder, {drive_.path(), ""}, &staging) == 0 &&
                        testsupport::writeFile("/proc/self/fd/" + std::to_string(staging) + "/f0", "half a copy");
      _exit(made ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  testsupport::TempDir data_;
  testsupport::TempDir drive_;
};

// A name is needed only while its entry may exist: struck once it is gone, the ledger stays a
// few records long however many names a restore makes.
TEST_F(HiddenNamesTest, StruckNamesKeepTheLedgerSmall) {
  platform::PlacementLedger hidden(ledger());
  platform::UniqueFd folder = openFolder(drive_.path());
  std::string lasting;
  ASSERT_EQ(0, hidden.reserveStandIn(folder.get(), {drive_.path(), ""}, "docs", 1, 2, &lasting));
  const off_t one = SizeOf(ledger());
  off_t largest = 0;
  for (int i = 0; i < kCycles; ++i) {
    std::string name;
    ASSERT_EQ(0, hidden.reserveStandIn(folder.get(), {drive_.path(), ""}, "docs", 1, 2, &name));
    ASSERT_EQ(0, hidden.strike({drive_.path(), ""}, name));
    largest = std::max(largest, SizeOf(ledger()));
  }
  EXPECT_LE(largest, static_cast<off_t>(64 * 1024 + 1024)) << "written anew with the live names alone";
  ASSERT_EQ(0, hidden.strike({drive_.path(), ""}, lasting));
  EXPECT_EQ(0, SizeOf(ledger())) << "emptied once no name is left";
  EXPECT_GT(one, 0);
}

// With many names waiting (a drive away), a strike appends a few bytes and no more: the ledger is
// written anew only once the bytes of what was struck outweigh those of the names still live.
TEST_F(HiddenNamesTest, AStrikeRewritesTheLedgerOnlyOnceTheDeadOutweighTheLive) {
  constexpr size_t kWaiting = 2000;
  platform::UniqueFd folder = openFolder(drive_.path());
  {
    platform::FramedLog log(ledger(), platform::kMaxLedgerBytes);
    platform::FramedLog::Opened opened;
    ASSERT_EQ(0, log.open(&opened));
    platform::LedgerRecord record;
    ASSERT_EQ(0, platform::FileSystemIdentityOf(folder.get(), &record.place));
    record.kind = platform::LedgerRecordKind::kSetAside;
    record.folder = {drive_.path(), "away"};
    for (size_t i = 0; i < kWaiting; ++i) {
      record.original = "docs" + std::to_string(i);
      record.name = record.original + " (kept by restore)";
      ASSERT_EQ(0, log.append(platform::EncodeLedgerRecord(record, false), false));
    }
  }
  const off_t full = SizeOf(ledger());
  ASSERT_GT(full, static_cast<off_t>(64 * 1024));
  platform::PlacementLedger hidden(ledger());
  struct stat first;
  ASSERT_EQ(0, lstat(ledger().c_str(), &first));
  size_t struck = 0;
  for (; struck < kWaiting; ++struck) {
    const std::string original = "docs" + std::to_string(struck);
    ASSERT_EQ(0, hidden.strike({drive_.path(), "away"}, original + " (kept by restore)"));
    struct stat now;
    ASSERT_EQ(0, lstat(ledger().c_str(), &now));
    if (now.st_ino != first.st_ino) break;
    ASSERT_GT(now.st_size, full) << "appended to, not written anew";
  }
  EXPECT_GT(struck, kWaiting / 4) << "written anew while the live outweighed the dead";
  EXPECT_LT(struck, kWaiting / 2) << "never written anew";
  EXPECT_LT(SizeOf(ledger()), full) << "written anew with the live names alone";
}

// Files copied across file systems are assembled in one staging folder per mount: in the
// drive's folder when it is on that mount, else in the folder written to; they go with the run.
TEST_F(HiddenNamesTest, OneStagingFolderPerMountGoesWithTheRun) {
  ASSERT_EQ(0, mkdir(drive_.file("a").c_str(), 0755));
  ASSERT_EQ(0, mkdir(drive_.file("b").c_str(), 0755));
  std::string why;
  auto inner = testsupport::ScratchMount::Tmpfs(drive_.file("inner"), 1 << 20, &why);
  if (!inner) GTEST_SKIP() << why;
  ASSERT_EQ(0, mkdir(drive_.file("inner/c").c_str(), 0755));
  {
    platform::PlacementLedger hidden(ledger());
    int first = -1;
    int second = -1;
    int other = -1;
    ASSERT_EQ(0, hidden.stagingFor(openFolder(drive_.file("a")).get(), {drive_.path(), "a"}, &first));
    ASSERT_EQ(0, hidden.stagingFor(openFolder(drive_.file("b")).get(), {drive_.path(), "b"}, &second));
    EXPECT_EQ(first, second);
    ASSERT_EQ(0, hidden.stagingFor(openFolder(drive_.file("inner/c")).get(), {drive_.path(), "inner/c"}, &other));
    EXPECT_NE(first, other);
    EXPECT_EQ(1u, HiddenIn(drive_.path()).size());
    EXPECT_EQ(1u, HiddenIn(drive_.file("inner/c")).size());
    platform::UniqueFd made(openat(first, hidden.stagingName().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    EXPECT_TRUE(made.valid());
  }
  EXPECT_TRUE(HiddenIn(drive_.path()).empty());
  EXPECT_TRUE(HiddenIn(drive_.file("inner/c")).empty());
  EXPECT_EQ(0, SizeOf(ledger()));
}

// A staging folder that went meanwhile (with a folder a restore replaced) is made again.
TEST_F(HiddenNamesTest, AStagingFolderThatWentIsMadeAgain) {
  platform::PlacementLedger hidden(ledger());
  int staging = -1;
  ASSERT_EQ(0, hidden.stagingFor(openFolder(drive_.path()).get(), {drive_.path(), ""}, &staging));
  const std::vector<std::string> made = HiddenIn(drive_.path());
  ASSERT_EQ(1u, made.size());
  // Gone whole, its mark with it.
  ASSERT_EQ(0, unlink(drive_.file(made[0] + "/" + platform::kStagingMarkName).c_str()));
  ASSERT_EQ(0, rmdir(drive_.file(made[0]).c_str()));
  ASSERT_EQ(0, hidden.stagingFor(openFolder(drive_.path()).get(), {drive_.path(), ""}, &staging));
  platform::UniqueFd file(openat(staging, hidden.stagingName().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  EXPECT_TRUE(file.valid());
  EXPECT_EQ(1u, HiddenIn(drive_.path()).size());
}

// Killed while staging folders stand, the service leaves them hidden: the sweep takes each with
// what of the agent's it holds; one made but not yet known by its inode goes only while empty, and
// one that holds anything then is no proven staging folder: it takes a visible name, said.
TEST_F(HiddenNamesTest, ASweepAfterAKillTakesTheStagingFolders) {
  ASSERT_NO_FATAL_FAILURE(leaveTheStagingFolderOfAKilledRun());
  ASSERT_EQ(1u, HiddenIn(drive_.path()).size());

  // Two more, as the sweep meets them when a kill came between the folder and its inode.
  platform::FramedLog log(ledger(), platform::kMaxLedgerBytes);
  platform::FramedLog::Opened opened;
  ASSERT_EQ(0, log.open(&opened));
  platform::UniqueFd folder = openFolder(drive_.path());
  for (const char* name : {"emptyfolder", "notempty"}) {
    platform::LedgerRecord made;
    ASSERT_EQ(0, platform::FileSystemIdentityOf(folder.get(), &made.place));
    made.folder = {drive_.path(), ""};
    made.name = std::string(platform::kHiddenNamePrefix) + name;
    ASSERT_EQ(0, mkdir(drive_.file(made.name).c_str(), 0700));
    ASSERT_EQ(0, log.append(platform::EncodeLedgerRecord(made, false), true));
  }
  const std::string someone = drive_.file(std::string(platform::kHiddenNamePrefix) + "notempty/x");
  ASSERT_TRUE(testsupport::writeFile(someone, "not the agent's"));

  const platform::SweepReport report = sweep();
  EXPECT_EQ(std::vector<std::string>{}, HiddenIn(drive_.path()));
  const std::string shown = "harbrix-restore-notempty (kept by restore)";
  EXPECT_EQ("not the agent's", testsupport::readFile(drive_.file(shown + "/x")));
  ASSERT_EQ(1u, report.shown.size());
  EXPECT_EQ(shown, report.shown[0].where.relative);
}

// A staging folder a killed run left, whose record went with its ledger (deleted, or set aside as
// refused), stays at the next run into its folder: its form, its mark and the names of the files
// it holds are anyone's to copy, so nothing proves it the agent's. Lookalikes stay whole too:
// another's, one holding anything else, one of another form, and one the ledger records.
TEST_F(HiddenNamesTest, AStagingFolderWhoseRecordWasLostStaysAtTheNextRun) {
  ASSERT_NO_FATAL_FAILURE(leaveTheStagingFolderOfAKilledRun());
  const std::vector<std::string> left = HiddenIn(drive_.path());
  ASSERT_EQ(1u, left.size());
  ASSERT_EQ(0, unlink(ledger().c_str())) << "the ledger lost";

  const std::string prefix = platform::kHiddenNamePrefix;
  const std::string anothers = prefix + "00000000000000a1";
  const std::string holds_more = prefix + "00000000000000a2";
  const std::string other_form = prefix + "notmine0";
  for (const std::string& name : {anothers, holds_more, other_form}) {
    ASSERT_EQ(0, mkdir(drive_.file(name).c_str(), 0700));
    ASSERT_TRUE(testsupport::writeFile(drive_.file(name + "/f0"), "someone's"));
  }
  ASSERT_EQ(0, chown(drive_.file(anothers).c_str(), 65534, 65534));
  ASSERT_EQ(0, chown(drive_.file(anothers + "/f0").c_str(), 65534, 65534));
  ASSERT_TRUE(testsupport::writeFile(drive_.file(holds_more + "/notes.txt"), "someone's"));
  // One the ledger records: left for the sweep.
  const std::string recorded = prefix + "00000000000000a3";
  ASSERT_EQ(0, mkdir(drive_.file(recorded).c_str(), 0700));
  {
    platform::FramedLog log(ledger(), platform::kMaxLedgerBytes);
    platform::FramedLog::Opened opened;
    ASSERT_EQ(0, log.open(&opened));
    platform::LedgerRecord record;
    platform::UniqueFd folder = openFolder(drive_.path());
    ASSERT_EQ(0, platform::FileSystemIdentityOf(folder.get(), &record.place));
    record.folder = {drive_.path(), ""};
    record.name = recorded;
    ASSERT_EQ(0, log.append(platform::EncodeLedgerRecord(record, false), true));
  }

  platform::PlacementLedger next(ledger());
  platform::UniqueFd folder = openFolder(drive_.path());
  int staging = -1;
  ASSERT_EQ(0, next.stagingFor(folder.get(), {drive_.path(), ""}, &staging));
  const std::vector<std::string> now = HiddenIn(drive_.path());
  EXPECT_NE(now.end(), std::find(now.begin(), now.end(), left[0])) << "the left staging folder stays";
  EXPECT_EQ("half a copy", testsupport::readFile(drive_.file(left[0] + "/f0")));
  for (const std::string& name : {anothers, holds_more, other_form}) {
    EXPECT_EQ("someone's", testsupport::readFile(drive_.file(name + "/f0"))) << name;
  }
  EXPECT_EQ("someone's", testsupport::readFile(drive_.file(holds_more + "/notes.txt")));
  EXPECT_NE(now.end(), std::find(now.begin(), now.end(), recorded));
}

// The file an earlier version counted its looks in beside the ledger is read by nothing now: the
// sweep deletes it, with a ledger or without one.
TEST_F(HiddenNamesTest, AnEarlierVersionsLooksFileGoesAtTheSweep) {
  for (const bool with_ledger : {true, false}) {
    if (with_ledger) {
      platform::PlacementLedger hidden(ledger());
      platform::UniqueFd folder = openFolder(drive_.path());
      std::string name;
      ASSERT_EQ(0, hidden.reserveStandIn(folder.get(), {drive_.path(), ""}, "docs", 1, 2, &name));
    }
    ASSERT_TRUE(testsupport::writeFile(ledger() + ".looks", "counted looks"));
    sweep();
    EXPECT_NE(0, access((ledger() + ".looks").c_str(), F_OK)) << (with_ledger ? "with" : "without") << " a ledger";
  }
}

// What stands at the name of the file the ledger's writers take turns on, if it is no regular file
// (a FIFO, a link, a folder), is set aside and never followed, and names are recorded as ever.
TEST_F(HiddenNamesTest, ANonFileAtTheTurnsNameIsSetAsideAndNamesAreRecorded) {
  const std::string turns = ledger() + platform::WriterLock::kSuffix;
  const std::string elsewhere = data_.file("elsewhere");
  ASSERT_TRUE(testsupport::writeFile(elsewhere, "not the agent's"));
  const std::vector<std::pair<const char*, std::function<int()>>> makes = {
      {"fifo", [&] { return mkfifo(turns.c_str(), 0600); }},
      {"link", [&] { return symlink(elsewhere.c_str(), turns.c_str()); }},
      {"folder", [&] { return mkdir(turns.c_str(), 0700); }},
  };
  platform::UniqueFd folder = openFolder(drive_.path());
  for (const auto& make : makes) {
    ASSERT_EQ(0, make.second()) << make.first;
    platform::PlacementLedger hidden(ledger());
    std::string name;
    EXPECT_EQ(0, hidden.reserveStandIn(folder.get(), {drive_.path(), ""}, make.first, 1, 2, &name)) << make.first;
    EXPECT_TRUE(hidden.isLive({drive_.path(), ""}, name)) << make.first;
    struct stat st;
    ASSERT_EQ(0, lstat(turns.c_str(), &st)) << make.first;
    EXPECT_TRUE(S_ISREG(st.st_mode)) << make.first;
    EXPECT_EQ(0, lstat((turns + platform::WriterLock::kRefusedSuffix).c_str(), &st)) << make.first;
    EXPECT_EQ("not the agent's", testsupport::readFile(elsewhere)) << "never followed";
    ASSERT_EQ(0, unlink(turns.c_str()));
    const std::string refused = turns + platform::WriterLock::kRefusedSuffix;
    ASSERT_EQ(0, S_ISDIR(st.st_mode) ? rmdir(refused.c_str()) : unlink(refused.c_str()));
  }
}

// A ledger replaced by a link, a FIFO or a huge file is set aside unread and told once; the
// names recorded after it are kept in a new one.
TEST_F(HiddenNamesTest, ARefusedLedgerIsToldOnceAndANewOneBegins) {
  ASSERT_EQ(0, mkfifo(ledger().c_str(), 0600));
  platform::PlacementLedger hidden(ledger());
  platform::UniqueFd folder = openFolder(drive_.path());
  ASSERT_EQ(0, mkdir(drive_.file("docs").c_str(), 0755));
  std::string name;
  ASSERT_EQ(0, hidden.reserveStandIn(folder.get(), {drive_.path(), ""}, "docs", 1, 2, &name));
  EXPECT_EQ(ledger() + ".refused", hidden.takeRefused());
  EXPECT_EQ("", hidden.takeRefused());
  struct stat st;
  ASSERT_EQ(0, lstat((ledger() + ".refused").c_str(), &st));
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_GT(SizeOf(ledger()), 0);

  ASSERT_EQ(0, symlink("/etc/passwd", (ledger() + ".link").c_str()));
  ASSERT_EQ(0, rename((ledger() + ".link").c_str(), ledger().c_str()));
  platform::PlacementLedger again(ledger());
  platform::SweepReport report;
  EXPECT_EQ(platform::kErrorSuccess, again.sweep(&report));
  EXPECT_EQ(ledger() + ".refused-1", report.refused);
}

// A header torn by a short write is cut off; the names recorded before it are swept as ever.
TEST_F(HiddenNamesTest, ATornRecordLeavesTheNamesBeforeItWhole) {
  ASSERT_EQ(0, mkdir(drive_.file("docs").c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(drive_.file("docs/keep.txt"), "keep"));
  std::string aside;
  {
    platform::PlacementLedger hidden(ledger());
    struct stat docs;
    ASSERT_EQ(0, lstat(drive_.file("docs").c_str(), &docs));
    ASSERT_EQ(0, hidden.reserveStandIn(openFolder(drive_.path()).get(), {drive_.path(), ""}, "docs", docs.st_ino, 2, &aside));
  }
  ASSERT_EQ(0, rename(drive_.file("docs").c_str(), drive_.file(aside).c_str()));
  const std::string whole = testsupport::readFile(ledger());
  const std::string torn = platform::FrameRecord(std::string(200, 'x')).substr(0, 5);
  ASSERT_TRUE(testsupport::writeFile(ledger(), whole + torn));

  const platform::SweepReport report = sweep();
  EXPECT_EQ(ledger(), report.cut);
  EXPECT_EQ("keep", testsupport::readFile(drive_.file("docs/keep.txt")));
  EXPECT_TRUE(HiddenIn(drive_.path()).empty());
  EXPECT_EQ(-1, SizeOf(ledger())) << "nothing left to keep";
}

namespace hidden_names_ledger_damage {

// A flipped byte in the ledger's first record: named by its offset, the ledger kept as it was,
// and the names of the records after it swept as ever (the folder set aside comes back).
TEST_F(HiddenNamesTest, ADamagedFirstRecordLeavesTheNamesAfterItSwept) {
  ASSERT_EQ(0, mkdir(drive_.file("other").c_str(), 0755));
  ASSERT_EQ(0, mkdir(drive_.file("docs").c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(drive_.file("docs/keep.txt"), "keep"));
  std::string first;
  std::string aside;
  {
    platform::PlacementLedger hidden(ledger());
    struct stat docs;
    ASSERT_EQ(0, lstat(drive_.file("docs").c_str(), &docs));
    ASSERT_EQ(0, hidden.reserveStandIn(openFolder(drive_.path()).get(), {drive_.path(), ""}, "other", 7, 8, &first));
    ASSERT_EQ(0, hidden.reserveStandIn(openFolder(drive_.path()).get(), {drive_.path(), ""}, "docs", docs.st_ino, 2, &aside));
  }
  ASSERT_EQ(0, rename(drive_.file("docs").c_str(), drive_.file(aside).c_str()));
  std::string bytes = testsupport::readFile(ledger());
  bytes[12] = static_cast<char>(bytes[12] ^ 1);
  ASSERT_TRUE(testsupport::writeFile(ledger(), bytes));

  const platform::SweepReport report = sweep();
  EXPECT_EQ(ledger() + ".damaged", report.refused);
  EXPECT_EQ(std::vector<size_t>{0}, report.damaged);
  EXPECT_TRUE(report.cut.empty()) << "damage is no torn end";
  EXPECT_EQ(bytes, testsupport::readFile(ledger() + ".damaged"));
  EXPECT_EQ("keep", testsupport::readFile(drive_.file("docs/keep.txt")));
  EXPECT_TRUE(HiddenIn(drive_.path()).empty());
}

// The task a name is made for is kept with it; a record written before tasks were kept (no task
// at its end) still reads, as task 0.
TEST(LedgerRecordTask, TheTaskIsKeptAndTheOlderFormStillReads) {
  platform::LedgerRecord record;
  record.kind = platform::LedgerRecordKind::kStandIn;
  record.folder = {"/drive", "in"};
  record.name = ".harbrix-restore-abc";
  record.original = "docs";
  record.inode = 42;
  record.task = 120;
  const std::string tasked = platform::EncodeLedgerRecord(record, false);
  // A record written before the tail was kept ends with the original name: no volume serial
  // (its length, 2 bytes), no size of the agent's file and no task (8 bytes each), and no
  // placeholder content (its length, 2 bytes) nor the time it was recorded (8 bytes), nor the
  // user's entry (its change and its mount, 8 bytes each, and the boot's id, here of no bytes), nor
  // whether its wait was said (1 byte), nor a birth time (8 bytes).
  constexpr size_t kTail = sizeof(uint16_t) + 2 * sizeof(uint64_t) + sizeof(uint16_t) + sizeof(uint64_t) +
                           2 * sizeof(uint64_t) + sizeof(uint16_t) + sizeof(uint8_t) + sizeof(uint64_t);
  const std::string older = tasked.substr(0, tasked.size() - kTail);

  platform::LedgerRecord read;
  bool struck = true;
  ASSERT_TRUE(platform::DecodeLedgerRecord(older, &read, &struck));
  EXPECT_FALSE(struck);
  EXPECT_FALSE(read.marked);
  EXPECT_EQ(0u, read.task);
  EXPECT_EQ("docs", read.original);
  EXPECT_EQ(42u, read.inode);
  ASSERT_TRUE(platform::DecodeLedgerRecord(tasked, &read, &struck));
  EXPECT_TRUE(read.marked);
  EXPECT_EQ(120u, read.task);
  EXPECT_FALSE(platform::DecodeLedgerRecord(tasked.substr(0, tasked.size() - 2), &read, &struck));
}

// A placeholder's content is kept with its record; a record written before it was kept (ending
// with the task) still reads, as a record of an empty placeholder.
TEST(LedgerRecordContent, ThePlaceholdersContentIsKeptAndTheOlderFormStillReads) {
  platform::LedgerRecord record;
  record.kind = platform::LedgerRecordKind::kPlaceholder;
  record.folder = {"/drive", "in"};
  record.name = "new.txt";
  record.task = 120;
  record.place.volume = "1234-ABCD";
  record.content = "0123456789abcdef";
  record.recorded_ns = 1797000000123456789ull;
  const std::string with_content = platform::EncodeLedgerRecord(record, false);
  // The user's entry (kept since) comes after: its change and mount, the boot's id, whether its
  // wait was said, and a birth time.
  const size_t entry_tail = 2 * sizeof(uint64_t) + sizeof(uint16_t) + sizeof(uint8_t) + sizeof(uint64_t);
  const std::string older = with_content.substr(
      0, with_content.size() - entry_tail - sizeof(uint16_t) - record.content.size() - sizeof(uint64_t));

  platform::LedgerRecord read;
  bool struck = true;
  ASSERT_TRUE(platform::DecodeLedgerRecord(with_content, &read, &struck));
  EXPECT_EQ(record.content, read.content);
  EXPECT_EQ(record.recorded_ns, read.recorded_ns);
  EXPECT_EQ("1234-ABCD", read.place.volume);
  EXPECT_EQ(120u, read.task);
  read.content = "left over";
  ASSERT_TRUE(platform::DecodeLedgerRecord(older, &read, &struck));
  EXPECT_TRUE(read.marked);
  EXPECT_EQ("", read.content);
  EXPECT_EQ(0u, read.recorded_ns);
  EXPECT_EQ(120u, read.task);
  EXPECT_EQ("new.txt", read.name);
}

// A name recorded while a task runs carries it through the ledger to the folder given back.
TEST_F(HiddenNamesTest, AFolderGivenBackNamesTheTaskThatSetItAside) {
  ASSERT_EQ(0, mkdir(drive_.file("docs").c_str(), 0755));
  std::string aside;
  {
    platform::PlacementLedger hidden(ledger());
    hidden.setTask(120);
    struct stat docs;
    ASSERT_EQ(0, lstat(drive_.file("docs").c_str(), &docs));
    ASSERT_EQ(0, hidden.reserveStandIn(openFolder(drive_.path()).get(), {drive_.path(), ""}, "docs", docs.st_ino, 2, &aside));
  }
  ASSERT_EQ(0, rename(drive_.file("docs").c_str(), drive_.file(aside).c_str()));
  const platform::SweepReport report = sweep();
  ASSERT_EQ(1u, report.kept.size());
  EXPECT_EQ(120u, report.kept[0].task);
  EXPECT_EQ("docs", report.kept[0].where.relative);
}

}  // namespace hidden_names_ledger_damage

// The user's entry at the original name is kept with the record of its hidden name (its change,
// its mount instance); a record written before it was kept (ending with the time) reads as one
// that proves nothing.
TEST(LedgerRecordEntry, TheUsersEntryIsKeptAndTheOlderFormStillReads) {
  platform::LedgerRecord record;
  record.kind = platform::LedgerRecordKind::kSetAside;
  record.folder = {"/drive", "in"};
  record.name = ".harbrix-restore-abc";
  record.original = "docs";
  record.inode = 42;
  record.recorded_ns = 1797000000123456789ull;
  record.entry_changed_ns = 1796000000987654321ull;
  record.entry_mount = 0x100000000012ull;
  record.boot = "0d6c4d7e-3c1e-4b8a-9f55-2a8e3f1b7c60";
  record.said_away = true;
  // As written before the birth time was kept.
  const std::string whole = platform::EncodeLedgerRecord(record, false);
  const std::string with_entry = whole.substr(0, whole.size() - sizeof(uint64_t));
  platform::LedgerRecord read;
  bool struck = true;
  ASSERT_TRUE(platform::DecodeLedgerRecord(with_entry, &read, &struck));
  EXPECT_EQ(record.entry_changed_ns, read.entry_changed_ns);
  EXPECT_EQ(record.entry_mount, read.entry_mount);
  EXPECT_EQ(record.boot, read.boot);
  EXPECT_EQ(record.recorded_ns, read.recorded_ns);
  EXPECT_TRUE(read.said_away);
  // Written before the wait was kept: never said.
  ASSERT_TRUE(platform::DecodeLedgerRecord(with_entry.substr(0, with_entry.size() - 1), &read, &struck));
  EXPECT_FALSE(read.said_away);
  EXPECT_EQ(record.boot, read.boot);
  const std::string older = with_entry.substr(
      0, with_entry.size() - sizeof(uint8_t) - 2 * sizeof(uint64_t) - sizeof(uint16_t) - record.boot.size());
  ASSERT_TRUE(platform::DecodeLedgerRecord(older, &read, &struck));
  EXPECT_EQ(0u, read.entry_changed_ns);
  EXPECT_EQ(0u, read.entry_mount);
  EXPECT_EQ("", read.boot);
  EXPECT_EQ(record.recorded_ns, read.recorded_ns);
  EXPECT_FALSE(platform::DecodeLedgerRecord(with_entry.substr(0, with_entry.size() - 2), &read, &struck));
}

// A staging folder's birth time is kept with its inode; a record written before it was reads as
// one without (0), and one cut inside it is damaged.
TEST(LedgerRecordBirth, TheBirthTimeIsKeptAndTheOlderFormStillReads) {
  platform::LedgerRecord record;
  record.kind = platform::LedgerRecordKind::kStaging;
  record.folder = {"/drive", ""};
  record.name = ".harbrix-restore-0123456789abcdef";
  record.inode = 42;
  record.born_ns = 1797000000123456789ull;
  record.said_away = true;
  const std::string whole = platform::EncodeLedgerRecord(record, false);
  platform::LedgerRecord read;
  bool struck = true;
  ASSERT_TRUE(platform::DecodeLedgerRecord(whole, &read, &struck));
  EXPECT_EQ(record.born_ns, read.born_ns);
  EXPECT_TRUE(read.said_away);
  ASSERT_TRUE(platform::DecodeLedgerRecord(whole.substr(0, whole.size() - sizeof(uint64_t)), &read, &struck));
  EXPECT_EQ(0u, read.born_ns);
  EXPECT_TRUE(read.said_away);
  EXPECT_FALSE(platform::DecodeLedgerRecord(whole.substr(0, whole.size() - 1), &read, &struck));
}

// A make that failed leaves its name's record only where something stands under the name: a file
// system can answer an error yet leave the entry (mkdir on a full FAT drive under FUSE answers
// EPERM); EEXIST says the name was another's.
TEST(FailedMake, KeepsTheRecordOnlyWhereItLeftTheName) {
  testsupport::TempDir dir;
  platform::UniqueFd folder(open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(folder.valid());
  EXPECT_TRUE(platform::FailedMakeLeftNothing(folder.get(), "absent", EPERM));
  ASSERT_EQ(0, mkdir(dir.file("left").c_str(), 0700));
  EXPECT_FALSE(platform::FailedMakeLeftNothing(folder.get(), "left", EPERM));
  EXPECT_FALSE(platform::FailedMakeLeftNothing(folder.get(), "left", ENOSPC));
  EXPECT_TRUE(platform::FailedMakeLeftNothing(folder.get(), "left", EEXIST));
}

}  // namespace
