// Copied snapshots of the Linux provider on the ordinary file system: a source written during
// its copy is copied again and then marked, and the copies are kept under the folder's bound.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/base/error_code.h"
#include "platform/device/device_reader.h"
#include "platform/snapshot/linux_snapshot_backend.h"
#include "platform/snapshot/shadow_storage.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/snapshot/storage_mark.h"
#include "platform/volume/volume_name.h"
#include "tests/support/file_text.h"
#include "tests/support/ntfs_disk.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/support/writer_on_every_read.h"

namespace platform {
namespace vss {
namespace {

constexpr uint64_t kCopiedPartitionSize = 24ull << 20;
// Bytes before the first partition that no volume holds: the writer writes there.
constexpr off_t kGapOffset = 64 * 1024;
constexpr size_t kFillBytes = 18u << 20;

class CopiedSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::HaveNtfsDiskTools()) GTEST_SKIP() << "mkntfs, ntfscp or sfdisk missing";
    std::filesystem::create_directories(dir_.file("data"));
    std::string why;
    disk_ = testsupport::NtfsDisk::Make(dir_.path(), {{kCopiedPartitionSize, 4096}, {kCopiedPartitionSize, 4096}},
                                        &why);
    ASSERT_TRUE(disk_) << why;
    ASSERT_TRUE(disk_->writeMachineDescription(dir_.file("machine.json")));
    programData_ = std::make_unique<testsupport::ScopedEnv>("PROGRAMDATA", dir_.file("data"));
    machine_ = std::make_unique<testsupport::ScopedEnv>("WARDEN_MACHINE", dir_.file("machine.json"));
    registry_ = std::make_unique<SnapshotRegistry>(SnapshotRegistry::DefaultFolder());
    backend_ = std::make_unique<LinuxSnapshotBackend>(registry_->folder());
  }

  std::string volume(size_t i) const { return MbrVolumeName(disk_->signature(), disk_->offset(i)); }

  // Takes a set of these volumes: the status and the snapshots' ids.
  HResult take(const std::vector<std::string>& volumes, std::vector<std::string>* ids = nullptr) {
    std::unique_ptr<BackupComponents> session;
    Guid setId;
    if (backend_->CreateBackupComponents(&session) != kOk || session->InitializeForBackup() != kOk ||
        session->StartSnapshotSet(&setId) != kOk) {
      return kUnexpected;
    }
    for (const std::string& name : volumes) {
      Guid id;
      if (session->AddToSnapshotSet(name, Guid(), &id) != kOk) return kUnexpected;
      if (ids != nullptr) ids->push_back(GuidText(id));
    }
    std::unique_ptr<AsyncOperation> operation;
    HResult status = kUnexpected;
    if (session->DoSnapshotSet(&operation) != kOk || operation->QueryStatus(&status) != kOk) {
      return kUnexpected;
    }
    return status;
  }

  // The machine description with the folder's bound.
  void setBound(uint64_t bytes) {
    Json::Value root;
    ASSERT_TRUE(Json::Reader().parse(testsupport::readFile(dir_.file("machine.json")), root));
    root["shadow_storage_max_bytes"] = Json::UInt64(bytes);
    ASSERT_TRUE(testsupport::writeFile(dir_.file("machine.json"), Json::FastWriter().write(root)));
  }

  uint64_t used() const {
    uint64_t bytes = 0;
    EXPECT_EQ(ShadowStorageUsedBytes(*registry_, &bytes), 0);
    return bytes;
  }

  // The ids the registry lists, in id order.
  std::set<std::string> listed() const {
    std::vector<SnapshotRecord> records;
    EXPECT_EQ(registry_->list(&records), 0);
    std::set<std::string> ids;
    for (const SnapshotRecord& record : records) ids.insert(record.id);
    return ids;
  }

  testsupport::TempDir dir_;
  std::unique_ptr<testsupport::NtfsDisk> disk_;
  std::unique_ptr<testsupport::ScopedEnv> programData_;
  std::unique_ptr<testsupport::ScopedEnv> machine_;
  std::unique_ptr<SnapshotRegistry> registry_;
  std::unique_ptr<LinuxSnapshotBackend> backend_;
};

