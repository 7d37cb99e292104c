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

TEST(ClonedSnapshotStorage, AClonedSnapshotCountsOnlyTheBlocksItHoldsAlone) {
  if (!testsupport::HaveNtfsDiskTools()) GTEST_SKIP() << "mkntfs, ntfscp or sfdisk missing";
  testsupport::TempDir dir;
  std::string why;
  const auto mount = testsupport::ReflinkMount::Make(dir.path(), kMountSize, &why);
  if (!mount) GTEST_SKIP() << "cloned snapshots not tested: " << why;
  std::filesystem::create_directories(mount->path() + "/data");
  const auto disk = testsupport::NtfsDisk::Make(mount->path(), {{kPartitionSize, 4096}}, &why);
  ASSERT_TRUE(disk) << why;
  ASSERT_TRUE(disk->writeMachineDescription(mount->path() + "/machine.json"));
  const testsupport::ScopedEnv data("PROGRAMDATA", mount->path() + "/data");
  const testsupport::ScopedEnv machine("WARDEN_MACHINE", mount->path() + "/machine.json");
  const uint64_t at = disk->offset(0) + kRewriteOffset;
  ASSERT_TRUE(writeAt(disk->path(), at, 'a'));

  LinuxSnapshotBackend backend(SnapshotRegistry::DefaultFolder());
  std::unique_ptr<BackupComponents> session;
  Guid set;
  Guid id;
  ASSERT_EQ(backend.CreateBackupComponents(&session), kOk);
  ASSERT_EQ(session->InitializeForBackup(), kOk);
  ASSERT_EQ(session->StartSnapshotSet(&set), kOk);
  ASSERT_EQ(session->AddToSnapshotSet(MbrVolumeName(disk->signature(), disk->offset(0)), Guid(), &id), kOk);
  std::unique_ptr<AsyncOperation> operation;
  HResult status = kUnexpected;
  ASSERT_EQ(session->DoSnapshotSet(&operation), kOk);
  ASSERT_EQ(operation->QueryStatus(&status), kOk);
  ASSERT_EQ(status, kAsyncFinished);
  SnapshotRecord record;
  ASSERT_EQ(SnapshotRegistry(SnapshotRegistry::DefaultFolder()).find(GuidText(id), &record), 0);
  ASSERT_EQ(record.method, SnapshotRecord::kClone);

  const std::string folder = SnapshotRegistry::DefaultFolder();
  EXPECT_LT(ShadowStorageUsedBytes(folder), kSmall);
  // The source rewrites the blocks: the clone keeps the old ones, alone.
  ASSERT_TRUE(writeAt(disk->path(), at, 'b'));
  EXPECT_GE(ShadowStorageUsedBytes(folder), kRewritten);
  EXPECT_LT(ShadowStorageUsedBytes(folder), kRewritten + kSmall);
}

}  // namespace
}  // namespace vss
}  // namespace platform
