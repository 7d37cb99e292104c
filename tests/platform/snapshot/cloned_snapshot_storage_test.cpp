// What a cloned snapshot counts towards the shadow folder's bound, on a loop-mounted XFS with
// reflink: nothing while it shares its blocks with its source, the blocks the source has
// rewritten since once it holds them alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/snapshot/linux_snapshot_backend.h"
#include "platform/snapshot/shadow_storage.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/volume/volume_name.h"
#include "tests/support/ntfs_disk.h"
#include "tests/support/reflink_mount.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace vss {
namespace {

constexpr uint64_t kPartitionSize = 24ull << 20;
constexpr uint64_t kMountSize = 320ull << 20;
constexpr size_t kRewritten = 4u << 20;
// Into the volume's free space, 8 MiB from its start.
constexpr uint64_t kRewriteOffset = 8ull << 20;
// The clone's record and whatever small tail it copied.
constexpr uint64_t kSmall = 256u << 10;

bool writeAt(const std::string& path, uint64_t offset, char fill) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const std::string bytes(kRewritten, fill);
  const bool ok = pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)) ==
                      static_cast<ssize_t>(bytes.size()) &&
                  fsync(fd) == 0;
  ::close(fd);
  return ok;
}

class ClonedSnapshotStorage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::HaveNtfsDiskTools()) GTEST_SKIP() << "mkntfs, ntfscp or sfdisk missing";
    std::string why;
    mount_ = testsupport::ReflinkMount::Make(dir_.path(), kMountSize, &why);
    if (!mount_) GTEST_SKIP() << "cloned snapshots not tested: " << why;
    std::filesystem::create_directories(mount_->path() + "/data");
    disk_ = testsupport::NtfsDisk::Make(mount_->path(), {{kPartitionSize, 4096}}, &why);
    ASSERT_TRUE(disk_) << why;
    ASSERT_TRUE(disk_->writeMachineDescription(mount_->path() + "/machine.json"));
    data_ = std::make_unique<testsupport::ScopedEnv>("PROGRAMDATA", mount_->path() + "/data");
    machine_ = std::make_unique<testsupport::ScopedEnv>("WARDEN_MACHINE", mount_->path() + "/machine.json");
    at_ = disk_->offset(0) + kRewriteOffset;
    ASSERT_TRUE(writeAt(disk_->path(), at_, 'a'));
  }

  // Takes a snapshot of the volume, which must be a clone.
  void takeClone() {
    LinuxSnapshotBackend backend(SnapshotRegistry::DefaultFolder());
    std::unique_ptr<BackupComponents> session;
    Guid set;
    Guid id;
    ASSERT_EQ(backend.CreateBackupComponents(&session), kOk);
    ASSERT_EQ(session->InitializeForBackup(), kOk);
    ASSERT_EQ(session->StartSnapshotSet(&set), kOk);
    ASSERT_EQ(session->AddToSnapshotSet(MbrVolumeName(disk_->signature(), disk_->offset(0)), Guid(), &id), kOk);
    std::unique_ptr<AsyncOperation> operation;
    HResult status = kUnexpected;
    ASSERT_EQ(session->DoSnapshotSet(&operation), kOk);
    ASSERT_EQ(operation->QueryStatus(&status), kOk);
    ASSERT_EQ(status, kAsyncFinished);
    SnapshotRecord record;
    ASSERT_EQ(SnapshotRegistry(SnapshotRegistry::DefaultFolder()).find(GuidText(id), &record), 0);
    ASSERT_EQ(record.method, SnapshotRecord::kClone);
  }

  uint64_t used() const {
    uint64_t bytes = 0;
    EXPECT_EQ(ShadowStorageUsedBytes(SnapshotRegistry(SnapshotRegistry::DefaultFolder()), &bytes), 0);
    return bytes;
  }

  testsupport::TempDir dir_;
  std::unique_ptr<testsupport::ReflinkMount> mount_;
  std::unique_ptr<testsupport::NtfsDisk> disk_;
  std::unique_ptr<testsupport::ScopedEnv> data_;
  std::unique_ptr<testsupport::ScopedEnv> machine_;
  uint64_t at_ = 0;
};

TEST_F(ClonedSnapshotStorage, AClonedSnapshotCountsOnlyTheBlocksItHoldsAlone) {
  ASSERT_NO_FATAL_FAILURE(takeClone());
  EXPECT_LT(used(), kSmall);
  // The source rewrites the blocks: the clone keeps the old ones, alone.
  ASSERT_TRUE(writeAt(disk_->path(), at_, 'b'));
  EXPECT_GE(used(), kRewritten);
  EXPECT_LT(used(), kRewritten + kSmall);
}

// Two clones of one moment share the blocks the source rewrote since, with each other only:
// the folder holds them, once.
TEST_F(ClonedSnapshotStorage, BlocksThatOnlySnapshotsShareCountOnce) {
  ASSERT_NO_FATAL_FAILURE(takeClone());
  ASSERT_NO_FATAL_FAILURE(takeClone());
  EXPECT_LT(used(), kSmall);
  ASSERT_TRUE(writeAt(disk_->path(), at_, 'b'));
  EXPECT_GE(used(), kRewritten);
  EXPECT_LT(used(), kRewritten + kSmall);
}

}  // namespace
}  // namespace vss
}  // namespace platform
