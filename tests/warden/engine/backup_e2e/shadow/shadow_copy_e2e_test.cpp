// The Linux snapshot provider's copies (the test's disk lies on the ordinary file system, where
// nothing is cloned) under backups run by the real warden program: a disk written during the
// backup gives a run that says its snapshot is not of one point in time, and full backups one
// after another keep the shadow folder under its bound.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/support/writer_on_every_read.h"
#include "tests/support/reflink_mount.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/engine/backup_e2e/image_check.h"

namespace backup_e2e {
namespace {

// Bytes of the disk before its first partition that neither the partition table nor a volume
// holds: the writer writes there, so every volume stays whole while the image file changes.
constexpr off_t kGapOffset = 64 * 1024;
constexpr char kNotHeldCode[] = "80042314";
constexpr size_t kFillBytes = 14u << 20;

class ShadowCopies : public BackupE2E {
 protected:
  // What the shadow folder's files take on the disk (copies share no blocks here).
  uint64_t shadowBytes() const {
    uint64_t total = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(shadowFolder(), ec)) {
      struct stat st {};
      if (lstat(entry.path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) total += static_cast<uint64_t>(st.st_blocks) * 512;
    }
    return total;
  }
  size_t shadowRecords() const {
    size_t count = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(shadowFolder(), ec)) count += entry.path().extension() == ".json";
    return count;
  }
  // Whether the copies of the shadow copies the version's row names are all in the folder.
  bool copiesKept(int version) const {
    const Json::Value content = parsedJson(snapshotContent(version));
    size_t named = 0;
    for (const Json::Value& image : content["disk_images"]) {
      for (const Json::Value& interval : image["intervals"]) {
        const std::string id = interval["snapshot_id"].asString();
        if (id.empty()) continue;
        ++named;
        if (::access((shadowFolder() + "/" + id + ".vol").c_str(), F_OK) != 0) return false;
      }
    }
    return named > 0;
  }
  static Json::Value parsedJson(const std::string& text) {
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
  }
  void setShadowBound(uint64_t bytes) {
    const std::string machine = dir_.file("machine.json");
    Json::Value root;
    ASSERT_TRUE(Json::Reader().parse(testsupport::readFile(machine), root));
    root["shadow_storage_max_bytes"] = Json::UInt64(bytes);
    ASSERT_TRUE(testsupport::writeFile(machine, Json::FastWriter().write(root)));
  }
};

TEST_F(ShadowCopies, ADiskWrittenDuringTheBackupGivesAPartialRunThatSaysSo) {
  // Data in C: for each copy to read, and so to change the disk under it.
  ASSERT_TRUE(source_->put(0, "fill.bin", SourceDisk::randomBytes(kFillBytes, 7)));
  startWith(TaskFlags{true, false});
  {
    testsupport::WriterOnEveryRead writer(source_->path(), kGapOffset);
    if (!writer.why().empty()) GTEST_SKIP() << writer.why();
    listBackup(41, 1, 0);
    ASSERT_TRUE(waitForCompletions(++runs_));
  }
  EXPECT_EQ("partial", completionStatuses().back());
  bool said = false;
  for (const auto& entry : activity()) {
    said = said || (entry.first == velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR && entry.second["error_code"].asString() == kNotHeldCode);
  }
  EXPECT_TRUE(said) << "no activity 7004 with " << kNotHeldCode;

  // With the disk quiet again, the next backup is of one point in time, and whole.
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  expectImageMatches(storedImage(2), *source_, dir_.path());
  finish();
}

TEST_F(ShadowCopies, FullBackupsOneAfterAnotherKeepTheShadowFolderUnderItsBound) {
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const uint64_t one = shadowBytes();
  ASSERT_GT(one, 0u);
  ASSERT_EQ(2u, shadowRecords());
  // Room for two backups' snapshots, not three.
  const uint64_t bound = one * 5 / 2;
  setShadowBound(bound);
  for (int version = 2; version <= 6; ++version) {
    ASSERT_NO_FATAL_FAILURE(runVersion(version, 0));
    EXPECT_LE(shadowBytes(), bound) << "after version " << version;
    // Two backups' snapshots and part of a third at most; without the bound, all of them.
    EXPECT_LE(shadowRecords(), 5u) << "after version " << version;
  }
  expectImageMatches(storedImage(6), *source_, dir_.path());
  finish();
}

// The shadow copies a task's next incremental compares against never go when room must be
// made: another task's older version goes. Where nothing else could go, the snapshot is refused
// for want of room, saying so, and the base stays for the incremental after room is made.
TEST_F(ShadowCopies, BaseSnapshotsAreKeptWhenRoomIsMade) {
  const std::string other = std::string(kTaskUuid) + "-b";
  TaskFlags flags{true, false};
  flags.more_tasks = {other};
  startWith(flags);
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const uint64_t one = shadowBytes();
  listBackup(51, 1, 0, other);
  ASSERT_TRUE(waitForCompletions(++runs_));
  listBackup(52, 2, 1, other);
  ASSERT_TRUE(waitForCompletions(++runs_));
  ASSERT_EQ((std::vector<int>{1, 2}), versionsOf(other));
  // Three versions' copies held, room for three and a half: one must go for the next.
  setShadowBound(one * 7 / 2);
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  EXPECT_TRUE(copiesKept(1)) << "the base of the task's next incremental was removed";
  EXPECT_EQ(std::vector<int>{2}, versionsOf(other)) << "the other task's older version, its copy gone, stays";
  EXPECT_TRUE(activityOf(velmhbx::TASK_WARNING).empty());

  // Room for one version's copies and a half: only bases are left, and none goes.
  setShadowBound(one * 3 / 2);
  listBackup(143, 3, 2);
  ASSERT_TRUE(waitForCompletions(++runs_));
  EXPECT_EQ("error", completionStatuses().back());
  bool said = false;
  for (const Json::Value& entry : activityOf(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR)) {
    said = said || (entry["error_code"].asString() == "8004231f" &&
                    entry["reason"].asString().find("compare against are kept") != std::string::npos);
  }
  EXPECT_TRUE(said) << "no activity 7004 with 8004231f saying the bases are kept";
  EXPECT_TRUE(copiesKept(2)) << "the base of the task's next incremental was removed";
  EXPECT_EQ(std::vector<int>{2}, versionsOf(other));
  EXPECT_TRUE(activityOf(velmhbx::TASK_WARNING).empty()) << "a base said gone";

  // With room for all of them, the incremental reads over its base.
  setShadowBound(one * 4);
  ASSERT_NO_FATAL_FAILURE(runVersion(3, 2));
  EXPECT_TRUE(activityOf(velmhbx::TASK_WARNING).empty());
  expectImageMatches(storedImage(3), *source_, dir_.path());
  finish();
}

// A backup that does not fit under the bound fails with the provider's 8004231f and says how
// much it needed and what the bound was.
TEST_F(ShadowCopies, ABackupThatDoesNotFitSaysWhatItNeededAndTheBound) {
  constexpr uint64_t kBound = 1 << 20;
  ASSERT_NO_FATAL_FAILURE(setShadowBound(kBound));
  startWith(TaskFlags{true, false});
  listBackup(41, 1, 0);
  ASSERT_TRUE(waitForCompletions(++runs_));
  EXPECT_EQ("error", completionStatuses().back());
  bool said = false;
  for (const Json::Value& entry : activityOf(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR)) {
    said = said || (entry["error_code"].asString() == "8004231f" && entry["bound_bytes"].asUInt64() == kBound &&
                    entry["needed_bytes"].asUInt64() > kBound);
  }
  EXPECT_TRUE(said) << "no activity 7004 with 8004231f, the bytes needed and the bound";
  finish();
}

class SmallDataFileSystem : public ShadowCopies {
 protected:
  // The data folder on a file system of its own, of `size` bytes; false (and why) when one
  // cannot be mounted here.
  bool moveDataTo(uint64_t size, std::string* why) {
    mount_ = testsupport::ReflinkMount::Make(dir_.file("small"), size, why);
    if (!mount_) return false;
    common_ = mount_->path() + "/programdata";
    const std::string old_data = data_;
    data_ = common_ + "/HarbrixAgent";
    for (std::string& variable : env_) {
      if (variable.compare(0, 12, "PROGRAMDATA=") == 0) variable = "PROGRAMDATA=" + common_;
    }
    std::filesystem::create_directories(data_);
    std::filesystem::copy_file(old_data + "/service.debug", data_ + "/service.debug");
    return true;
  }

  std::unique_ptr<testsupport::ReflinkMount> mount_;  // outlives the service, which TearDown stops
};

// Without a bound of its own, a copy may take what the data folder's file system can give while
// a reserve stays free: volumes holding more than a tenth of it are backed up.
TEST_F(SmallDataFileSystem, ACopyLargerThanATenthOfTheFileSystemFitsUnderTheDefaultBound) {
  constexpr uint64_t kFileSystem = 300ull << 20;  // the least XFS makes
  std::string why;
  if (!moveDataTo(kFileSystem, &why)) GTEST_SKIP() << "no file system of its own for the data folder: " << why;
  // More than a tenth of the file system in the two volumes' copies.
  ASSERT_TRUE(source_->put(0, "fill.bin", SourceDisk::randomBytes(17u << 20, 3)));
  ASSERT_TRUE(source_->put(1, "fill.bin", SourceDisk::randomBytes(10u << 20, 4)));
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  EXPECT_GT(shadowBytes(), kFileSystem / 10) << "the copies must not fit in a tenth of the file system: " << shadowBytes();
  expectImageMatches(storedImage(1), *source_, dir_.path());
  finish();
}

}  // namespace
}  // namespace backup_e2e
