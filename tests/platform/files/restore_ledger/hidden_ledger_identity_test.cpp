// The ledger of hidden names writes its records only to the file at its name: when another file
// takes that name (a restore, a user) or it is deleted while the ledger is open, the names recorded
// before and after are all found by the next sweep, and every folder set aside comes back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/unique_fd.h"
#include "platform/files/windows_error.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

struct LedgerChange {
  const char* name;
  bool replaced;  // another file takes the name; else the name is deleted
};

void PrintTo(const LedgerChange& c, std::ostream* out) { *out << c.name; }

class HiddenLedgerIdentity : public ::testing::TestWithParam<LedgerChange> {
 protected:
  std::string ledger() const { return data_.file("hidden-names"); }

  // Sets the folder `folder` aside under a name recorded by `hidden`, as a placement does.
  void setAside(platform::PlacementLedger& hidden, const std::string& folder) {
    ASSERT_EQ(0, mkdir(drive_.file(folder).c_str(), 0755));
    ASSERT_TRUE(testsupport::writeFile(drive_.file(folder + "/keep.txt"), folder));
    platform::UniqueFd root(open(drive_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st;
    ASSERT_EQ(0, lstat(drive_.file(folder).c_str(), &st));
    std::string aside;
    ASSERT_EQ(0, hidden.reserveStandIn(root.get(), {drive_.path(), ""}, folder, st.st_ino, 0, &aside,
                                       platform::LedgerRecordKind::kSetAside));
    ASSERT_EQ(0, rename(drive_.file(folder).c_str(), drive_.file(aside).c_str()));
  }

  testsupport::TempDir data_;
  testsupport::TempDir drive_;
};

TEST_P(HiddenLedgerIdentity, RecordsGoToTheFileAtItsName) {
  {
    platform::PlacementLedger hidden(ledger());
    setAside(hidden, "before");
    const std::string other = data_.file("other");
    ASSERT_TRUE(testsupport::writeFile(other, "a file of someone else's"));
    if (GetParam().replaced) {
      ASSERT_EQ(0, rename(other.c_str(), ledger().c_str()));
    } else {
      ASSERT_EQ(0, unlink(ledger().c_str()));
    }
    setAside(hidden, "after");
  }
  platform::PlacementLedger again(ledger());
  platform::SweepReport report;
  EXPECT_EQ(platform::kErrorSuccess, again.sweep(&report));
  EXPECT_EQ("before", testsupport::readFile(drive_.file("before/keep.txt")));
  EXPECT_EQ("after", testsupport::readFile(drive_.file("after/keep.txt")));
  EXPECT_EQ(2u, report.kept.size());
}

INSTANTIATE_TEST_SUITE_P(Table, HiddenLedgerIdentity,
                         ::testing::Values(LedgerChange{"AnotherFileTakesItsName", true},
                                           LedgerChange{"ItsNameIsDeleted", false}),
                         [](const ::testing::TestParamInfo<LedgerChange>& param_info) { return param_info.param.name; });

}  // namespace
