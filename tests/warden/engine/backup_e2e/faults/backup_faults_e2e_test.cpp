// Backups by the real warden program that go wrong on the way: what the server hears of them,
// that nothing of another task or version is lost, and that nothing is left behind.
#include <gtest/gtest.h>
#include <json/json.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/engine/backup_e2e/image_check.h"
#include "tests/warden/support/polling.h"

namespace backup_e2e {
namespace {

constexpr char kShadowFolder[] = "/shadow";
// The file by which the agent knows its shadow storage again.
constexpr char kStorageMark[] = "storage-mark";
constexpr int kSourceSystemVolume = 2;
constexpr int kSourceCustomVolumes = 3;
// Deletes every snapshot row as it is written, as a database that loses it would.
constexpr char kVanishingRows[] =
    "CREATE TRIGGER vanish AFTER INSERT ON snapshot_table BEGIN DELETE FROM snapshot_table WHERE id = NEW.id; END;";

std::set<std::string> filesIn(const std::string& folder) {
  std::string listing;
  testsupport::runProgram({"find", folder, "-maxdepth", "1", "-type", "f", "-printf", "%f\\n"}, &listing);
  std::set<std::string> out;
  size_t at = 0;
  for (size_t end; (end = listing.find('\n', at)) != std::string::npos; at = end + 1) out.insert(listing.substr(at, end - at));
  return out;
}

// Compressed, in the clear.
TaskFlags taskOf(int source_type = 1, std::vector<std::string> custom_volumes = {}) {
  TaskFlags flags;
  flags.encryption = false;
  flags.source_type = source_type;
  flags.custom_volumes = std::move(custom_volumes);
  return flags;
}

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

Json::Value parsed(const std::string& text) {
  Json::Value value;
  Json::Reader().parse(text, value);
  return value;
}

class BackupFaults : public BackupE2E {
 protected:
  // The snapshots' files in the shadow folder; the storage's own mark is none of them.
  std::set<std::string> shadowFiles() const {
    std::set<std::string> files = filesIn(data_ + kShadowFolder);
    files.erase(kStorageMark);
    return files;
  }
  // The disk-area files of the task in the data folder.
  std::set<std::string> areaFiles() const {
    std::set<std::string> out;
    for (const std::string& name : filesIn(data_)) {
      if (name.compare(0, sizeof(kTaskUuid), std::string(kTaskUuid) + "_") == 0) out.insert(name);
    }
    return out;
  }
  // The mount paths of the volumes the version's snapshot took a shadow copy of.
  std::vector<std::string> copiedVolumes(int version) const {
    std::vector<std::string> out;
    const Json::Value content = parsed(snapshotContent(version));
    for (const Json::Value& image : content["disk_images"]) {
      for (const Json::Value& interval : image["intervals"]) {
        if (!interval["snapshot_id"].asString().empty()) out.push_back(interval["mount_path"].asString());
      }
    }
    return out;
  }
};

// A run whose uuid would select every task's rows, or could name a file outside the data
// folder, fails before it rotates or deletes anything.
TEST_F(BackupFaults, UnusableTaskUuidFailsBeforeAnythingIsDeleted) {
  startWith(taskOf());
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const std::set<std::string> shadow = shadowFiles();
  const std::set<std::string> areas = areaFiles();
  ASSERT_FALSE(shadow.empty());
  const struct {
    const char* name;
    const char* uuid;
  } kCases[] = {{"empty", ""}, {"a path", "../x"}, {"a space", "a b"}};
  uint64_t id = 70;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ("error", completion(id++, 3, 2, c.uuid));
    EXPECT_EQ(std::vector<int>{1}, snapshotVersions());
    EXPECT_EQ(shadow, shadowFiles());
    EXPECT_EQ(areas, areaFiles());
  }
  finish();
}

// The shadow copies of a version were lost after its upload: the server lists the version
// again and gets it whole from a new snapshot, which replaces the old row.
TEST_F(BackupFaults, LostShadowCopyIsTakenAgainForTheVersion) {
  startWith(taskOf());
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const size_t areas = areaFiles().size();
  for (const std::string& name : shadowFiles()) std::remove((data_ + kShadowFolder + "/" + name).c_str());
  ASSERT_TRUE(source_->put(0, "after-the-loss.txt", "written after the copies were lost\n"));

  EXPECT_EQ("complete", completion(61, 1, 0));
  EXPECT_EQ(std::vector<int>{1}, snapshotVersions());
  EXPECT_FALSE(shadowFiles().empty());
  EXPECT_EQ(areas, areaFiles().size()) << "the lost row's disk-area files went with it";
  expectImageMatches(storedImage(1), *source_, dir_.path());
  finish();
}

// What a service killed while it made a snapshot leaves (a copy and its digests without a
// record, a disk-area file without a row) goes when the service starts and after each run;
// what the rows name and files of other names stay.
TEST_F(BackupFaults, LeftoversWithoutARecordGoAtStartAndAfterEachRun) {
  startWith(taskOf());
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const std::set<std::string> shadow = shadowFiles();
  const std::set<std::string> areas = areaFiles();
  const std::string orphan_id = "0b7d2c1e-5a4f-4e3d-9c2b-1a0f9e8d7c6b";
  const std::vector<std::string> leftovers = {
      data_ + kShadowFolder + "/" + orphan_id + ".vol", data_ + kShadowFolder + "/" + orphan_id + ".digest.tmp",
      data_ + "/" + kTaskUuid + "_1_1765700000_0_0_1048576"};
  const std::vector<std::string> others = {data_ + kShadowFolder + "/notes.txt", data_ + "/notes.txt"};
  const auto plant = [&] {
    for (const std::string& file : leftovers) ASSERT_TRUE(testsupport::writeFile(file, std::string(8192, 'x')));
    for (const std::string& file : others) ASSERT_TRUE(testsupport::writeFile(file, "not the agent's\n"));
  };
  const auto gone = [&] {
    return std::none_of(leftovers.begin(), leftovers.end(), [](const std::string& f) { return exists(f); });
  };

  ASSERT_EQ(0, warden("stop").exit_status);
  plant();
  ASSERT_EQ(0, warden("start").exit_status);
  EXPECT_TRUE(warden_test::waitUntil(gone, kWait, kStep)) << "at the start";
  EXPECT_EQ(shadow.size() + 1, shadowFiles().size());  // and notes.txt
  for (const std::string& name : shadow) EXPECT_EQ(1u, shadowFiles().count(name)) << name;
  EXPECT_EQ(areas, areaFiles());

  plant();
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  EXPECT_TRUE(gone()) << "after a run";
  for (const std::string& file : others) EXPECT_TRUE(exists(file)) << file;
  for (const std::string& name : shadow) EXPECT_EQ(1u, shadowFiles().count(name)) << name;
  finish();
}

// A snapshot whose row is gone as soon as it is written: the run fails, and the copies and
// disk-area files it made go with it.
TEST_F(BackupFaults, SnapshotWhoseRowVanishesLeavesNothingBehind) {
  startWith(taskOf());
  ASSERT_NO_FATAL_FAILURE(sql(kVanishingRows));
  EXPECT_EQ("error", completion(41, 1, 0));
  EXPECT_TRUE(snapshotVersions().empty());
  EXPECT_TRUE(shadowFiles().empty());
  EXPECT_TRUE(areaFiles().empty());
  finish();
}

// A volume the task asks for that the machine does not have: the others are backed up, the
// missing one is reported and the run is partial.
TEST_F(BackupFaults, MissingCustomVolumeMakesThePartialRun) {
  startWith(taskOf(kSourceCustomVolumes, {"D:", "X:"}));
  EXPECT_EQ("partial", completion(41, 1, 0));
  EXPECT_EQ(std::vector<std::string>{"D:\\"}, copiedVolumes(1));
  bool reported = false;
  for (const auto& entry : activity()) {
    reported = reported || (entry.first == velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR &&
                            entry.second["volume_name"].asString() == "X:" &&
                            entry.second["error_code"].asString() == "80042308");
  }
  EXPECT_TRUE(reported);
  finish();
}

// A run that is partial so far (a volume of the task is missing) and then fails (its snapshot's
// row vanishes) is an error: nothing usable was uploaded.
TEST_F(BackupFaults, PartialRunThatThenFailsIsAnError) {
  startWith(taskOf(kSourceCustomVolumes, {"D:", "X:"}));
  ASSERT_NO_FATAL_FAILURE(sql(kVanishingRows));
  EXPECT_EQ("error", completion(41, 1, 0));
  finish();
}

// Full backups one after another: each full done leaves the versions before it nothing to
// serve, so their rows, disk-area files and shadow copies go, and the data folder stays the
// size of one version.
TEST_F(BackupFaults, FullsOneAfterAnotherKeepOnlyTheNewestVersion) {
  startWith(taskOf());
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const size_t areas = areaFiles().size();
  const size_t shadow = shadowFiles().size();
  ASSERT_GT(areas, 0u);
  for (int version = 2; version <= 4; ++version) {
    ASSERT_NO_FATAL_FAILURE(runVersion(version, 0));
    EXPECT_EQ(std::vector<int>{version}, snapshotVersions());
    EXPECT_EQ(areas, areaFiles().size()) << "after version " << version;
    EXPECT_EQ(shadow, shadowFiles().size()) << "after version " << version;
  }
  expectImageMatches(storedImage(4), *source_, dir_.path());
  // An incremental over the newest full still finds its base.
  ASSERT_NO_FATAL_FAILURE(runVersion(5, 4));
  EXPECT_EQ((std::vector<int>{4, 5}), snapshotVersions());
  finish();
}

// A malformed bound in the machine description is refused alone, with a warning that names
// the file, the key and the value: the default bound serves and the backups go on.
TEST_F(BackupFaults, MalformedShadowBoundIsRefusedAloneAndSaid) {
  startWith(taskOf());
  const std::string file = dir_.file("machine.json");
  const struct {
    const char* name;
    Json::Value value;
  } kCases[] = {{"negative", Json::Value(-1)}, {"text", Json::Value("10G")}, {"null", Json::Value()},
                {"too large", Json::Value(1e30)}, {"zero", Json::Value(0)}, {"fraction", Json::Value(1.5)}};
  Json::StreamWriterBuilder oneLine;
  oneLine["indentation"] = "";
  int version = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(describe("shadow_storage_max_bytes", c.value));
    ++version;
    EXPECT_EQ("complete", completion(static_cast<uint64_t>(60 + version), version, 0));
    const std::string warning = "Machine description '" + file + "': 'shadow_storage_max_bytes' is malformed (" +
                                Json::writeString(oneLine, c.value) + ")";
    EXPECT_NE(std::string::npos, dataLog().find(warning)) << warning;
  }
  expectImageMatches(storedImage(version), *source_, dir_.path());
  finish();
}

