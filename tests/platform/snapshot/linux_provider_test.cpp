// The Linux snapshot provider on NTFS partitions of a disk image: cloned on a loop-mounted XFS
// with reflink, copied (with block digests) on the ordinary file system.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/snapshot/block_digest.h"
#include "platform/snapshot/linux_snapshot_backend.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/snapshot/storage_mark.h"
#include "platform/volume/volume_name.h"
#include "tests/support/file_text.h"
#include "tests/support/ntfs_disk.h"
#include "tests/support/process.h"
#include "tests/support/reflink_mount.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace vss {
namespace {

using testsupport::runProgram;

// Each of the disk's two partitions gets this size, which the copy's digest file later reports as
// the volume size.
constexpr uint64_t kProviderPartitionSize = 24ull << 20;
// The size asked of the XFS loop mount. When cloning, the disk image, its partitions' snapshots
// and the registry folder all live under it.
constexpr uint64_t kProviderMountSize = 320ull << 20;

enum class Storage { kReflink, kPlain };

// Gives gtest readable parameter names. The instantiation below uses them, so test names end in
// ClonedOnXfs or CopiedOnPlainFs.
void PrintTo(Storage storage, std::ostream* out) {
  *out << (storage == Storage::kReflink ? "ClonedOnXfs" : "CopiedOnPlainFs");
}

// status comes from QueryStatus and setId from StartSnapshotSet. ids follows the order the volumes
// were added.
struct TakenSet {
  HResult status = kOk;
  Guid setId;
  std::vector<Guid> ids;
};

class LinuxProviderTest : public ::testing::TestWithParam<Storage> {
 protected:
  // A GTEST_SKIP here skips the test body. For the reflink case, the mount is made first so that
  // root, and with it the disk image and data folder, are on XFS.
  void SetUp() override {
    if (!testsupport::HaveNtfsDiskTools()) GTEST_SKIP() << "mkntfs, ntfscp or sfdisk missing";
    std::string root = dir_.path();
    if (GetParam() == Storage::kReflink) {
      std::string why;
      mount_ = testsupport::ReflinkMount::Make(dir_.path(), kProviderMountSize, &why);
      if (!mount_) GTEST_SKIP() << "cloned snapshots not tested: " << why;
      root = mount_->path();
    }
    data_ = root + "/data";
    std::filesystem::create_directories(data_);
    std::string why;
    disk_ = testsupport::NtfsDisk::Make(root, {{kProviderPartitionSize, 4096}, {kProviderPartitionSize, 4096}},
                                        &why);
    ASSERT_TRUE(disk_) << why;
    ASSERT_TRUE(disk_->writeMachineDescription(root + "/machine.json"));
    // Both variables are set before DefaultFolder() is called and the backend is built, so
    // anything read from them at that point sees this test's root.
    programData_ = std::make_unique<testsupport::ScopedEnv>("PROGRAMDATA", data_);
    machine_ = std::make_unique<testsupport::ScopedEnv>("WARDEN_MACHINE", root + "/machine.json");
    registry_ = std::make_unique<SnapshotRegistry>(SnapshotRegistry::DefaultFolder());
    backend_ = std::make_unique<LinuxSnapshotBackend>(registry_->folder());
  }
  // Released in this order, with the mount last, because the registry folder and disk image sit on
  // it when cloning. The ScopedEnv members are reset later at destruction.
  void TearDown() override {
    registry_.reset();
    disk_.reset();
    mount_.reset();
  }

  // A volume is named by the disk's signature and the partition's byte offset.
  std::string volume(size_t i) const { return MbrVolumeName(disk_->signature(), disk_->offset(i)); }

  // Runs a whole session in order: create, initialise, set the context, start a set, add each
  // volume, then DoSnapshotSet and wait. EXPECT rather than ASSERT lets the caller judge the
  // returned status.
  TakenSet take(const std::vector<std::string>& volumes, bool cutSecondPartition = false) {
    TakenSet set;
    std::unique_ptr<BackupComponents> session;
    EXPECT_EQ(backend_->CreateBackupComponents(&session), kOk);
    EXPECT_EQ(session->InitializeForBackup(), kOk);
    EXPECT_EQ(session->SetContext(kContextBackup), kOk);
    EXPECT_EQ(session->StartSnapshotSet(&set.setId), kOk);
    for (const std::string& name : volumes) {
      Guid id;
      EXPECT_EQ(session->AddToSnapshotSet(name, Guid(), &id), kOk) << name;
      set.ids.push_back(id);
    }
    // The image is shortened to 4096 bytes past the second partition's start after both volumes
    // were added but before DoSnapshotSet, so the second snapshot fails mid-set.
    if (cutSecondPartition) {
      EXPECT_EQ(truncate(disk_->path().c_str(), static_cast<off_t>(disk_->offset(1) + 4096)), 0);
    }
    std::unique_ptr<AsyncOperation> operation;
    EXPECT_EQ(session->DoSnapshotSet(&operation), kOk);
    EXPECT_EQ(operation->Wait(kInfinite), kOk);
    EXPECT_EQ(operation->QueryStatus(&set.status), kOk);
    return set;
  }

