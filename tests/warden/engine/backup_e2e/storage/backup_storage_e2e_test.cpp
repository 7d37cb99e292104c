// Snapshot records and shadow copies deleted by the real warden program only on a fact: earlier
// versions once the server accepted a full, a row only when a whole listing read from the
// storage that bears the rows' mark lacks its copy; a base whose copy is gone, cannot be found
// or cannot be opened is said, a copy that fills its file system says which, and a data disk too
// full for the next snapshot keeps the base an incremental compares against.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "platform/snapshot/storage_mark.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/engine/backup_e2e/image_check.h"

namespace backup_e2e {
namespace {

constexpr char kOtherTask[] = "5f0c6a1e-e2e0-4b7d-9c21-backup-b";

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
  std::string shadowFile(const std::string& id, const char* suffix) const { return shadowFolder() + "/" + id + suffix; }
  static TaskFlags twoTasks() {
    TaskFlags flags{true, false};
    flags.more_tasks = {kOtherTask};
    return flags;
  }

  // Lists version `version` over `base` as running task `id`, resumed (its row is looked up, no
  // snapshot taken), and waits for its completion: the status reported, or "no completion".
  std::string resumed(uint64_t id, int version, int base) {
    listBackup(id, version, base, kTaskUuid, "{\"offset\": 0}");
    if (!waitForCompletions(++runs_)) return "no completion";
    return completionStatuses().back();
  }
  // Whether an activity entry (1000) said which shadow storage the rows are on.
  bool storageSaid() {
    for (const Json::Value& entry : activityOf(velmhbx::INTERNAL_ERROR)) {
      const std::string reason = entry["reason"].asString();
      if (reason.find("their shadow copies are on the shadow storage ") != std::string::npos) return true;
    }
    return false;
  }
  // The warnings (1105) that the version of the task read every used block.
  std::vector<Json::Value> baseLostFor(const std::string& task_uuid, int version) {
    std::vector<Json::Value> out;
    for (const Json::Value& entry : activityOf(velmhbx::TASK_WARNING)) {
      if (entry["task_uuid"].asString() == task_uuid && entry["version_id"].asInt() == version) out.push_back(entry);
    }
    return out;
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
  const std::vector<std::string> copies = copiesOf(1);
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
  const std::vector<std::string> copies = copiesOf(1, kOtherTask);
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
  ASSERT_FALSE(std::filesystem::exists(shadowFile(copiesOf(1, kOtherTask)[0], ".vol")));
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 0));
  EXPECT_EQ(std::vector<int>{1}, versionsOf(kOtherTask)) << "a row went for a listing of another file system";
  EXPECT_TRUE(logHas("is the shadow folder's file system mounted?")) << dataLog();

  bound_ = BindMount::Make(kept, shadowFolder(), &why);
  ASSERT_TRUE(bound_) << why;
  EXPECT_EQ("complete", completion(52, 2, 1, kOtherTask));
  EXPECT_TRUE(activityOf(velmhbx::TASK_WARNING).empty()) << "the other task's base was lost";
  finish();
}

