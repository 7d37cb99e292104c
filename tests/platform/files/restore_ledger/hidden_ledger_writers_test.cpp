// Two objects on one ledger file, as the start's sweep and a restore run have them: the sweep
// reads in one turn, acts on the drives outside any, and writes back in another only what it
// settled, so a name the run records while the sweep is on a drive is never lost, a name the
// sweep settled never comes back, and a record the sweep said waits keeps that it was said; and
// a writer whose view another's clear and append left the ledger's size for never writes from it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "platform/files/restore_ledger/framed_log.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

// The names the ledger file at `path` holds live now, read as a new process would.
std::set<std::string> LiveNamesIn(const std::string& path, bool* said_away = nullptr) {
  platform::FramedLog log(path, platform::kMaxLedgerBytes);
  platform::FramedLog::Opened opened;
  std::set<std::string> live;
  if (log.open(&opened, false) != 0) return live;
  for (const std::string& payload : opened.records) {
    platform::LedgerRecord record;
    bool struck = false;
    if (!platform::DecodeLedgerRecord(payload, &record, &struck)) continue;
    if (struck) {
      live.erase(record.original);
    } else {
      live.insert(record.original);
      if (said_away != nullptr && record.original == "away") *said_away = record.said_away;
    }
  }
  return live;
}

// The run's step that comes while the sweep is on a drive (there, the moment before it deletes a
// staging folder a kill left): the run records a name of its own, once.
class RunRecordsMeanwhile : public platform::RaceWindow {
 public:
  RunRecordsMeanwhile(platform::PlacementLedger& run, std::string drive) : run_(run), drive_(std::move(drive)) {}
  void reached(int, const std::string&) override {
    if (done_) return;
    done_ = true;
    recorded_ = Reserve(run_, drive_, "during");
  }
  static int Reserve(platform::PlacementLedger& run, const std::string& drive, const std::string& original) {
    platform::UniqueFd folder(open(drive.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::string name;
    return run.reserveStandIn(folder.get(), {drive, ""}, original, 1, 2, &name, platform::LedgerRecordKind::kSetAside, 3);
  }
  bool done_ = false;
  int recorded_ = -1;

 private:
  platform::PlacementLedger& run_;
  const std::string drive_;
};

TEST(HiddenLedgerWriters, TheSweepAndARunNeverLoseEachOthersRecords) {
  testsupport::TempDir data;
  testsupport::TempDir drive;
  const std::string ledger = data.file("restore-hidden-names");
  // A staging folder a killed run left, with its record.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto* left = new platform::PlacementLedger(ledger);
    int staging = -1;
    const int folder = open(drive.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    _exit(left->stagingFor(folder, {drive.path(), ""}, &staging) == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // The run has the ledger open, with a name of its own whose folder then goes away.
  platform::PlacementLedger run(ledger);
  ASSERT_EQ(0, mkdir(drive.file("stick").c_str(), 0755));
  ASSERT_EQ(0, RunRecordsMeanwhile::Reserve(run, drive.file("stick"), "away"));
  ASSERT_EQ(0, rename(drive.file("stick").c_str(), drive.file("gone").c_str()));

  platform::PlacementLedger sweeper(ledger);
  RunRecordsMeanwhile meanwhile(run, drive.path());
  sweeper.setRaceWindow(&meanwhile);
  platform::SweepReport report;
  EXPECT_EQ(0, sweeper.sweep(&report));
  ASSERT_TRUE(meanwhile.done_) << "the sweep never reached the staging folder";
  EXPECT_EQ(0, meanwhile.recorded_) << "the run waited on the sweep";
  ASSERT_EQ(1u, report.away.size());

  bool said_away = false;
  EXPECT_EQ((std::set<std::string>{"away", "during"}), LiveNamesIn(ledger, &said_away))
      << "the staging folder settled, the run's name recorded meanwhile kept";
  EXPECT_TRUE(said_away) << "the wait said once";

  // The run goes on with what the sweep wrote, not with what it had read before.
  ASSERT_EQ(0, RunRecordsMeanwhile::Reserve(run, drive.path(), "after"));
  EXPECT_EQ((std::set<std::string>{"away", "during", "after"}), LiveNamesIn(ledger, &said_away));
  EXPECT_TRUE(said_away);
  platform::SweepReport again;
  platform::PlacementLedger later(ledger);
  EXPECT_EQ(0, later.sweep(&again));
  ASSERT_EQ(1u, again.away.size());
  EXPECT_FALSE(again.away[0].newly) << "said once, not at every sweep";
}

// Another writer empties the ledger and records a name of the same size: the file's inode and
// size are as the first writer last saw them, yet its next strike or record must go from the
// ledger as it is now.
TEST(HiddenLedgerWriters, AWriterNeverWritesFromAViewAnotherChangedAtTheSameSize) {
  testsupport::TempDir data;
  testsupport::TempDir drive;
  const std::string ledger = data.file("restore-hidden-names");
  const platform::RecordClock fixed = [] { return uint64_t{1}; };
  platform::PlacementLedger first(ledger, fixed);
  platform::PlacementLedger second(ledger, fixed);
  ASSERT_EQ(0, RunRecordsMeanwhile::Reserve(first, drive.path(), "one"));
  struct stat before;
  ASSERT_EQ(0, stat(ledger.c_str(), &before));

  ASSERT_EQ(0, second.strike({drive.path(), ""}, "one (kept by restore)"));
  ASSERT_EQ(0, RunRecordsMeanwhile::Reserve(second, drive.path(), "two"));
  struct stat after;
  ASSERT_EQ(0, stat(ledger.c_str(), &after));
  ASSERT_EQ(before.st_ino, after.st_ino);
  ASSERT_EQ(before.st_size, after.st_size) << "the case needs a record of the same size";

  // The first still holds "one" as its view: struck there, it would empty the ledger.
  EXPECT_EQ(0, first.strike({drive.path(), ""}, "one (kept by restore)"));
  EXPECT_EQ((std::set<std::string>{"two"}), LiveNamesIn(ledger));
  ASSERT_EQ(0, second.strike({drive.path(), ""}, "two (kept by restore)"));
  ASSERT_EQ(0, RunRecordsMeanwhile::Reserve(second, drive.path(), "six"));
  ASSERT_EQ(0, RunRecordsMeanwhile::Reserve(first, drive.path(), "ten"));
  EXPECT_EQ((std::set<std::string>{"six", "ten"}), LiveNamesIn(ledger));
}

}  // namespace
