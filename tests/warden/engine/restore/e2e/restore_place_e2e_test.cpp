// The real warden program killed while a folder it replaces stands under a hidden name, then
// started once with another volume at the drive's place that looks the same to it (the same
// serial, often the same numbers): a btrfs subvolume or snapshot, a sibling folder bound there,
// a copy of the stick's image, another overlay on the same lower layer. A name found missing
// proves nothing: the record waits and the server hears of it; once the drive's own volume is
// back, the folder comes back whole under a visible name and nothing hidden is left.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/support/file_tree.h"
#include "tests/warden/engine/restore/e2e/kill_at_call.h"
#include "tests/warden/engine/restore/e2e/place_volumes.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace place_e2e {

constexpr uint64_t kTaskId = 160;
constexpr char kNewBytes[] = "a file where a folder was";
constexpr char kHiddenPrefix[] = ".harbrix-restore-";
constexpr char kKeptName[] = "docs (kept by restore)";
const std::vector<std::string> kOldFiles = {"a.txt", "b.txt", "c.txt"};

struct PlaceCase {
  const char* name;
  OtherVolume other;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class RestorePlaceE2E : public RestoreE2E, public ::testing::WithParamInterface<PlaceCase> {
 protected:
  std::string place() const { return drive_.file("r"); }

  // The RESTORE_WARNING events the server received.
  std::vector<Json::Value> serverWarnings() const {
    std::vector<Json::Value> out;
    for (const PObject& entry : server_->eventLoop().reportedLogs()) {
      if (entry["log_type"].asInteger() != velmhbx::RESTORE_WARNING) continue;
      Json::Value event;
      Json::Reader().parse(entry["other_params"].asString(), event);
      out.push_back(event);
    }
    return out;
  }
  bool heard(const std::string& key, const std::string& value) {
    return warden_test::waitUntil(
        [&] {
          const std::vector<Json::Value> warnings = serverWarnings();
          return std::any_of(warnings.begin(), warnings.end(),
                             [&](const Json::Value& event) { return event[key].asString() == value; });
        },
        kWait, kStep);
  }

  // The hidden folder on the drive's own volume that holds the whole old folder ("" for none).
  std::string hiddenOldFolder() const {
    for (const std::string& path : testsupport::namesBelow(place(), kHiddenPrefix)) {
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

TEST_P(RestorePlaceE2E, TheFolderComesBackWholeOnceItsOwnVolumeIsBack) {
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
  // Killed at the first deletion in the old folder: it stands whole under a hidden name.
  why = killer_.attach(servicePid(), "unlinkat", kOldFiles, dir_.file("strace.log"));
  if (!why.empty()) GTEST_SKIP() << why;
  server_->releaseAll();
  waitForCrash();
  const std::string hidden = hiddenOldFolder();
  ASSERT_FALSE(hidden.empty()) << "killed once the old folder was under a hidden name";
  const std::string hidden_name = hidden.substr(hidden.rfind('/') + 1);

  // One start, and its rerun up to its download, with the other volume at the place: the record
  // waits, and the server hears of the hidden name.
  ASSERT_TRUE(volumes_->putOther(&why)) << why;
  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("get_file", 2));
  ASSERT_TRUE(server_->waitForHeld(1, kWait));
  EXPECT_TRUE(heard("name", hidden_name)) << "the server never heard that '" << hidden_name << "' waits";
  crashService();
  waitForCrash();

  ASSERT_TRUE(volumes_->bringOwnBack(&why)) << why;
  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_EQ(kNewBytes, testsupport::readFile(place() + "/docs"));
  expectOldFilesIn(place() + "/" + kKeptName);
  EXPECT_EQ(std::vector<std::string>{}, testsupport::namesBelow(place(), kHiddenPrefix));
  EXPECT_TRUE(heard("path", std::string("C:\\r\\") + kKeptName)) << "the server never heard where the folder is";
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
