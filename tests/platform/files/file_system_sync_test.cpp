// The syncs of what a restore changed, on file systems whose disk fails under them: ext4 (one
// syncfs covers it) and ntfs-3g (each folder synced by itself), each on a loop device whose
// image has no room left for a block not written before. A failed sync fails every entry that
// changed something there before it, and a later sync that returns 0 never makes it good.
#include "platform/files/file_system_sync.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/files/folder_tree.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/starved_mount.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr uint64_t kSyncDiskSize = 32ull << 20;
constexpr size_t kSyncFileBytes = 256u << 10;
constexpr int kSyncSubfolders = 12;

platform::UniqueFd syncOpenFolder(const std::string& path) {
  return platform::UniqueFd(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// The descriptors this process holds.
size_t syncOpenDescriptors() {
  size_t count = 0;
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return 0;
  while (dirent* entry = readdir(dir)) count += entry->d_name[0] != '.';
  closedir(dir);
  return count;
}

// One entry: the folder noted, then a file of new blocks written in it.
void syncWriteEntry(platform::FileSystemSync& sync, const std::string& folder, const std::string& name) {
  const platform::UniqueFd fd = syncOpenFolder(folder);
  ASSERT_TRUE(fd.valid()) << folder;
  ASSERT_EQ(0, sync.note(fd.get()));
  ASSERT_TRUE(testsupport::writeFile(folder + "/" + name, std::string(kSyncFileBytes, 'd')));
}

// One entry: the folder noted, then new folders made in it.
void syncMakeFolders(platform::FileSystemSync& sync, const std::string& folder) {
  const platform::UniqueFd fd = syncOpenFolder(folder);
  ASSERT_TRUE(fd.valid()) << folder;
  ASSERT_EQ(0, sync.note(fd.get()));
  for (int i = 0; i < kSyncSubfolders; ++i) ASSERT_EQ(0, mkdir((folder + "/sub" + std::to_string(i)).c_str(), 0755));
}

TEST(FileSystemSync, AFailedSyncfsFailsWhatItCoveredForGoodAndNothingElse) {
  testsupport::TempDir dir;
  testsupport::TempDir healthy;
  std::string why;
  const auto disk = testsupport::StarvedMount::Ext4(dir.file("ext4"), kSyncDiskSize, &why);
  if (!disk) GTEST_SKIP() << why;
  ASSERT_EQ(0, mkdir((disk->path() + "/drive").c_str(), 0755));
  ASSERT_TRUE(disk->starve());
  const std::string drive = disk->path() + "/drive";
  {
    const platform::UniqueFd fd = syncOpenFolder(drive);
    EXPECT_TRUE(platform::FileSystemSync::WholeSystemSyncs(fd.get()));
  }

  platform::FileSystemSync sync;
  syncWriteEntry(sync, drive, "lost.bin");
  sync.closeEntry(1);
  syncWriteEntry(sync, healthy.path(), "kept.bin");
  sync.closeEntry(2);
  // Under way while the sync fails: it changed the failing disk before, so it fails too.
  syncWriteEntry(sync, drive, "late.bin");
  const platform::FileSystemSync::Settled first = sync.syncAll();
  EXPECT_NE(0, first.error);
  EXPECT_EQ(2u, first.through);
  EXPECT_EQ(std::vector<uint64_t>{1}, first.failed);

  sync.closeEntry(3);
  const platform::FileSystemSync::Settled second = sync.syncAll();
  EXPECT_EQ(3u, second.through);
  EXPECT_EQ(std::vector<uint64_t>{3}, second.failed) << "a sync after the failure does not make it good";

  // Changed only after the failure, on the healthy file system, and synced: on disk.
  syncWriteEntry(sync, healthy.path(), "after.bin");
  sync.closeEntry(4);
  const platform::FileSystemSync::Settled third = sync.syncAll();
  EXPECT_EQ(0, third.error);
  EXPECT_EQ(4u, third.through);
  EXPECT_TRUE(third.failed.empty());
}

// ntfs-3g writes its device out at each folder's fsync, and reports a lost block once: the
// entries that changed it before fail, though the next fsync returns 0.
TEST(FileSystemSync, AFolderSyncThatFailsOnceOnNtfs3gFailsItsEntriesForGood) {
  testsupport::TempDir dir;
  std::string why;
  const auto disk = testsupport::StarvedMount::Ntfs(dir.file("ntfs"), kSyncDiskSize, &why);
  if (!disk) GTEST_SKIP() << why;
  const std::string drive = disk->path() + "/drive";
  ASSERT_EQ(0, mkdir(drive.c_str(), 0755));
  ASSERT_EQ(0, mkdir((drive + "/other").c_str(), 0755));
  ASSERT_TRUE(disk->starve());
  {
    const platform::UniqueFd fd = syncOpenFolder(drive);
    EXPECT_FALSE(platform::FileSystemSync::WholeSystemSyncs(fd.get()));
  }

  platform::FileSystemSync sync;
  syncMakeFolders(sync, drive);
  sync.closeEntry(1);
  // Another folder of the same disk: its own fsync would not show the loss a second time.
  {
    const platform::UniqueFd fd = syncOpenFolder(drive + "/other");
    ASSERT_EQ(0, sync.note(fd.get()));
  }
  sync.closeEntry(2);
  const platform::FileSystemSync::Settled first = sync.syncAll();
  EXPECT_NE(0, first.error);
  EXPECT_EQ((std::vector<uint64_t>{1, 2}), first.failed);

  {
    const platform::UniqueFd fd = syncOpenFolder(drive);
    ASSERT_EQ(0, sync.note(fd.get()));
  }
  sync.closeEntry(3);
  const platform::FileSystemSync::Settled second = sync.syncAll();
  EXPECT_EQ(0, second.error) << "ntfs-3g reports a lost block once";
  EXPECT_TRUE(second.failed.empty()) << "nothing was lost after the failure";
}

// A folder noted by an earlier entry and synced for it while a later entry, which noted it too,
// is still on its way: the later entry changes it after that sync, and is settled only by a
// sync of the folder that came after its change (here, one that fails).
TEST(FileSystemSync, AFolderSyncedBeforeALaterEntryChangedItIsSyncedAgainForThatEntry) {
  testsupport::TempDir dir;
  std::string why;
  const auto disk = testsupport::StarvedMount::Ntfs(dir.file("ntfs"), kSyncDiskSize, &why);
  if (!disk) GTEST_SKIP() << why;
  const std::string drive = disk->path() + "/drive";
  ASSERT_EQ(0, mkdir(drive.c_str(), 0755));
  ASSERT_TRUE(disk->starve());
  const platform::UniqueFd fd = syncOpenFolder(drive);
  ASSERT_TRUE(fd.valid());

  platform::FileSystemSync sync;
  ASSERT_EQ(0, sync.note(fd.get()));
  sync.closeEntry(1);
  ASSERT_EQ(0, sync.note(fd.get()));  // the next entry, still copying its file
  const platform::FileSystemSync::Settled first = sync.syncAll();
  EXPECT_EQ(0, first.error);
  EXPECT_EQ(1u, first.through);
  EXPECT_TRUE(first.failed.empty());

  for (int i = 0; i < kSyncSubfolders; ++i) ASSERT_EQ(0, mkdir((drive + "/late" + std::to_string(i)).c_str(), 0755));
  sync.closeEntry(2);
  const platform::FileSystemSync::Settled second = sync.syncAll();
  EXPECT_EQ(2u, second.through);
  EXPECT_NE(0, second.error) << "the folder was not synced after the later entry changed it";
  EXPECT_EQ(std::vector<uint64_t>{2}, second.failed);
}

// Where each folder is synced by itself, no more than a few folders wait with a descriptor:
// a tree of many folders never runs the process out of them.
TEST(FileSystemSync, FoldersWaitingOnNtfs3gHoldFewDescriptors) {
  testsupport::TempDir dir;
  std::string why;
  const auto disk = testsupport::ScratchMount::Ntfs(dir.file("ntfs"), kSyncDiskSize, &why);
  if (!disk) GTEST_SKIP() << why;
  const size_t folders = 3 * platform::FileSystemSync::kMaxHeldFolders;
  for (size_t i = 0; i < folders; ++i) ASSERT_EQ(0, mkdir((disk->path() + "/f" + std::to_string(i)).c_str(), 0755));

  platform::FileSystemSync sync;
  const size_t before = syncOpenDescriptors();
  for (size_t i = 0; i < folders; ++i) {
    const platform::UniqueFd fd = syncOpenFolder(disk->path() + "/f" + std::to_string(i));
    ASSERT_EQ(0, sync.note(fd.get()));
    ASSERT_TRUE(testsupport::writeFile(disk->path() + "/f" + std::to_string(i) + "/x", "x"));
    sync.closeEntry(i + 1);
  }
  EXPECT_LE(syncOpenDescriptors(), before + platform::FileSystemSync::kMaxHeldFolders);
  const platform::FileSystemSync::Settled settled = sync.syncAll();
  EXPECT_EQ(0, settled.error);
  EXPECT_EQ(folders, settled.through);
  EXPECT_TRUE(settled.failed.empty());
  EXPECT_EQ(before, syncOpenDescriptors());
}

// One entry that makes a deep tree of folders holds few descriptors too: a folder it made its
// folder in is done with, and may be synced before the entry is closed.
TEST(FileSystemSync, ADeepTreeMadeByOneEntryOnNtfs3gHoldsFewDescriptors) {
  testsupport::TempDir dir;
  std::string why;
  const auto disk = testsupport::ScratchMount::Ntfs(dir.file("ntfs"), kSyncDiskSize, &why);
  if (!disk) GTEST_SKIP() << why;
  std::string deep = "d";
  for (size_t i = 1; i < 3 * platform::FileSystemSync::kMaxHeldFolders; ++i) deep += "/d";

  platform::FileSystemSync sync;
  const size_t before = syncOpenDescriptors();
  ASSERT_EQ(0, platform::CreateDirectoryTree({disk->path(), deep}, &sync));
  EXPECT_LE(syncOpenDescriptors(), before + platform::FileSystemSync::kMaxHeldFolders);
  sync.closeEntry(1);
  const platform::FileSystemSync::Settled settled = sync.syncAll();
  EXPECT_EQ(0, settled.error);
  EXPECT_EQ(1u, settled.through);
  EXPECT_EQ(before, syncOpenDescriptors());
}

// A folder synced early, to keep the descriptors few, that fails counts as a failed sync of
// its file system.
TEST(FileSystemSync, AnEarlyFolderSyncThatFailsFailsTheEntriesBeforeIt) {
  testsupport::TempDir dir;
  std::string why;
  const auto disk = testsupport::StarvedMount::Ntfs(dir.file("ntfs"), kSyncDiskSize, &why);
  if (!disk) GTEST_SKIP() << why;
  const size_t folders = platform::FileSystemSync::kMaxHeldFolders + 2;
  for (size_t i = 0; i < folders; ++i) ASSERT_EQ(0, mkdir((disk->path() + "/f" + std::to_string(i)).c_str(), 0755));
  ASSERT_TRUE(disk->starve());

  platform::FileSystemSync sync;
  syncMakeFolders(sync, disk->path() + "/f0");
  sync.closeEntry(1);
  for (size_t i = 1; i < folders; ++i) {
    const platform::UniqueFd fd = syncOpenFolder(disk->path() + "/f" + std::to_string(i));
    ASSERT_EQ(0, sync.note(fd.get()));
    sync.closeEntry(i + 1);
  }
  const platform::FileSystemSync::Settled settled = sync.syncAll();
  EXPECT_NE(0, settled.error);
  ASSERT_FALSE(settled.failed.empty());
  EXPECT_EQ(1u, settled.failed.front());
}

// An entry that changed nothing, and changes that belong to no entry, settle with the next sync.
TEST(FileSystemSync, EntriesThatChangedNothingSettleWithTheNextSync) {
  testsupport::TempDir drive;
  platform::FileSystemSync sync;
  sync.closeEntry(1);
  syncWriteEntry(sync, drive.path(), "dropped.bin");
  sync.dropEntry();
  sync.closeEntry(2);
  const platform::FileSystemSync::Settled settled = sync.syncAll();
  EXPECT_EQ(0, settled.error);
  EXPECT_EQ(2u, settled.through);
  EXPECT_TRUE(settled.failed.empty());
}

// A file synced by itself that fails counts as a failed sync of its file system.
TEST(FileSystemSync, AFileSyncThatFailsFailsTheEntriesThatChangedItsFileSystem) {
  testsupport::TempDir dir;
  std::string why;
  const auto disk = testsupport::StarvedMount::Ext4(dir.file("ext4"), kSyncDiskSize, &why);
  if (!disk) GTEST_SKIP() << why;
  ASSERT_TRUE(disk->starve());
  platform::FileSystemSync sync;
  syncMakeFolders(sync, disk->path());
  sync.closeEntry(1);
  syncWriteEntry(sync, disk->path(), "data.bin");
  const platform::UniqueFd file(open((disk->path() + "/data.bin").c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_TRUE(file.valid());
  EXPECT_NE(0, sync.syncFile(file.get()));
  sync.dropEntry();
  const platform::FileSystemSync::Settled settled = sync.syncAll();
  EXPECT_NE(0, settled.error);
  EXPECT_EQ(std::vector<uint64_t>{1}, settled.failed);
}

}  // namespace