TEST_F(CopiedSnapshotTest, ASourceWrittenDuringEveryCopyIsKeptButMarkedNotOfOnePointInTime) {
  // Data enough for each copy to last while the writer writes.
  testsupport::writeFile(dir_.file("fill.bin"), std::string(kFillBytes, 'f'));
  ASSERT_TRUE(disk_->copyIn(0, dir_.file("fill.bin"), "/fill.bin"));
  std::vector<std::string> ids;
  {
    testsupport::WriterOnEveryRead writer(disk_->path(), kGapOffset);
    if (!writer.why().empty()) GTEST_SKIP() << writer.why();
    ASSERT_EQ(take({volume(0)}, &ids), kAsyncFinished);
    EXPECT_GT(writer.writes(), 0u);
  }
  SnapshotRecord record;
  ASSERT_EQ(registry_->find(ids[0], &record), 0);
  EXPECT_EQ(record.method, SnapshotRecord::kCopy);
  EXPECT_NE(record.attributes & kAttrNotPointInTime, 0);
  EXPECT_TRUE(registry_->hasDigests(ids[0]));
  // Only the last copy is kept (beside the storage's mark).
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(registry_->folder()),
                          std::filesystem::directory_iterator()),
            4);
  EXPECT_TRUE(std::filesystem::exists(registry_->folder() + "/" + kStorageMarkName));

  // Once the source is quiet, a copy is of one point in time again.
  std::vector<std::string> quiet;
  ASSERT_EQ(take({volume(0)}, &quiet), kAsyncFinished);
  ASSERT_EQ(registry_->find(quiet[0], &record), 0);
  EXPECT_EQ(record.attributes & kAttrNotPointInTime, 0);
}

TEST_F(CopiedSnapshotTest, TheFolderStaysUnderItsBoundTheOldestGoingFirst) {
  std::vector<std::string> ids;
  ASSERT_EQ(take({volume(0)}, &ids), kAsyncFinished);
  const uint64_t one = used();
  ASSERT_GT(one, 0u);
  // Without a bound of its own, what the file system can give while a reserve stays free.
  struct statvfs vfs {};
  ASSERT_EQ(statvfs(registry_->folder().c_str(), &vfs), 0);
  const uint64_t size = uint64_t{vfs.f_blocks} * vfs.f_frsize;
  const uint64_t free = uint64_t{vfs.f_bavail} * vfs.f_frsize;
  const uint64_t reserve = std::min(size / 10, kShadowStorageReserveMax);
  uint64_t max = 0;
  ASSERT_EQ(ShadowStorageMaxBytes(registry_->folder(), one, &max), 0);
  // The file system's free space moves under other tests: a tolerance of a few MiB.
  EXPECT_NEAR(static_cast<double>(max), static_cast<double>(one + (free > reserve ? free - reserve : 0)),
              64.0 * 1024 * 1024);
  const uint64_t bound = one * 5 / 2;
  setBound(bound);
  ASSERT_EQ(ShadowStorageMaxBytes(registry_->folder(), one, &max), 0);
  EXPECT_EQ(max, bound);
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(take({volume(0)}, &ids), kAsyncFinished) << i;
    EXPECT_LE(used(), bound) << i;
  }
  // Two fit: the newest two.
  EXPECT_EQ(listed(), std::set<std::string>(ids.end() - 2, ids.end()));
  for (auto it = ids.begin(); it != ids.end() - 2; ++it) {
    EXPECT_FALSE(std::filesystem::exists(registry_->volumePath(*it))) << *it;
  }
}

TEST_F(CopiedSnapshotTest, ASnapshotInUseIsNeverRemovedToMakeRoom) {
  std::vector<std::string> ids;
  ASSERT_EQ(take({volume(0)}, &ids), kAsyncFinished);
  setBound(used() * 5 / 2);
  ASSERT_EQ(take({volume(0)}, &ids), kAsyncFinished);
  SnapshotRecord oldest;
  ASSERT_EQ(registry_->find(ids[0], &oldest), 0);
  std::unique_ptr<DeviceReader> reader;
  ASSERT_EQ(OpenDevice(oldest.devicePath, &reader), 0);
  // The one being read stays; the next oldest makes room.
  ASSERT_EQ(take({volume(0)}, &ids), kAsyncFinished);
  EXPECT_EQ(listed(), (std::set<std::string>{ids[0], ids[2]}));
  reader.reset();
  ASSERT_EQ(take({volume(0)}, &ids), kAsyncFinished);
  EXPECT_EQ(listed(), (std::set<std::string>{ids[2], ids[3]}));
}