// The shadow file system not mounted at a start, its bare mount point on a file system that
// shows the device number it had (a folder bound from the data file system, unbound): no row
// or copy of any task is deleted, whether by the start's sweep, a run's listing or its
// resumption; mounted again, each task's next incremental finds its base.
TEST_F(StorageFaults, AStandInWithTheShadowDevicesNumberDeletesNothing) {
  const std::string kept = dir_.file("shadow-fs");
  std::filesystem::create_directories(kept);
  std::filesystem::create_directories(shadowFolder());
  std::string why;
  bound_ = BindMount::Make(kept, shadowFolder(), &why);
  if (!bound_) GTEST_SKIP() << why;
  startWith(twoTasks());
  EXPECT_EQ("complete", completion(51, 1, 0, kOtherTask));
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  std::vector<std::string> copies = copiesOf(1);
  for (const std::string& id : copiesOf(1, kOtherTask)) copies.push_back(id);
  ASSERT_FALSE(copies.empty());

  ASSERT_EQ(0, warden("stop").exit_status);
  bound_.reset();
  ASSERT_EQ(0, warden("start").exit_status);
  ASSERT_TRUE(waitForStatus(kStatusIdle, kWait, kStep));
  // The version found again, as a resumed run does: its copy is not where it is looked for.
  EXPECT_EQ("error", resumed(61, 1, 0));
  EXPECT_EQ("complete", completion(62, 2, 1));
  EXPECT_EQ((std::vector<int>{1, 2}), versionsOf(kTaskUuid)) << "a row went for a listing of a stand-in";
  EXPECT_EQ(std::vector<int>{1}, versionsOf(kOtherTask)) << "a row went for a listing of a stand-in";
  EXPECT_TRUE(logHas("is the shadow folder's file system mounted?")) << dataLog();
  EXPECT_TRUE(storageSaid()) << "no activity 1000 naming the rows' shadow storage";
  EXPECT_EQ(1u, errorLines("Mount the file system that holds them")) << "what to do is said once";

  ASSERT_EQ(0, warden("stop").exit_status);
  bound_ = BindMount::Make(kept, shadowFolder(), &why);
  ASSERT_TRUE(bound_) << why;
  for (const std::string& id : copies) EXPECT_TRUE(std::filesystem::exists(shadowFile(id, ".vol"))) << id;
  ASSERT_EQ(0, warden("start").exit_status);
  ASSERT_TRUE(waitForStatus(kStatusIdle, kWait, kStep));
  for (const std::string& id : copies) EXPECT_TRUE(std::filesystem::exists(shadowFile(id, ".vol"))) << id;
  EXPECT_EQ("complete", completion(52, 2, 1, kOtherTask));
  EXPECT_EQ("complete", completion(63, 3, 1));
  EXPECT_TRUE(baseLostFor(kOtherTask, 2).empty()) << "the other task's base was not used";
  EXPECT_TRUE(baseLostFor(kTaskUuid, 3).empty()) << "the task's base was not used";
  finish();
}

// The shadow folder a link whose target is not mounted: it lists as nothing at all, which says
// nothing of the records; an ERROR names the storage they are on, and nothing is deleted.
TEST_F(StorageFaults, AShadowFolderThatIsADanglingLinkDeletesNothing) {
  const std::string target = dir_.file("shadow-target");
  std::filesystem::create_directories(target);
  std::filesystem::create_directories(data_);
  ASSERT_EQ(0, ::symlink(target.c_str(), shadowFolder().c_str()));
  startWith(twoTasks());
  EXPECT_EQ("complete", completion(51, 1, 0, kOtherTask));
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const std::string away = target + "-away";
  std::filesystem::rename(target, away);

  EXPECT_NE("complete", completion(52, 2, 1, kOtherTask));
  EXPECT_EQ(std::vector<int>{1}, versionsOf(kTaskUuid)) << "a row went for a folder that is not there";
  EXPECT_EQ(std::vector<int>{1}, versionsOf(kOtherTask)) << "a row went for a folder that is not there";
  EXPECT_TRUE(logHas("Snapshot records kept: their shadow copies are on the shadow storage marked")) << dataLog();
  EXPECT_TRUE(logHas("the shadow folder '" + shadowFolder() + "' is not there")) << dataLog();
  EXPECT_TRUE(storageSaid()) << "no activity 1000 naming the rows' shadow storage";

  std::filesystem::rename(away, target);
  EXPECT_EQ("complete", completion(53, 3, 1, kOtherTask));
  EXPECT_TRUE(baseLostFor(kOtherTask, 3).empty()) << "the other task's base was not used";
  finish();
}

