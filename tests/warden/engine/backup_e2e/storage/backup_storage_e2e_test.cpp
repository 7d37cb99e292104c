// Snapshot records and shadow copies deleted by the real warden program only on a fact: earlier
// versions once the server accepted a full, a row only when a whole listing read where the row
// was made lacks its copy; a base whose copy is gone or cannot be opened is said, and a copy
// that fills its file system says which.
#include <gtest/gtest.h>
#include <json/json.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/engine/backup_e2e/image_check.h"

namespace backup_e2e {
namespace {

constexpr char kOtherTask[] = "5f0c6a1e-e2e0-4b7d-9c21-backup-b";
constexpr uint64_t kShadowDriveSize = 256ull << 20;

// A folder mounted again at another place (mount --bind); unmounted when the object goes.
class BindMount {
 public:
  static std::unique_ptr<BindMount> Make(const std::string& source, const std::string& target, std::string* why) {
    std::string output;
    testsupport::RunOptions options;
    options.output = &output;
    options.errorsToOutput = true;
    if (testsupport::runProgram({"mount", "--bind", source, target}, options) != 0) {
      *why = "a folder cannot be bind-mounted here: " + output;
      return nullptr;
    }
    return std::unique_ptr<BindMount>(new BindMount(target));
  }
  ~BindMount() { testsupport::runProgram({"umount", target_}); }
  BindMount(const BindMount&) = delete;
  BindMount& operator=(const BindMount&) = delete;

 private:
  explicit BindMount(std::string target) : target_(std::move(target)) {}
  std::string target_;
};

class StorageFaults : public BackupE2E {
 protected:
  std::string shadowFolder() const { return data_ + "/shadow"; }
  // The shadow copies the row of a version of a task names.
  std::vector<std::string> copiesOf(const std::string& task_uuid, int version) const {
    const Json::Value content = warden_test::parseJson(systemValue("SELECT content FROM snapshot_table WHERE task_uuid = '" +
                                                       task_uuid + "' AND version_id = " + std::to_string(version)));
    std::vector<std::string> ids;
    for (const Json::Value& image : content["disk_images"]) {
      for (const Json::Value& interval : image["intervals"]) {
        if (!interval["snapshot_id"].asString().empty()) ids.push_back(interval["snapshot_id"].asString());
      }
    }
    return ids;
  }
  std::string shadowFile(const std::string& id, const char* suffix) const { return shadowFolder() + "/" + id + suffix; }
  bool logHas(const std::string& text) const { return dataLog().find(text) != std::string::npos; }
  static TaskFlags twoTasks() {
    TaskFlags flags{true, false};
    flags.more_tasks = {kOtherTask};
    return flags;
  }