TEST_F(CopiedSnapshotTest, ASetThatCannotFitFailsAndRemovesNothingOfItsOwn) {
  std::vector<std::string> ids;
  ASSERT_EQ(take({volume(0)}, &ids), kAsyncFinished);
  const uint64_t one = used();
  // Room for one volume's copy once the older one is gone, not for two: the set's first copy
  // is never removed for its second, so the set fails, and leaves none of its files.
  setBound(one * 3 / 2);
  std::vector<std::string> set;
  EXPECT_EQ(take({volume(0), volume(1)}, &set), kInsufficientStorage);
  for (const std::string& id : set) {
    EXPECT_FALSE(std::filesystem::exists(registry_->volumePath(id))) << id;
  }
  // A copy larger than the whole bound removes nothing.
  ASSERT_EQ(take({volume(0)}, &ids), kAsyncFinished);
  setBound(one / 2);
  EXPECT_EQ(take({volume(1)}), kInsufficientStorage);
  EXPECT_EQ(listed(), std::set<std::string>{ids[1]});
  // It says what it needed and what the bound was.
  StorageRefusal refusal;
  ASSERT_TRUE(backend_->LastStorageRefusal(&refusal));
  EXPECT_EQ(refusal.bound, one / 2);
  EXPECT_GT(refusal.needed, refusal.bound);
  EXPECT_FALSE(refusal.reason.empty());
}

// Snapshots that later ones are compared against never go: the oldest others make room, and
// where nothing else can go the new snapshot is refused for want of room.
TEST_F(CopiedSnapshotTest, SnapshotsNamedKeptAreNeverRemoved) {
  std::vector<std::string> ids;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(take({volume(0)}, &ids), kAsyncFinished) << i;
  setBound(used() * 7 / 6);  // three held, room for three and a half
  backend_->SetSnapshotsKept({ids[0]});
  ASSERT_EQ(take({volume(0)}, &ids), kAsyncFinished);
  EXPECT_EQ(listed(), (std::set<std::string>{ids[0], ids[2], ids[3]}));
  // Room for one and a half: the others go, the kept one stays, and the new one is refused.
  setBound(used() / 3 * 3 / 2);
  std::vector<std::string> refused;
  EXPECT_EQ(take({volume(0)}, &refused), kInsufficientStorage);
  EXPECT_EQ(listed(), std::set<std::string>{ids[0]});
  StorageRefusal refusal;
  ASSERT_TRUE(backend_->LastStorageRefusal(&refusal));
  EXPECT_NE(refusal.reason.find("those the next backups compare against are kept"), std::string::npos)
      << refusal.reason;
}

// A folder that cannot be read might hold anything: no room is made and none is assumed.
TEST_F(CopiedSnapshotTest, AFolderThatCannotBeReadHasNoRoom) {
  std::vector<std::string> ids;
  ASSERT_EQ(take({volume(0)}, &ids), kAsyncFinished);
  const SnapshotRegistry notAFolder(registry_->volumePath(ids[0]));
  uint64_t bytes = 0;
  EXPECT_EQ(ShadowStorageUsedBytes(notAFolder, &bytes), ERR_IO);
  ShadowStorageNotes notes;
  EXPECT_EQ(MakeShadowStorageRoom(notAFolder, notes, 1, {}), ERR_DISKFULL);
  StorageRefusal refusal;
  ASSERT_TRUE(notes.lastRefusal(&refusal));
  EXPECT_EQ(refusal.reason, "the shadow folder cannot be read");
  // A folder that is not there holds nothing.
  EXPECT_EQ(ShadowStorageUsedBytes(SnapshotRegistry(dir_.file("none")), &bytes), 0);
  EXPECT_EQ(bytes, 0u);
}

}  // namespace
}  // namespace vss
}  // namespace platform