// An installation from before storages were marked (its shadow folder bears no mark, the system
// table holds the folder's device number): its storage is taken for the rows' only once every
// copy they name is listed there; until then a row whose copy is missing is not deleted.
TEST_F(StorageFaults, AnUnmarkedStorageIsAdoptedOnlyWhenItHoldsEveryRowsCopy) {
  startWith(twoTasks());
  EXPECT_EQ("complete", completion(51, 1, 0, kOtherTask));
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const std::vector<std::string> copies = copiesOf(1);
  ASSERT_FALSE(copies.empty());
  ASSERT_EQ(0, warden("stop").exit_status);
  struct stat folder {};
  ASSERT_EQ(0, ::stat(shadowFolder().c_str(), &folder));
  std::filesystem::remove(shadowFolder() + "/storage-mark");
  ASSERT_NO_FATAL_FAILURE(sql("DELETE FROM system_table WHERE key = 'shadow_storage_id'; "
                              "INSERT OR REPLACE INTO system_table (key, value) VALUES ('shadow_storage_device', '" +
                              std::to_string(folder.st_dev) + "');"));
  for (const std::string& id : copies) std::filesystem::rename(shadowFile(id, ".vol"), shadowFile(id, ".vol.away"));
  ASSERT_EQ(0, warden("start").exit_status);

  EXPECT_EQ("complete", completion(52, 2, 1, kOtherTask));
  EXPECT_EQ(std::vector<int>{1}, versionsOf(kTaskUuid)) << "a row went for a storage not known to be its own";
  EXPECT_TRUE(baseLostFor(kOtherTask, 2).empty()) << "the other task's base was not used";
  EXPECT_TRUE(storageSaid()) << "no activity 1000 naming the rows' shadow storage";

  for (const std::string& id : copies) std::filesystem::rename(shadowFile(id, ".vol.away"), shadowFile(id, ".vol"));
  EXPECT_EQ("complete", completion(53, 3, 2, kOtherTask));
  EXPECT_TRUE(logHas("holds the snapshot records' shadow copies")) << dataLog();
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  EXPECT_TRUE(baseLostFor(kTaskUuid, 2).empty()) << "the task's base was not used";
  finish();
}

// A base whose copy is gone while another task's record cannot be read (the listing is not
// whole): the incremental reads every used block, and says so to the server.
TEST_F(StorageFaults, ALostBaseBehindAListingThatIsNotWholeIsSaid) {
  startWith(twoTasks());
  EXPECT_EQ("complete", completion(51, 1, 0, kOtherTask));
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  std::filesystem::resize_file(shadowFile(copiesOf(1, kOtherTask)[0], ".json"), 10);
  for (const std::string& id : copiesOf(1)) EXPECT_EQ(0, std::remove(shadowFile(id, ".vol").c_str()));
  ASSERT_TRUE(source_->put(0, "after-the-loss.txt", "written after the base's copies were lost\n"));
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  ASSERT_NO_FATAL_FAILURE(expectBaseLostWarning(1));
  expectImageMatches(storedImage(2), *source_, dir_.path());
  finish();
}

class LostBase : public StorageFaults, public ::testing::WithParamInterface<FileChange> {};

// The incremental over a base whose copy is gone or cannot be opened (its record kept) says so
// as for a base removed to make room, and reads every used block: its image is whole.
TEST_P(LostBase, IsSaidAndTheIncrementalIsWhole) {
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  for (const std::string& id : copiesOf(1)) GetParam().apply(shadowFile(id, ".vol"));
  ASSERT_TRUE(source_->put(0, "after-the-loss.txt", "written after the base's copies were lost\n"));
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  ASSERT_NO_FATAL_FAILURE(expectBaseLostWarning(1));
  expectImageMatches(storedImage(2), *source_, dir_.path());
  finish();
}

const FileChange kLostCopies[] = {
    {"Removed", [](const std::string& path) { EXPECT_EQ(0, std::remove(path.c_str())) << path; }},
    // The provider's folder holds its own regular files: a link there is never followed.
    {"ALinkInItsPlace",
     [](const std::string& path) {
       EXPECT_EQ(0, std::rename(path.c_str(), (path + ".moved").c_str())) << path;
       EXPECT_EQ(0, ::symlink((path + ".moved").c_str(), path.c_str())) << path;
     }},
};

