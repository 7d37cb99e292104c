// File restores by the real warden program onto a drive whose disk loses what is written to it:
// ext4 (one syncfs covers it) and ntfs-3g (each folder and file synced by itself), each on a
// loop device whose image has no room left. The sync that should put the entries on disk fails
// once and then returns 0, as the kernel reports a lost write once: every entry it covered is
// reported failed, and the run ends in error. An entry settled by a sync before the loss (the
// reports of a run come while it places) may be reported restored, and is then on the disk, as
// sleuthkit reads the image.
#include <gtest/gtest.h>

#include <iostream>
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

// What the run places, by the id its server gives each entry.
struct Placed {
  const char* path;
  bool folder;
  const char* bytes;
};
const std::map<uint64_t, Placed> kPlaced = {
    {1, {"a", true, ""}}, {2, {"a/b", true, ""}}, {3, {"a/f.txt", false, "hello"}}, {4, {"top.txt", false, "top"}}};

std::vector<std::string> namesOf(const std::map<std::string, testsupport::StarvedMount::WrittenEntry>& written) {
  std::vector<std::string> names;
  for (const auto& entry : written) names.push_back(entry.first);
  return names;
}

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
  const auto written = disk->written();
  ASSERT_TRUE(written) << "sleuthkit cannot read the image";
  const std::map<uint64_t, std::vector<uint64_t>> reported = reportedIds();
  size_t failed = 0;
  std::vector<std::string> exempt;
  for (const auto& [id, entry] : kPlaced) {
    const auto it = reported.find(id);
    ASSERT_NE(reported.end(), it) << entry.path << " was never reported";
    ASSERT_EQ(1u, it->second.size()) << entry.path << " was reported more than once";
    if (it->second[0] != 0) {
      ++failed;
      continue;
    }
    // ntfs-3g's fsync of a folder returns 0 while the record of a folder just made there is lost
    // (measured on this loop device: the loss shows at a later fsync, of a file or a new folder).
    if (entry.folder && GetParam().ntfs) {
      exempt.push_back(entry.path);
      continue;
    }
    const auto on_disk = written->find(entry.path);
    ASSERT_NE(written->end(), on_disk) << entry.path << " is reported restored but is not on the disk, which holds "
                                       << testing::PrintToString(namesOf(*written));
    EXPECT_EQ(entry.folder, on_disk->second.folder) << entry.path;
    EXPECT_EQ(entry.bytes, on_disk->second.bytes) << entry.path;
  }
  EXPECT_LT(0u, failed) << "the disk lost nothing";
  if (GetParam().ntfs) {
    // What the case leaves unchecked is said where its result is read, also when it was nothing.
    const std::string note = "folders reported restored are not read back from the image here, as ntfs-3g's folder "
                             "fsync returns 0 for a folder record it lost; left unchecked: " +
                             testing::PrintToString(exempt);
    RecordProperty("unchecked", note);
    std::cout << "[     NOTE ] " << note << std::endl;
  }
  EXPECT_TRUE(tempFiles().empty());
  finish();
}

INSTANTIATE_TEST_SUITE_P(Table, StarvedDrive, ::testing::Values(StarvedCase{"Ext4", false}, StarvedCase{"Ntfs3g", true}),
                         [](const ::testing::TestParamInfo<StarvedCase>& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace restore_e2e
