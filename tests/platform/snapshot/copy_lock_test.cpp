// The readers' lock on a snapshot's copy as the only gate: every way a snapshot is removed keeps
// one that a reader holds or that cannot be opened to be locked, and a reader that locked a copy
// removed under its open counts it as gone.
#include "platform/snapshot/copy_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/base/error_code.h"
#include "platform/files/unique_fd.h"
#include "platform/snapshot/linux_backup_components.h"
#include "platform/snapshot/shadow_storage.h"
#include "platform/snapshot/snapshot_files.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/snapshot/snapshot_sweep.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

constexpr const char* kCopyId = "0c000000-0000-4000-8000-00000000000c";
constexpr const char* kCopySet = "05000000-0000-4000-8000-0000000000c5";
constexpr size_t kCopyBytes = 64 * 1024;

class CopyLockTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(makeSnapshot(registry_)); }

  // The snapshot kCopyId in `registry`: its record, copy and digests.
  static void makeSnapshot(const SnapshotRegistry& registry) {
    SnapshotRecord record;
    record.id = kCopyId;
    record.setId = kCopySet;
    record.sourceVolume = "\\\\?\\Volume{00000000-1111-4222-8333-444444444444}\\";
    record.devicePath = registry.volumePath(kCopyId);
    record.creationTime = 100;
    record.method = SnapshotRecord::kCopy;
    ASSERT_EQ(registry.write(record), ERR_OK);
    std::ofstream(registry.volumePath(kCopyId)) << std::string(kCopyBytes, 'v');
    std::ofstream(registry.digestPath(kCopyId)) << "digests";
  }

  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const std::string& path :
         {registry_.volumePath(kCopyId), registry_.digestPath(kCopyId), registry_.recordPath(kCopyId)}) {
      if (std::filesystem::exists(path)) out.push_back(path);
    }
    return out;
  }
  bool whole() const { return files().size() == 3; }

  testsupport::TempDir dir_;
  SnapshotRegistry registry_{dir_.file("shadow")};
};

// One way a snapshot is removed: true when it says it removed it.
struct Removal {
  const char* name;
  bool (*remove)(const SnapshotRegistry& registry);
};

void PrintTo(const Removal& removal, std::ostream* out) { *out << removal.name; }

bool deleteThroughSession(const SnapshotRegistry& registry, vss::ObjectType type, const char* id) {
  vss::LinuxBackupComponents session(registry.folder(), std::make_shared<ShadowStorageNotes>());
  vss::Guid guid;
  int32_t deleted = 0;
  vss::Guid nonDeleted;
  return session.InitializeForBackup() == vss::kOk && vss::ParseGuid(id, &guid) &&
         session.DeleteSnapshots(guid, type, true, &deleted, &nonDeleted) == vss::kOk && deleted == 1;
}

const Removal kRemovals[] = {
    {"RemoveSnapshotFiles", [](const SnapshotRegistry& r) { return RemoveSnapshotFiles(r, kCopyId) == ERR_OK; }},
    {"Sweep", [](const SnapshotRegistry& r) { return RemoveSnapshotsExcept(r, {}) == ERR_OK; }},
    {"DeleteSnapshot", [](const SnapshotRegistry& r) { return deleteThroughSession(r, vss::kObjectSnapshot, kCopyId); }},
    {"DeleteSnapshotSet",
     [](const SnapshotRegistry& r) { return deleteThroughSession(r, vss::kObjectSnapshotSet, kCopySet); }},
    // Room for one byte under a bound of one byte: everything that may go must go.
    {"MakeRoom",
     [](const SnapshotRegistry& r) {
       ShadowStorageNotes notes;
       return MakeShadowStorageRoom(r, notes, 1, {}) == ERR_OK;
     }},
};

std::string removalName(const ::testing::TestParamInfo<Removal>& removal) { return removal.param.name; }

class CopyRemoval : public CopyLockTest, public ::testing::WithParamInterface<Removal> {
 protected:
  void SetUp() override {
    CopyLockTest::SetUp();
    std::ofstream(dir_.file("machine.json")) << R"({"disks": [], "shadow_storage_max_bytes": 1})";
    machine_ = std::make_unique<testsupport::ScopedEnv>("WARDEN_MACHINE", dir_.file("machine.json"));
  }