class RefusedUpload : public BackupFaults, public ::testing::WithParamInterface<const char*> {};

// Only a "success" that is a number other than 0 accepts the upload; a refusal ends the run
// once, in error, instead of marking the agent disconnected and running the task again at every
// reconnection.
TEST_P(RefusedUpload, EndsTheRunOnceInError) {
  startWith(taskOf(), std::string(R"("backup/upload_block": {"answer": )") + GetParam() + "}");
  EXPECT_EQ("error", completion(41, 1, 0));
  EXPECT_EQ(1u, backupRequests("update_device_spec").size());
  finish();
}

std::string refusalName(const ::testing::TestParamInfo<const char*>& refusal) {
  static const char* const kNames[] = {"TextNo", "Zero", "TextOne", "Map", "Null"};
  return kNames[refusal.index];
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusedUpload,
                         ::testing::Values(R"({"success": "no"})", R"({"success": 0})", R"({"success": "1"})",
                                           R"({"success": {"value": 1}})", R"({"success": null})"),
                         refusalName);

class AcceptedUpload : public BackupFaults, public ::testing::WithParamInterface<const char*> {};

// Any number but 0 in "success" accepts the upload, as 1 does.
TEST_P(AcceptedUpload, UploadsTheVersionWhole) {
  startWith(taskOf(), std::string(R"("backup/upload_block": {"answer": )") + GetParam() + "}");
  EXPECT_EQ("complete", completion(41, 1, 0));
  expectImageMatches(storedImage(1), *source_, dir_.path());
  finish();
}

