// File restores by the real warden program onto a drive whose disk loses what is written to it:
// ext4 (one syncfs covers it) and ntfs-3g (each folder and file synced by itself), each on a
// loop device whose image has no room left. The sync that should put the entries on disk fails
// once and then returns 0, as the kernel reports a lost write once: every entry it covered is
// reported failed, and the run ends in error.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/starved_mount.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"

namespace restore_e2e {
namespace {

constexpr uint64_t kStarvedTaskId = 101;
constexpr uint64_t kStarvedDisk = 32ull << 20;

struct StarvedCase {
  const char* name;
  bool ntfs;
};

void PrintTo(const StarvedCase& c, std::ostream* out) { *out << c.name; }

class StarvedDrive : public RestoreE2E, public ::testing::WithParamInterface<StarvedCase> {};

TEST_P(StarvedDrive, ASyncThatFailsOnceFailsItsEntriesAndTheRun) {
  std::string why;
  const std::string folder = drive_.file("failing");
  const auto disk = GetParam().ntfs ? testsupport::StarvedMount::Ntfs(folder, kStarvedDisk, &why)
                                    : testsupport::StarvedMount::Ext4(folder, kStarvedDisk, &why);
  if (!disk) GTEST_SKIP() << why;
  ASSERT_TRUE(disk->starve());
  // Two folders and two files, then a pause long enough for a report (and its sync) before the
  // download ends and the last sync of the run, which then finds nothing new to fail on.
  startWith(script({restoreTask(kStarvedTaskId, "C:\\failing")}, R"("steps": [{"after_pieces": 0, "pieces": [
      {"id": 1, "path": "C:\\failing\\a", "is_dir": true},
      {"id": 2, "path": "C:\\failing\\a\\b", "is_dir": true},
      {"id": 3, "path": "C:\\failing\\a\\f.txt", "size": 5, "data": "hello"},
      {"id": 4, "path": "C:\\failing\\top.txt", "size": 3, "data": "top"}]},
      {"after_pieces": 4, "silence_ms": 1500}])"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("error", completion(kStarvedTaskId));
  const std::map<uint64_t, std::vector<uint64_t>> failed = {{1, {1}}, {2, {1}}, {3, {1}}, {4, {1}}};
  EXPECT_EQ(failed, reportedIds());
  EXPECT_TRUE(tempFiles().empty());
  finish();
}

INSTANTIATE_TEST_SUITE_P(Table, StarvedDrive, ::testing::Values(StarvedCase{"Ext4", false}, StarvedCase{"Ntfs3g", true}),
                         [](const ::testing::TestParamInfo<StarvedCase>& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace restore_e2e