  std::unique_ptr<testsupport::ScopedEnv> machine_;
};

TEST_P(CopyRemoval, KeepsACopyAReaderHoldsAndRemovesItOnceLetGo) {
  {
    UniqueFd reader(::open(registry_.volumePath(kCopyId).c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(HoldSnapshotCopy(reader.get(), registry_.volumePath(kCopyId)), ERR_OK);
    EXPECT_FALSE(GetParam().remove(registry_));
    EXPECT_TRUE(whole()) << "a copy a reader holds lost a file";
  }
  EXPECT_TRUE(GetParam().remove(registry_));
  EXPECT_TRUE(files().empty());
}

// An open that fails for want of a descriptor (as one refused for any reason but the copy's
// absence) leaves the remover without the lock: the copy stays.
TEST_P(CopyRemoval, KeepsACopyItCannotOpenToLock) {
  // The same way over another snapshot first: what the runtime (the sanitizers' type checks)
  // opens on a first call is open before the descriptors run out.
  const SnapshotRegistry other(dir_.file("other"));
  ASSERT_NO_FATAL_FAILURE(makeSnapshot(other));
  ASSERT_TRUE(GetParam().remove(other));
  rlimit before {};
  ASSERT_EQ(0, getrlimit(RLIMIT_NOFILE, &before));
  // Room for one descriptor more: the folder's, not the copy's.
  const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(lowest, 0);
  ::close(lowest);
  rlimit tight = before;
  tight.rlim_cur = static_cast<rlim_t>(lowest) + 1;
  ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &tight));
  const bool removed = GetParam().remove(registry_);
  ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &before));
  EXPECT_FALSE(removed);
  EXPECT_TRUE(whole()) << "a copy that could not be opened lost a file";
}

INSTANTIATE_TEST_SUITE_P(Ways, CopyRemoval, ::testing::ValuesIn(kRemovals), removalName);

// What happens to the copy between a reader's open and its lock.
struct Interleaving {
  const char* name;
  // Does it, given the copy's path and the reader's descriptor; gives what must stay open.
  UniqueFd (*between)(const SnapshotRegistry& registry, const std::string& path);
  int expected;
};

void PrintTo(const Interleaving& interleaving, std::ostream* out) { *out << interleaving.name; }

const Interleaving kInterleavings[] = {
    {"Nothing", [](const SnapshotRegistry&, const std::string&) { return UniqueFd(); }, ERR_OK},
    // The remover took its lock after the open, removed the files and let go.
    {"RemovedWhole",
     [](const SnapshotRegistry& registry, const std::string&) {
       EXPECT_EQ(RemoveSnapshotFiles(registry, kCopyId), ERR_OK);
       return UniqueFd();
     },
     ERR_NOENT},
    // Another file took the name: the reader's is no longer the copy of the snapshot.
    {"NameTakenByAnother",
     [](const SnapshotRegistry&, const std::string& path) {
       std::ofstream(path + ".new") << "another";
       EXPECT_EQ(0, std::rename((path + ".new").c_str(), path.c_str()));
       return UniqueFd();
     },
     ERR_NOENT},
    {"BeingRemoved",
     [](const SnapshotRegistry&, const std::string& path) {
       UniqueFd remover(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
       EXPECT_EQ(0, ::flock(remover.get(), LOCK_EX | LOCK_NB));
       return remover;
     },
     ERR_LOCKED_FILE},
};

std::string interleavingName(const ::testing::TestParamInfo<Interleaving>& i) { return i.param.name; }

class CopyHold : public CopyLockTest, public ::testing::WithParamInterface<Interleaving> {};

TEST_P(CopyHold, HoldsOnlyTheCopyThatStillBearsItsName) {
  const std::string path = registry_.volumePath(kCopyId);
  UniqueFd reader(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  ASSERT_TRUE(reader.valid());
  const UniqueFd kept = GetParam().between(registry_, path);
  EXPECT_EQ(HoldSnapshotCopy(reader.get(), path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Interleavings, CopyHold, ::testing::ValuesIn(kInterleavings), interleavingName);

}  // namespace
}  // namespace platform