INSTANTIATE_TEST_SUITE_P(Copies, LostBase, ::testing::ValuesIn(kLostCopies), fileChangeName);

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
  expectShadowSaidFull();
  EXPECT_TRUE(logHas(shadowFullText())) << dataLog();
  finish();
}

// The copy and its digests fit, the record after them does not: the shadow folder's file system
// has no inode left for it (tmpfs counts its root and one inode per file). The volume fails with
// 8004231f as for a copy that filled it, and the activity and the log say which file system is
// full.
TEST_F(StorageFaults, ARecordThatFindsItsFileSystemFullSaysWhichIsFull) {
  // Its root, the storage's mark, the copy and its digests.
  constexpr int kInodesForTheCopy = 4;
  std::string why;
  shadowDrive_ = testsupport::ScratchMount::Tmpfs(shadowFolder(), kShadowDriveSize, &why);
  if (!shadowDrive_) GTEST_SKIP() << why;
  ASSERT_EQ(0, testsupport::runProgram({"mount", "-o", "remount,nr_inodes=" + std::to_string(kInodesForTheCopy),
                                        shadowFolder()}));
  startWith(TaskFlags{true, false});
  EXPECT_NE("complete", completion(43, 1, 0));
  expectShadowSaidFull();
  EXPECT_TRUE(logHas(shadowFullText())) << dataLog();
  EXPECT_EQ(std::vector<std::string>{platform::kStorageMarkName}, testsupport::folderNames(shadowFolder()))
      << "a refused snapshot left files behind";
  finish();
}

// The data folder's file system with under a tenth of it free at an incremental: room for the
// new snapshot could only come from the base it compares against. The base is kept, the run
// fails saying which file system is full (never that its base is gone), and once room is made
// the incremental reads over that base.
TEST_F(StorageFaults, ADataDiskTooFullForTheNextSnapshotKeepsItsBase) {
  constexpr uint64_t kDataDriveSize = 256ull << 20;
  constexpr uint64_t kLeftFreeDivisor = 20;  // a twentieth free: under the tenth kept in reserve
  const std::string levels = testsupport::readFile(data_ + "/service.debug");
  std::string why;
  shadowDrive_ = testsupport::ScratchMount::Tmpfs(data_, kDataDriveSize, &why);
  if (!shadowDrive_) GTEST_SKIP() << why;
  // A new tmpfs is open to all (1777); the service takes a data folder that is its own alone.
  ASSERT_EQ(0, ::chmod(data_.c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(data_ + "/service.debug", levels));
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const std::vector<std::string> base = copiesOf(1);
  ASSERT_FALSE(base.empty());

  const std::string filler = data_ + "/filler.bin";
  {
    struct statvfs vfs {};
    ASSERT_EQ(0, ::statvfs(data_.c_str(), &vfs));
    const uint64_t free = static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
    const uint64_t leave = kDataDriveSize / kLeftFreeDivisor;
    ASSERT_GT(free, leave);
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_LE(0, fd);
    EXPECT_EQ(0, ::posix_fallocate(fd, 0, static_cast<off_t>(free - leave)));
    ::close(fd);
  }
  ASSERT_TRUE(source_->put(0, "after-the-fill.txt", "written while the data disk was nearly full\n"));
  EXPECT_EQ("error", completion(142, 2, 1));
  expectShadowSaidFull();
  for (const std::string& id : base) {
    EXPECT_EQ(0, ::access(shadowFile(id, ".vol").c_str(), F_OK)) << "the base's copy " << id << " was removed";
  }
  EXPECT_EQ(std::vector<int>{1}, snapshotVersions());
  EXPECT_TRUE(activityOf(velmhbx::TASK_WARNING).empty()) << "a base said gone";

  EXPECT_EQ(0, std::remove(filler.c_str()));
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  EXPECT_TRUE(activityOf(velmhbx::TASK_WARNING).empty()) << "the incremental did not read over its base";
  expectImageMatches(storedImage(2), *source_, dir_.path());
  finish();
}

}  // namespace
}  // namespace backup_e2e
