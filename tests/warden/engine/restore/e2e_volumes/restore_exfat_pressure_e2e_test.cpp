// File restores onto an exFAT drive (exfat-fuse) while memory is short: the kernel forgets the
// entries and inodes nothing holds, again and again, and exFAT numbers each anew when it is found
// again, under the agent's checks. No crash: every name ends with the old entry or the whole new
// file, nothing hidden stays, nothing of the user's goes missing, and nothing reported restored
// or skipped is not whole, in a first run that overwrites and a second that skips.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/cache_drop.h"
#include "tests/support/file_text.h"
#include "tests/support/file_tree.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/restore/e2e/restore_crash_fixture.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace exfat_pressure {

constexpr uint64_t kDriveSize = 64ull << 20;
constexpr uint64_t kOverwriteTask = 130;
constexpr uint64_t kSkipTask = 131;
constexpr int kEntries = 100;
constexpr size_t kNewSize = 3000;
constexpr char kDrive[] = "x";

// What stands at each name before the run: a folder of the user's with two files, or nothing.
struct PressureCase {
  const char* name;
  bool over_folders;
};

void PrintTo(const PressureCase& c, std::ostream* out) { *out << c.name; }

std::string entryName(int i) {
  char name[8];
  std::snprintf(name, sizeof(name), "e%03d", i);
  return name;
}

class ExfatUnderPressure : public RestoreE2E, public ::testing::WithParamInterface<PressureCase> {
 protected:
  std::string at(int i) const { return mount_->path() + "/" + entryName(i); }

  void makeOld(int i) {
    ASSERT_EQ(0, ::mkdir(at(i).c_str(), 0755));
    ASSERT_EQ(0, ::mkdir((at(i) + "/in").c_str(), 0755));
    ASSERT_TRUE(testsupport::writeFile(at(i) + "/a.txt", "the first file of " + entryName(i)));
    ASSERT_TRUE(testsupport::writeFile(at(i) + "/in/b.txt", "the second file of " + entryName(i)));
    old_[i] = testsupport::treeAt(at(i));
  }

  // The names that hold the old entry, and those that hold the new file; a name holding anything
  // else fails the test.
  void look(const std::string& when, std::vector<int>* old_names, std::vector<int>* new_names) {
    for (int i = 0; i < kEntries; ++i) {
      const testsupport::FileTree tree = testsupport::treeAt(at(i));
      if (tree == new_[i]) {
        new_names->push_back(i);
      } else if (tree == old_[i]) {
        old_names->push_back(i);
      } else {
        ADD_FAILURE() << when << ": " << entryName(i) << " holds neither the old entry nor the whole new file:"
                      << testsupport::describeTree(tree);
      }
    }
    // Every file of the user's stands at its name, or under a visible name beside it.
    EXPECT_EQ(std::vector<std::string>{}, testsupport::namesBelow(mount_->path(), kAgentHiddenPrefix)) << when;
  }

  // What the run reported of each name: the activity entry's type by entry.
  std::map<int, int> reported(const std::string& prefix) {
    std::map<int, int> out;
    for (const auto& entry : activity()) {
      if (!entry.second.isObject() || !entry.second.isMember("path")) continue;
      const std::string path = entry.second["path"].asString();
      for (int i = 0; i < kEntries; ++i) {
        if (path == prefix + entryName(i)) out[i] = entry.first;
      }
    }
    return out;
  }

  std::unique_ptr<testsupport::ScratchMount> mount_;
  std::map<int, testsupport::FileTree> old_;
  std::map<int, testsupport::FileTree> new_;
};

TEST_P(ExfatUnderPressure, EveryNameEndsOldOrNewAndNothingHiddenStays) {
  std::string why;
  mount_ = testsupport::ScratchMount::Exfat(drive_.file(kDrive), kDriveSize, &why);
  if (!mount_) GTEST_SKIP() << why;
  if (!testsupport::dropCaches()) GTEST_SKIP() << "the kernel's caches cannot be dropped here";
  for (int i = 0; i < kEntries; ++i) {
    if (GetParam().over_folders) makeOld(i);
    const std::string bytes = randomBytes(kNewSize, static_cast<unsigned>(i + 1));
    serve(entryName(i), bytes);
    new_[i] = {{"", bytes}};
  }
  ASSERT_FALSE(HasFatalFailure());
  const std::string destination = std::string("C:\\") + kDrive;
  {
    testsupport::CacheDropLoop pressure;
    startWith(script({restoreTask(kOverwriteTask, destination, "overwrite"), restoreTask(kSkipTask, destination, "skip")},
                     R"("compression": "raw")"));
    ASSERT_TRUE(waitForRequests("check_complete", 2));
    EXPECT_GT(pressure.drops(), 0);
  }
  std::vector<int> old_names, new_names;
  look("after both runs", &old_names, &new_names);
  // A name that kept the old folder tells of it: the overwriting run failed it.
  const std::map<uint64_t, std::vector<uint64_t>> ids = reportedIds();
  for (int i : new_names) {
    const auto found = ids.find(static_cast<uint64_t>(i + 1));
    EXPECT_TRUE(found != ids.end()) << entryName(i) << " was never reported";
  }
  const std::map<int, int> entries = reported(destination + "\\");
  for (const auto& entry : entries) {
    const bool said_whole = entry.second == velmhbx::PATH_RESTORE || entry.second == velmhbx::PATH_RESTORE_OVERWRITE;
    if (said_whole) {
      EXPECT_EQ(testsupport::treeAt(at(entry.first)), new_[entry.first])
          << entryName(entry.first) << " was reported restored (" << entry.second << ") and is not the whole new file";
    }
  }
  EXPECT_EQ(std::vector<int>{}, old_names) << "the user's folders stayed where the runs were to overwrite them";
  EXPECT_EQ("complete", completion(kOverwriteTask));
  EXPECT_EQ("complete", completion(kSkipTask));

  // A start after them finds nothing to give back or take away.
  crashService();
  restartAfterCrash();
  ASSERT_TRUE(warden_test::waitUntil([&] { return query().state == platform::ServiceState::kRunning; }, kWait, kStep));
  std::vector<int> old_later, new_later;
  look("after the next start", &old_later, &new_later);
  EXPECT_EQ(new_names, new_later);
  finish();
}

const PressureCase kPressureCases[] = {{"FoldersReplacedByFiles", true}, {"NewFiles", false}};
INSTANTIATE_TEST_SUITE_P(Table, ExfatUnderPressure, ::testing::ValuesIn(kPressureCases),
                         [](const ::testing::TestParamInfo<PressureCase>& param_info) { return param_info.param.name; });

}  // namespace exfat_pressure
}  // namespace restore_e2e