  // The partition's bytes as dd reads them from the disk.
  std::string ddPartition(size_t i, const std::string& name) {
    const std::string out = dir_.file(name);
    // dd counts in 512-byte sectors, so the partition's offset and size are divided by 512.
    EXPECT_EQ(runProgram({"dd", "if=" + disk_->path(), "of=" + out, "bs=512",
                          "skip=" + std::to_string(disk_->offset(i) / 512),
                          "count=" + std::to_string(disk_->size(i) / 512), "status=none"}),
              0);
    return out;
  }
  // `cmp -s` prints nothing and exits 0 only when the files are byte-equal.
  static bool cmpEqual(const std::string& a, const std::string& b) {
    return runProgram({"cmp", "-s", a, b}) == 0;
  }
  static bool exists(const std::string& path) {
    // lstat, so a dangling link still counts as existing.
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
  }
  // Nothing of a snapshot left: the storage's mark stays with its folder.
  bool folderEmpty() const {
    std::error_code ec;
    // With an error_code, a missing folder yields an empty iteration and counts as empty.
    for (const auto& entry : std::filesystem::directory_iterator(registry_->folder(), ec)) {
      if (entry.path().filename() != kStorageMarkName) return false;
    }
    return true;
  }

  // Declared first so it is destroyed last, after the mount that lives inside it.
  testsupport::TempDir dir_;
  std::unique_ptr<testsupport::ReflinkMount> mount_;
  std::string data_;
  std::unique_ptr<testsupport::NtfsDisk> disk_;
  std::unique_ptr<testsupport::ScopedEnv> programData_;
  std::unique_ptr<testsupport::ScopedEnv> machine_;
  std::unique_ptr<SnapshotRegistry> registry_;
  std::unique_ptr<LinuxSnapshotBackend> backend_;
};

TEST_P(LinuxProviderTest, SnapshotIsThePartitionAndStaysSoWhenTheSourceIsWrittenAgain) {
  // The partition's bytes are captured before the snapshot, to compare against later.
  const std::string before = ddPartition(0, "before.bin");
  const TakenSet set = take({volume(0)});
  ASSERT_EQ(set.status, kAsyncFinished);
  const std::string id = GuidText(set.ids[0]);

  SnapshotRecord record;
  ASSERT_EQ(registry_->find(id, &record), 0);
  EXPECT_EQ(record.setId, GuidText(set.setId));
  EXPECT_EQ(record.sourceVolume, volume(0));
  EXPECT_EQ(record.devicePath, registry_->volumePath(id));
  const bool cloned = GetParam() == Storage::kReflink;
  EXPECT_EQ(record.method, cloned ? SnapshotRecord::kClone : SnapshotRecord::kCopy);
  EXPECT_EQ(record.attributes, kAttrPersistent | kAttrNoAutoRelease);
  EXPECT_TRUE(cmpEqual(record.devicePath, before));

  // A copy keeps the digest of every block; a clone shares its extents instead.
  EXPECT_EQ(exists(registry_->digestPath(id)), !cloned);
  if (cloned) {
    std::string extents;
    ASSERT_EQ(runProgram({"filefrag", "-v", record.devicePath}, &extents), 0);
    EXPECT_NE(extents.find("shared"), std::string::npos) << extents;
  } else {
    BlockDigestReader digests;
    ASSERT_EQ(digests.open(registry_->digestPath(id)), 0);
    EXPECT_EQ(digests.volumeSize(), kProviderPartitionSize);
  }

  // Writing a file into partition 0 must change the partition while the snapshot keeps the old
  // bytes.
  testsupport::writeFile(dir_.file("new.bin"), std::string(300000, 'x'));
  ASSERT_TRUE(disk_->copyIn(0, dir_.file("new.bin"), "/new.bin"));
  EXPECT_FALSE(cmpEqual(ddPartition(0, "after.bin"), before));
  EXPECT_TRUE(cmpEqual(record.devicePath, before));
}

// The second volume fails after the first may have succeeded. No record or file of either may
// remain, apart from the storage mark.
TEST_P(LinuxProviderTest, AFailedSetLeavesNoneOfItsFiles) {
  const TakenSet set = take({volume(0), volume(1)}, /*cutSecondPartition=*/true);
  EXPECT_TRUE(Failed(set.status));
  EXPECT_TRUE(folderEmpty());
  std::vector<SnapshotRecord> records;
  ASSERT_EQ(registry_->list(&records), 0);
  EXPECT_TRUE(records.empty());
}

// A fresh session reads what the first one left through the registry alone.
TEST_P(LinuxProviderTest, PropertiesQueryAndDeletionComeFromTheRegistry) {
  const TakenSet set = take({volume(0), volume(1)});
  ASSERT_EQ(set.status, kAsyncFinished);
  std::unique_ptr<BackupComponents> session;
  ASSERT_EQ(backend_->CreateBackupComponents(&session), kOk);
  ASSERT_EQ(session->InitializeForBackup(), kOk);

  SnapshotProp prop;
  ASSERT_EQ(session->GetSnapshotProperties(set.ids[1], &prop), kOk);
  EXPECT_EQ(prop.snapshotId, set.ids[1]);
  EXPECT_EQ(prop.snapshotSetId, set.setId);
  EXPECT_EQ(prop.originalVolumeName, volume(1));
  EXPECT_EQ(prop.snapshotDeviceObject, registry_->volumePath(GuidText(set.ids[1])));
  EXPECT_EQ(prop.providerId, kLinuxProviderId);
  EXPECT_GT(prop.creationTimestamp, FileTimeFromUnix(1700000000));
  // A null Guid names no snapshot.
  EXPECT_EQ(session->GetSnapshotProperties(Guid(), &prop), kObjectNotFound);

  std::unique_ptr<SnapshotEnumerator> list;
  // A null Guid with kObjectNone lists every snapshot. The count stops when Next fails or fetches
  // none.
  ASSERT_EQ(session->Query(Guid(), kObjectNone, kObjectSnapshot, &list), kOk);
  uint32_t fetched = 0;
  int count = 0;
  while (list->Next(&prop, &fetched) == kOk && fetched == 1) ++count;
  EXPECT_EQ(count, 2);

  int32_t deleted = 0;
  Guid nonDeleted;
  // Deleting one snapshot removes its volume, digests and record. Deleting it again finds nothing.
  // Deleting by set id removes the rest.
  EXPECT_EQ(session->DeleteSnapshots(set.ids[0], kObjectSnapshot, true, &deleted, &nonDeleted), kOk);
  EXPECT_EQ(deleted, 1);
  EXPECT_FALSE(exists(registry_->volumePath(GuidText(set.ids[0]))));
  EXPECT_FALSE(exists(registry_->digestPath(GuidText(set.ids[0]))));
  EXPECT_FALSE(exists(registry_->recordPath(GuidText(set.ids[0]))));
  EXPECT_EQ(session->DeleteSnapshots(set.ids[0], kObjectSnapshot, true, &deleted, &nonDeleted),
            kObjectNotFound);
  EXPECT_EQ(session->DeleteSnapshots(set.setId, kObjectSnapshotSet, true, &deleted, &nonDeleted),
            kOk);
  EXPECT_TRUE(folderEmpty());
}

// Order is enforced: initialise, start a set, add volumes, then DoSnapshotSet. Each step out of
// turn gives kBadState.
TEST_P(LinuxProviderTest, SetsTakeOnlyKnownVolumesEachOnce) {
  std::unique_ptr<BackupComponents> session;
  ASSERT_EQ(backend_->CreateBackupComponents(&session), kOk);
  Guid setId;
  Guid id;
  EXPECT_EQ(session->StartSnapshotSet(&setId), kBadState);  // not initialised
  ASSERT_EQ(session->InitializeForBackup(), kOk);
  EXPECT_EQ(session->AddToSnapshotSet(volume(0), Guid(), &id), kBadState);  // no set started
  ASSERT_EQ(session->StartSnapshotSet(&setId), kOk);
  std::unique_ptr<AsyncOperation> operation;
  EXPECT_EQ(session->DoSnapshotSet(&operation), kBadState);  // nothing in the set
  // A well-formed volume name that matches no partition of this disk.
  EXPECT_EQ(session->AddToSnapshotSet("\\\\?\\Volume{00000000-0000-4000-8000-000000000000}\\",
                                      Guid(), &id),
            kObjectNotFound);
  EXPECT_EQ(session->AddToSnapshotSet(volume(0), Guid(), &id), kOk);
  EXPECT_EQ(session->AddToSnapshotSet(volume(0), Guid(), &id), kObjectAlreadyExists);
  // Nothing is written before DoSnapshotSet.
  EXPECT_TRUE(folderEmpty());
}

// Every test runs twice, once cloned and once copied.
INSTANTIATE_TEST_SUITE_P(Storage, LinuxProviderTest, ::testing::Values(Storage::kReflink, Storage::kPlain),
                         [](const ::testing::TestParamInfo<Storage>& param) {
                           return ::testing::PrintToString(param.param);
                         });

}  // namespace
}  // namespace vss
}  // namespace platform
