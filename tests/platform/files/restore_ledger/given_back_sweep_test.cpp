// A user's folder that a sweep gives back to its name, or that its user moves back by hand, while
// the run of the task that set it aside may still come keeps its record as given back: that run
// sets it aside again rather than replace it, so that what the user did to it meanwhile stays. Once
// no run of that task may come, the record goes and the folder stands where it is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/files/file_placement.h"
#include "platform/files/restore_ledger/kept_entry.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/unique_fd.h"
#include "platform/files/windows_error.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace given_back_sweep_test {

constexpr uint64_t kTask = 7;
constexpr char kOriginal[] = "docs";
constexpr char kEdited[] = "edited while kept";
constexpr char kRestored[] = "the backup's bytes";

struct Case {
  const char* name;
  bool moved_back;   // its user moved it back (else the sweep gives it back)
  uint64_t running;  // whose runs may still come
  bool noted;        // its record stays as given back
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class GivenBackSweep : public ::testing::TestWithParam<Case> {
 protected:
  std::string at(const std::string& name) const { return drive_.path() + "/" + name; }
  bool LedgerExists() const { return access(ledger_.c_str(), F_OK) == 0; }

  testsupport::TempDir drive_;
  testsupport::TempDir data_;
  std::string ledger_ = data_.file("ledger");
};

TEST_P(GivenBackSweep, TheRunThatMayStillComeSetsItAsideAgain) {
  const Case& c = GetParam();
  const platform::ContainedPath where{drive_.path(), ""};
  std::string kept;
  {
    platform::PlacementLedger hidden(ledger_);
    hidden.setTask(kTask);
    platform::UniqueFd folder(open(drive_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(0, hidden.reserveStandIn(folder.get(), where, kOriginal, 1, 2, &kept,
                                       platform::LedgerRecordKind::kSetAside));
  }
  ASSERT_EQ(0, mkdir(at(kept).c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(at(kept + "/a.txt"), kEdited));
  if (c.moved_back) {
    ASSERT_EQ(0, rename(at(kept).c_str(), at(kOriginal).c_str()));
  }

  platform::PlacementLedger hidden(ledger_);
  hidden.setTask(kTask);
  platform::SweepReport report;
  ASSERT_EQ(0, hidden.sweep(&report, c.running));
  EXPECT_EQ(kEdited, testsupport::readFile(at(std::string(kOriginal) + "/a.txt"))) << "at its name";
  EXPECT_EQ(c.moved_back ? 0u : 1u, report.kept.size()) << "said back once";
  std::string noted;
  ASSERT_EQ(0, hidden.givenBackAt(where, kOriginal, &noted));
  EXPECT_EQ(c.noted ? kept : "", noted);
  if (!c.noted) {
    EXPECT_FALSE(LedgerExists()) << "nothing left to record";
    return;
  }
  // The run comes: the folder is set aside again, whole, and said; nothing is left recorded.
  const std::string temp = data_.file("restored.tmp");
  ASSERT_TRUE(testsupport::writeFile(temp, kRestored));
  platform::FileSystemSync changed;
  std::string kept_now;
  ASSERT_EQ(platform::kErrorSuccess,
            platform::MoveFileBelow(temp, {drive_.path(), kOriginal}, true, {hidden, changed, nullptr, &kept_now}));
  EXPECT_EQ(platform::KeptFolderName(kOriginal, 1), kept_now);
  EXPECT_EQ(kRestored, testsupport::readFile(at(kOriginal)));
  EXPECT_EQ(kEdited, testsupport::readFile(at(kept_now + "/a.txt")));
  ASSERT_EQ(0, hidden.givenBackAt(where, kOriginal, &noted));
  EXPECT_EQ("", noted);
  platform::SweepReport after;
  ASSERT_EQ(0, hidden.sweep(&after));
  EXPECT_FALSE(LedgerExists()) << "nothing left to record";
}

const Case kCases[] = {
    {"GivenBackAtTheServicesStart", false, platform::kAnyTaskMayRun, true},
    {"GivenBackAtItsOwnRunsStart", false, kTask, true},
    {"GivenBackAtAnotherTasksRun", false, kTask + 1, false},
    {"GivenBackOnceNoRunMayCome", false, platform::kNoTaskRuns, false},
    {"MovedBackAtTheServicesStart", true, platform::kAnyTaskMayRun, true},
    {"MovedBackOnceNoRunMayCome", true, platform::kNoTaskRuns, false},
};
INSTANTIATE_TEST_SUITE_P(Table, GivenBackSweep, ::testing::ValuesIn(kCases), CaseName);

}  // namespace given_back_sweep_test