  // Mounts of the test; they outlive the service, which TearDown stops (the bind goes first).
  std::unique_ptr<testsupport::ScratchMount> shadowDrive_;
  std::unique_ptr<BindMount> bound_;
};

// The server refused a full: the versions before it stay, and the next incremental over the
// last accepted one finds its base.
TEST_F(StorageFaults, AFullTheServerRefusesKeepsTheVersionsBeforeIt) {
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const std::vector<std::string> copies = copiesOf(kTaskUuid, 1);
  ASSERT_FALSE(copies.empty());
  testserver::ActionRule refused;
  PObject error;
  error["code"] = 1;
  error["reason"] = "the version cannot be stored";
  refused.error = error;
  server_->setAction("backup/check_complete", refused);
  EXPECT_EQ("complete", completion(42, 2, 0));
  EXPECT_EQ((std::vector<int>{1, 2}), snapshotVersions()) << "a refused full took the version before it";
  for (const std::string& id : copies) EXPECT_TRUE(std::filesystem::exists(shadowFile(id, ".vol"))) << id;

  server_->clearAction("backup/check_complete");
  ASSERT_TRUE(source_->put(1, "after-the-refusal.txt", "written after the refused full\n"));
  ASSERT_NO_FATAL_FAILURE(runVersion(3, 1));
  EXPECT_TRUE(activityOf(velmhbx::TASK_WARNING).empty()) << "the base of version 3 was lost";
  expectImageMatches(storedImage(3), *source_, dir_.path());
  finish();
}

// Another task's record cut short: nothing of that task is deleted (its row, copy and digests
// stay), the record is named, and once it is mended the task's incremental finds its base.
TEST_F(StorageFaults, ARecordThatCannotBeReadDeletesNothingAndIsNamed) {
  startWith(twoTasks());
  EXPECT_EQ("complete", completion(51, 1, 0, kOtherTask));
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const std::vector<std::string> copies = copiesOf(kOtherTask, 1);
  ASSERT_FALSE(copies.empty());
  const std::string record = shadowFile(copies[0], ".json");
  const std::string whole = testsupport::readFile(record);
  const std::string copy = testsupport::readFile(shadowFile(copies[0], ".vol"));
  const std::string digests = testsupport::readFile(shadowFile(copies[0], ".digest"));
  ASSERT_FALSE(copy.empty());
  std::filesystem::resize_file(record, 10);

  ASSERT_NO_FATAL_FAILURE(runVersion(2, 0));
  EXPECT_EQ(std::vector<int>{1}, versionsOf(kOtherTask)) << "a row went for a record that could not be read";
  EXPECT_TRUE(copy == testsupport::readFile(shadowFile(copies[0], ".vol"))) << "the other task's copy changed";
  EXPECT_TRUE(digests == testsupport::readFile(shadowFile(copies[0], ".digest"))) << "its digests changed";
  EXPECT_TRUE(logHas("Snapshot records kept: the snapshot record '" + record + "' cannot be read")) << dataLog();

  ASSERT_TRUE(testsupport::writeFile(record, whole));
  EXPECT_EQ("complete", completion(52, 2, 1, kOtherTask));
  EXPECT_TRUE(activityOf(velmhbx::TASK_WARNING).empty()) << "the other task's base was lost";
  finish();
}

// The shadow folder's file system not mounted: the listing is empty, and read elsewhere than the
// rows were made. Nothing is deleted; mounted again, the other task's incremental finds its base.
TEST_F(StorageFaults, AShadowFolderWhoseFileSystemIsNotMountedDeletesNothing) {
  std::string why;
  shadowDrive_ = testsupport::ScratchMount::Tmpfs(dir_.file("shadow-drive"), kShadowDriveSize, &why);
  if (!shadowDrive_) GTEST_SKIP() << why;
  const std::string kept = shadowDrive_->path() + "/shadow";
  std::filesystem::create_directories(kept);
  std::filesystem::create_directories(shadowFolder());
  bound_ = BindMount::Make(kept, shadowFolder(), &why);
  ASSERT_TRUE(bound_) << why;
  startWith(twoTasks());
  EXPECT_EQ("complete", completion(51, 1, 0, kOtherTask));
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));

  bound_.reset();
  ASSERT_FALSE(std::filesystem::exists(shadowFile(copiesOf(kOtherTask, 1)[0], ".vol")));
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 0));
  EXPECT_EQ(std::vector<int>{1}, versionsOf(kOtherTask)) << "a row went for a listing of another file system";
  EXPECT_TRUE(logHas("is the shadow folder's file system mounted?")) << dataLog();

  bound_ = BindMount::Make(kept, shadowFolder(), &why);
  ASSERT_TRUE(bound_) << why;
  EXPECT_EQ("complete", completion(52, 2, 1, kOtherTask));
  EXPECT_TRUE(activityOf(velmhbx::TASK_WARNING).empty()) << "the other task's base was lost";
  finish();
}

struct LostCopy {
  const char* name;
  // Leaves the copy `path` of a snapshot whose record stays gone or unopenable.
  void (*lose)(const std::string& path);
};

void PrintTo(const LostCopy& lost, std::ostream* out) { *out << lost.name; }

class LostBase : public StorageFaults, public ::testing::WithParamInterface<LostCopy> {};

// The incremental over a base whose copy is gone or cannot be opened (its record kept) says so
// as for a base removed to make room, and reads every used block: its image is whole.
TEST_P(LostBase, IsSaidAndTheIncrementalIsWhole) {
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  for (const std::string& id : copiesOf(kTaskUuid, 1)) GetParam().lose(shadowFile(id, ".vol"));
  ASSERT_TRUE(source_->put(0, "after-the-loss.txt", "written after the base's copies were lost\n"));
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  ASSERT_NO_FATAL_FAILURE(expectBaseLostWarning(1));
  expectImageMatches(storedImage(2), *source_, dir_.path());
  finish();
}

