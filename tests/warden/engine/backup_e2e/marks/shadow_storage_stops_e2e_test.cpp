// A stop of the snapshot provider said with its file: a full file system at the shadow storage
// mark's first write, or at its rewrite (on tmpfs and XFS), is named as full.
#include <gtest/gtest.h>
#include <json/json.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/reflink_mount.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/backup_e2e/marks/shadow_storage_marks_fixture.h"

namespace backup_e2e {
namespace {

using ShadowStorageStops = ShadowStorageMarks;

// A shadow file system with no inode left for the mark's first write: the volume fails with
// 8004231f, and the activity says which file system is full.
TEST_F(ShadowStorageStops, AFullFileSystemAtTheMarksFirstWriteSaysFull) {
  // Its root only.
  constexpr int kInodesForTheRoot = 1;
  std::string why;
  shadowDrive_ = testsupport::ScratchMount::Tmpfs(shadowFolder(), kShadowDriveSize, &why);
  if (!shadowDrive_) GTEST_SKIP() << why;
  ASSERT_EQ(0, testsupport::runProgram({"mount", "-o", "remount,nr_inodes=" + std::to_string(kInodesForTheRoot),
                                        shadowFolder()}));
  startWith(TaskFlags{true, false});
  EXPECT_NE("complete", completion(41, 1, 0));
  expectShadowSaidFull();
  finish();
}

class MarkRewriteWithoutRoom;

// A shadow file system to damage the mark on: mounted on the shadow folder before the service
// starts, then left without room for the mark's rewrite once a first run has made the folder.
struct FullDrive {
  const char* name;
  std::unique_ptr<testsupport::ScratchMount> (*mount)(MarkRewriteWithoutRoom& test, std::string* why);
  void (*fill)(MarkRewriteWithoutRoom& test);
};

void PrintTo(const FullDrive& drive, std::ostream* out) { *out << drive.name; }

class MarkRewriteWithoutRoom : public ShadowStorageMarks, public ::testing::WithParamInterface<FullDrive> {
 public:
  // A tmpfs left with no inode: the rewrite's new file is refused, and statvfs says so too.
  static std::unique_ptr<testsupport::ScratchMount> mountTmpfs(MarkRewriteWithoutRoom& test, std::string* why) {
    return testsupport::ScratchMount::Tmpfs(test.shadowFolder(), kShadowDriveSize, why);
  }
  static void takeTheLastInode(MarkRewriteWithoutRoom& test) {
    struct statvfs vfs {};
    ASSERT_EQ(0, ::statvfs(test.shadowFolder().c_str(), &vfs));
    const uint64_t used = static_cast<uint64_t>(vfs.f_files - vfs.f_ffree);
    ASSERT_EQ(0, testsupport::runProgram({"mount", "-o", "remount,nr_inodes=" + std::to_string(used),
                                          test.shadowFolder()}));
  }

  // XFS filled until a write is refused: a new file is refused (ENOSPC) while statvfs still
  // counts blocks and inodes free, since XFS holds back room for each file it makes.
  static std::unique_ptr<testsupport::ScratchMount> mountXfs(MarkRewriteWithoutRoom& test, std::string* why) {
    constexpr uint64_t kXfsSize = 300ull << 20;  // the smallest mkfs.xfs makes
    const std::string parent = test.dir_.path() + "/xfs-shadow";
    std::filesystem::create_directories(parent);
    test.xfs_ = testsupport::ReflinkMount::Make(parent, kXfsSize, why);
    if (!test.xfs_) return nullptr;
    return testsupport::ScratchMount::Bind(test.xfs_->path(), test.shadowFolder(), why);
  }
  static void fillUntilRefused(MarkRewriteWithoutRoom& test) {
    constexpr size_t kChunk = 64 * 1024;
    const int fd = ::open((test.xfs_->path() + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string chunk(kChunk, 'f');
    while (::write(fd, chunk.data(), chunk.size()) > 0) {
    }
    const int refused = errno;
    ::fsync(fd);
    ::close(fd);
    ASSERT_EQ(ENOSPC, refused);
  }

 protected:
  void TearDown() override {
    ShadowStorageMarks::TearDown();
    // The bound shadow folder goes before the file system it shows.
    shadowDrive_.reset();
    xfs_.reset();
  }

  std::unique_ptr<testsupport::ReflinkMount> xfs_;
};

// The mark damaged on a shadow file system with no room for writing it again: the next run fails
// with 8004231f naming the mark and the full file system, not with "remove it", and every
// refusal the run says carries its id.
TEST_P(MarkRewriteWithoutRoom, SaysFullWithTheRun) {
  constexpr uint64_t kRun = 42;
  std::string why;
  shadowDrive_ = GetParam().mount(*this, &why);
  if (!shadowDrive_) GTEST_SKIP() << why;
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  ASSERT_TRUE(testsupport::writeFile(markPath(), std::string(200, 'x')));
  ASSERT_NO_FATAL_FAILURE(GetParam().fill(*this));

  EXPECT_NE("complete", completion(kRun, 2, 1));
  expectShadowSaidFull();
  bool named = false;
  for (const Json::Value& entry : activityOf(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR)) {
    EXPECT_EQ(kRun, entry["running_task_id"].asUInt64()) << entry.toStyledString();
    EXPECT_EQ(std::string::npos, entry["reason"].asString().find("remove it")) << entry.toStyledString();
    named = named || entry["reason"].asString().find("'" + markPath() + "'") != std::string::npos;
  }
  EXPECT_TRUE(named) << "no activity 7004 naming the mark";
  const std::vector<Json::Value> refusals = activityOf(velmhbx::INTERNAL_ERROR);
  EXPECT_FALSE(refusals.empty());
  for (const Json::Value& entry : refusals) EXPECT_EQ(kRun, entry["running_task_id"].asUInt64()) << entry.toStyledString();
  finish();
}

const FullDrive kFullDrives[] = {
    {"TmpfsWithoutInodes", MarkRewriteWithoutRoom::mountTmpfs, MarkRewriteWithoutRoom::takeTheLastInode},
    {"XfsFilled", MarkRewriteWithoutRoom::mountXfs, MarkRewriteWithoutRoom::fillUntilRefused},
};

std::string fullDriveName(const ::testing::TestParamInfo<FullDrive>& drive) { return drive.param.name; }

INSTANTIATE_TEST_SUITE_P(Drives, MarkRewriteWithoutRoom, ::testing::ValuesIn(kFullDrives), fullDriveName);

}  // namespace
}  // namespace backup_e2e
