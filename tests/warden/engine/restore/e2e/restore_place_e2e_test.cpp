// The real warden program killed while a folder it replaces stands under its visible kept name,
// then started once with another volume at the drive's place that looks the same to it (the same
// serial, often the same numbers): a btrfs subvolume or snapshot, a sibling folder bound there,
// a copy of the stick's image, another overlay on the same lower layer. Nothing the agent does
// there touches the folder, and nothing is ever hidden: once the drive's own volume is back, the
// folder stands whole under its visible name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/file_tree.h"
#include "tests/warden/engine/restore/e2e/kill_at_call.h"
#include "tests/warden/engine/restore/e2e/place_volumes.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"

namespace restore_e2e {
namespace place_e2e {

constexpr uint64_t kTaskId = 160;
constexpr char kNewBytes[] = "a file where a folder was";
constexpr char kHiddenPrefix[] = ".harbrix-restore-";
const std::vector<std::string> kOldFiles = {"a.txt", "b.txt", "c.txt"};

struct PlaceCase {
  const char* name;
  OtherVolume other;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class RestorePlaceE2E : public RestoreE2E, public ::testing::WithParamInterface<PlaceCase> {
 protected:
  std::string place() const { return drive_.file("r"); }

  // The kept folder on the drive's own volume that holds the whole old folder ("" for none).
  std::string keptOldFolder() const {
    for (const std::string& path : testsupport::namesBelow(place(), "docs (kept by restore")) {
      if (std::all_of(kOldFiles.begin(), kOldFiles.end(),
                      [&](const std::string& name) { return testsupport::readFile(path + "/" + name) == name; })) {
        return path;
      }
    }
    return "";
  }
  void expectOldFilesIn(const std::string& folder) {
    for (const std::string& name : kOldFiles) EXPECT_EQ(name, testsupport::readFile(folder + "/" + name)) << folder;
  }

  std::unique_ptr<PlaceVolumes> volumes_;
  KillAtCall killer_;
};

TEST_P(RestorePlaceE2E, TheFolderStandsWholeAndVisibleOnceItsOwnVolumeIsBack) {
  std::string why;
  volumes_ = PlaceVolumes::Make(GetParam().other, outside_.path(), place(), &why);
  if (!volumes_) GTEST_SKIP() << why;
  ASSERT_EQ(0, ::mkdir((place() + "/docs").c_str(), 0755));
  for (const std::string& name : kOldFiles) ASSERT_TRUE(testsupport::writeFile(place() + "/docs/" + name, name));
  ASSERT_TRUE(volumes_->beforeRestore(&why)) << why;
  serve("docs", kNewBytes);
  startWith(script({restoreTask(kTaskId, "C:\\r", "overwrite")}, R"("compression": "raw")",
                   R"("restore/get_file": {"hold": true, "times": 2})"));
  ASSERT_TRUE(server_->waitForHeld(1, kWait));
  // Killed at the first deletion in the old folder: it stands whole under its kept name.
  why = killer_.attach(servicePid(), "unlinkat", kOldFiles, dir_.file("strace.log"));
  if (!why.empty()) GTEST_SKIP() << why;
  server_->releaseAll();
  waitForCrash();
  const std::string kept = keptOldFolder();
  ASSERT_FALSE(kept.empty()) << "killed once the old folder was under its kept name";

  // One start, and its rerun up to its download, with the other volume at the place.
  ASSERT_TRUE(volumes_->putOther(&why)) << why;
  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("get_file", 2));
  ASSERT_TRUE(server_->waitForHeld(1, kWait));
  crashService();
  waitForCrash();

  ASSERT_TRUE(volumes_->bringOwnBack(&why)) << why;
  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_EQ(kNewBytes, testsupport::readFile(place() + "/docs"));
  expectOldFilesIn(kept);
  EXPECT_EQ(std::vector<std::string>{}, testsupport::namesBelow(place(), kHiddenPrefix)) << "the staging folder went";
  finish();
}

const PlaceCase kPlaceCases[] = {
    {"BtrfsSubvolume", OtherVolume::kBtrfsSubvolume},
    {"BtrfsSnapshotTakenBefore", OtherVolume::kBtrfsSnapshot},
    {"Ext4SiblingBound", OtherVolume::kExt4Bind},
    {"ExfatImageCopiedBefore", OtherVolume::kExfatCopy},
    {"OverlayOnTheSameLower", OtherVolume::kOverlay},
};
INSTANTIATE_TEST_SUITE_P(AnotherVolumeForOneStart, RestorePlaceE2E, ::testing::ValuesIn(kPlaceCases),
                         [](const ::testing::TestParamInfo<PlaceCase>& param_info) { return param_info.param.name; });

}  // namespace place_e2e
}  // namespace restore_e2e
