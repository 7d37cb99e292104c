// The real warden program removes only what it recorded making: a user's folder of the form of
// its staging folders, empty or holding what those hold, stays whole through a restore that
// assembles its file in a staging folder on that drive, on ext4 and on exFAT through FUSE.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files/restore_ledger/ledger_record.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"

namespace restore_e2e {
namespace lookalike_e2e {

constexpr uint64_t kLookalikeTaskId = 160;
constexpr char kLookalike[] = ".harbrix-restore-00000000000000a1";
constexpr char kUsers[] = "the user's";

struct LookalikeE2ECase {
  const char* name;
  bool exfat;
  std::vector<std::string> files;  // what the user's folder holds
};

void PrintTo(const LookalikeE2ECase& c, std::ostream* out) { *out << c.name; }

class RestoreLookalikeE2E : public RestoreE2E, public ::testing::WithParamInterface<LookalikeE2ECase> {};

TEST_P(RestoreLookalikeE2E, AUsersFolderOfTheStagingFormStaysWhole) {
  std::string why;
  const std::string place = drive_.file("t");
  auto mount = GetParam().exfat ? testsupport::ScratchMount::Exfat(place, 16ull << 20, &why)
                                : testsupport::ScratchMount::Ext4(place, 16ull << 20, &why);
  if (!mount) GTEST_SKIP() << why;
  const std::string lookalike = place + "/" + kLookalike;
  ASSERT_EQ(0, ::mkdir(lookalike.c_str(), 0700));
  for (const std::string& file : GetParam().files) ASSERT_TRUE(testsupport::writeFile(lookalike + "/" + file, kUsers));
  // A file the backup's replaces, from the data folder on another file system: assembled in a
  // staging folder of the agent's on this drive first.
  ASSERT_TRUE(testsupport::writeFile(place + "/docs", "old"));
  serve("docs", "new");
  startWith(script({restoreTask(kLookalikeTaskId, "C:\\t", "overwrite")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kLookalikeTaskId));
  EXPECT_EQ("new", testsupport::readFile(place + "/docs"));
  finish();
  EXPECT_EQ(GetParam().files, testsupport::folderNames(lookalike));
  for (const std::string& file : GetParam().files) {
    EXPECT_EQ(kUsers, testsupport::readFile(lookalike + "/" + file)) << file;
  }
  EXPECT_EQ(std::vector<std::string>{lookalike}, hiddenNames(place)) << "the run's own staging folder went";
}

const LookalikeE2ECase kLookalikeE2ECases[] = {
    {"Ext4Empty", false, {}},
    {"Ext4HoldingAFile", false, {"f1"}},
    {"Ext4HoldingAMark", false, {"f1", platform::kStagingMarkName}},
    {"ExfatEmpty", true, {}},
    {"ExfatHoldingAMark", true, {"f1", platform::kStagingMarkName}},
};

std::string LookalikeE2EName(const ::testing::TestParamInfo<LookalikeE2ECase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Table, RestoreLookalikeE2E, ::testing::ValuesIn(kLookalikeE2ECases), LookalikeE2EName);

}  // namespace lookalike_e2e
}  // namespace restore_e2e