const LostCopy kLostCopies[] = {
    {"Removed", [](const std::string& path) { EXPECT_EQ(0, std::remove(path.c_str())) << path; }},
    // The provider's folder holds its own regular files: a link there is never followed.
    {"ALinkInItsPlace",
     [](const std::string& path) {
       EXPECT_EQ(0, std::rename(path.c_str(), (path + ".moved").c_str())) << path;
       EXPECT_EQ(0, ::symlink((path + ".moved").c_str(), path.c_str())) << path;
     }},
};

std::string lostCopyName(const ::testing::TestParamInfo<LostCopy>& lost) { return lost.param.name; }

INSTANTIATE_TEST_SUITE_P(Copies, LostBase, ::testing::ValuesIn(kLostCopies), lostCopyName);

// A copy that fills the shadow folder's file system (the bound allows it, the disk does not):
// the volume fails with 8004231f, and the activity and the log say which file system is full.
TEST_F(StorageFaults, ACopyThatFillsItsFileSystemSaysWhichIsFull) {
  constexpr uint64_t kSmallFileSystem = 4ull << 20;
  constexpr uint64_t kLargeBound = 1ull << 30;
  std::string why;
  shadowDrive_ = testsupport::ScratchMount::Tmpfs(shadowFolder(), kSmallFileSystem, &why);
  if (!shadowDrive_) GTEST_SKIP() << why;
  ASSERT_NO_FATAL_FAILURE(describe("shadow_storage_max_bytes", Json::UInt64(kLargeBound)));
  ASSERT_TRUE(source_->put(0, "fill.bin", SourceDisk::randomBytes(kSmallFileSystem * 2, 5)));
  startWith(TaskFlags{true, false});
  EXPECT_NE("complete", completion(41, 1, 0));
  const std::string full = "the file system holding '" + shadowFolder() + "' is full";
  bool said = false;
  for (const Json::Value& entry : activityOf(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR)) {
    EXPECT_NE("8004230f", entry["error_code"].asString()) << entry.toStyledString();
    said = said || (entry["error_code"].asString() == "8004231f" &&
                    entry["reason"].asString().find(full) != std::string::npos);
  }
  EXPECT_TRUE(said) << "no activity 7004 with 8004231f saying: " << full;
  EXPECT_TRUE(logHas(full)) << dataLog();
  finish();
}

// The copy and its digests fit, the record after them does not: the shadow folder's file system
// has no inode left for it (tmpfs counts its root and one inode per file). The volume fails with
// 8004231f as for a copy that filled it, and the activity and the log say which file system is
// full.
TEST_F(StorageFaults, ARecordThatFindsItsFileSystemFullSaysWhichIsFull) {
  // Its root, the copy and its digests.
  constexpr int kInodesForTheCopy = 3;
  std::string why;
  shadowDrive_ = testsupport::ScratchMount::Tmpfs(shadowFolder(), kShadowDriveSize, &why);
  if (!shadowDrive_) GTEST_SKIP() << why;
  ASSERT_EQ(0, testsupport::runProgram({"mount", "-o", "remount,nr_inodes=" + std::to_string(kInodesForTheCopy),
                                        shadowFolder()}));
  startWith(TaskFlags{true, false});
  EXPECT_NE("complete", completion(43, 1, 0));
  const std::string full = "the file system holding '" + shadowFolder() + "' is full";
  bool said = false;
  for (const Json::Value& entry : activityOf(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR)) {
    EXPECT_NE("8004230f", entry["error_code"].asString()) << entry.toStyledString();
    said = said || (entry["error_code"].asString() == "8004231f" &&
                    entry["reason"].asString().find(full) != std::string::npos);
  }
  EXPECT_TRUE(said) << "no activity 7004 with 8004231f saying: " << full;
  EXPECT_TRUE(logHas(full)) << dataLog();
  EXPECT_TRUE(testsupport::folderNames(shadowFolder()).empty()) << "a refused snapshot left files behind";
  finish();
}

}  // namespace
}  // namespace backup_e2e