std::string acceptanceName(const ::testing::TestParamInfo<const char*>& acceptance) {
  return acceptance.index == 0 ? "Two" : "MinusOne";
}

INSTANTIATE_TEST_SUITE_P(Answers, AcceptedUpload, ::testing::Values(R"({"success": 2})", R"({"success": -1})"),
                         acceptanceName);

struct SystemDriveCase {
  const char* name;
  const char* environment;  // SystemDrive, or null
  const char* described;    // "system_drive" of the machine description, or null
  const char* volume;       // the volume the task takes
};

void PrintTo(const SystemDriveCase& c, std::ostream* out) { *out << c.name; }

class SystemDrive : public BackupFaults, public ::testing::WithParamInterface<SystemDriveCase> {};

// A system-volume task of a service that no session started (no SystemDrive in its
// environment) takes the volume the machine description names, else C:.
TEST_P(SystemDrive, SystemVolumeTaskTakesTheSystemDrive) {
  const SystemDriveCase c = GetParam();
  env_.erase(std::remove(env_.begin(), env_.end(), std::string("SystemDrive=C:")), env_.end());
  if (c.environment != nullptr) env_.push_back(std::string("SystemDrive=") + c.environment);
  if (c.described != nullptr) {
    ASSERT_NO_FATAL_FAILURE(describe("system_drive", c.described));
  }
  startWith(taskOf(kSourceSystemVolume));
  EXPECT_EQ("complete", completion(41, 1, 0));
  EXPECT_EQ(std::vector<std::string>{c.volume}, copiedVolumes(1));
  EXPECT_TRUE(parsed(snapshotContent(1))["device_spec"]["is_bootable"].asBool());
  finish();
}

const SystemDriveCase kSystemDrives[] = {
    {"NamedByNothing", nullptr, nullptr, "C:\\"},
    {"NamedByTheDescription", nullptr, "D", "D:\\"},
    {"NamedByTheEnvironment", "D:", "C", "D:\\"},
};

std::string systemDriveName(const ::testing::TestParamInfo<SystemDriveCase>& drive) { return drive.param.name; }

INSTANTIATE_TEST_SUITE_P(Sources, SystemDrive, ::testing::ValuesIn(kSystemDrives), systemDriveName);

}  // namespace
}  // namespace backup_e2e
