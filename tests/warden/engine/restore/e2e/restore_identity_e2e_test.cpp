// File restores by the real warden program on drives whose inode and device numbers do not name
// an entry: exFAT under FUSE (numbers change whenever the kernel forgets an inode and on every
// mount), ntfs-3g (a deleted file's number goes to the next file), and two fresh NTFS volumes
// mounted at one place in turn (the same device and folder numbers). Every name ends holding the
// whole old entry or the whole new file, a folder set aside is always found again under a name
// that can be seen, nothing hidden stays, and nothing empty is counted restored or skipped.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/restore/e2e/kill_at_call.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"

namespace restore_identity_e2e {
namespace {

using restore_e2e::KillAtCall;
using restore_e2e::kWait;

constexpr uint64_t kTaskId = 150;
constexpr uint64_t kDriveSize = 64ull << 20;
constexpr char kKeptName[] = "docs (kept by restore)";
constexpr char kKeptName2[] = "docs (kept by restore 2)";
constexpr char kRestoredBytes[] = "a file where a folder was";
// Folders replaced by files, and files new to the drive, in the run without a crash.
constexpr int kReplacedFolders = 80;
constexpr int kNewFiles = 80;
// Between two drops of the kernel's caches: short enough that many placements meet one.
constexpr auto kDropPause = std::chrono::milliseconds(20);

enum class Drive { kExfat, kNtfs };

// Makes the kernel forget every inode it can while it runs, as memory running short does: a
// FUSE exFAT hands out new numbers for them afterwards.
class CacheDropper {
 public:
  CacheDropper()
      : thread_([this] {
          while (!stop_) {
            std::ofstream("/proc/sys/vm/drop_caches") << "2\n";
            std::this_thread::sleep_for(kDropPause);
          }
        }) {}
  ~CacheDropper() {
    stop_ = true;
    thread_.join();
  }
  CacheDropper(const CacheDropper&) = delete;
  CacheDropper& operator=(const CacheDropper&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class RestoreIdentityE2E : public restore_e2e::RestoreE2E {
 protected:
  static const char* driveName(Drive kind) { return kind == Drive::kExfat ? "exfat" : "ntfs"; }

  // The drive mounted at C:\exfat or C:\ntfs; "" when done, else why it cannot be here.
  std::string mountDrive(Drive kind) {
    std::string why;
    const std::string at = drive_.file(driveName(kind));
    mount_ = kind == Drive::kExfat ? testsupport::ScratchMount::Exfat(at, kDriveSize, &why)
                                   : testsupport::ScratchMount::Ntfs(at, kDriveSize, &why);
    return mount_ ? "" : why;
  }
  std::string destination(Drive kind) const { return std::string("C:\\") + driveName(kind); }

  // The folder "docs" on the drive; the server serves a file "docs" to `conflict` it there,
  // holding the first `held` downloads. The service is killed at the `when`-th call `call`
  // that names "docs". "" when done, else why the crash cannot be made here.
  std::string killAt(Drive kind, const std::string& call, int when, int held, const std::string& conflict = "overwrite",
                     bool folder = true) {
    std::string why = mountDrive(kind);
    if (!why.empty()) return why;
    if (folder) makeOldFolder(mount_->path() + "/docs");
    serve("docs", kRestoredBytes);
    startWith(restore_e2e::script({restoreTask(kTaskId, destination(kind), conflict)}, R"("compression": "raw")",
                                  R"("restore/get_file": {"hold": true, "times": )" + std::to_string(held) + "}"));
    if (!server_->waitForHeld(1, kWait)) {
      ADD_FAILURE() << "the download never came";
      return "";
    }
    why = killer_.attach(servicePid(), call, "docs", dir_.file("strace.log"), when);
    if (!why.empty()) return why;
    server_->releaseAll();
    waitForCrash();
    return "";
  }

  // After the kill: the next start gives the folder back to "docs" while the rerun's download is
  // held, and the rerun then replaces it whole; nothing hidden stays. The agent's file under the
  // kept name it took first stays there, said: these file systems keep nothing that tells it from
  // another's file put there.
  void expectFolderBackThenReplaced(size_t get_files) {
    ASSERT_TRUE(waitForRequests("get_file", get_files));
    ASSERT_TRUE(server_->waitForHeld(1, kWait));
    const std::string drive = mount_->path();
    expectOldFilesIn(drive + "/docs");
    EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive));
    EXPECT_EQ(kRestoredBytes, testsupport::readFile(drive + "/docs (kept by restore)"));
    const std::string docs = destination(kind_) + "\\docs";
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{docs, docs}, {docs + " (kept by restore)", docs}}),
              restoreWarnings());
    server_->releaseAll();
    ASSERT_TRUE(waitForRequests("check_complete", 1));
    EXPECT_EQ("complete", completion(kTaskId));
    EXPECT_EQ(kRestoredBytes, testsupport::readFile(drive + "/docs"));
    EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive));
  }

  Drive kind_ = Drive::kExfat;
  std::unique_ptr<testsupport::ScratchMount> mount_;
  KillAtCall killer_;
};

// exFAT, no crash: folders replaced by files and new files placed while the kernel keeps
// forgetting inodes. Every name ends holding the whole old folder or the whole new file, a new
// file is whole or absent, and nothing is left hidden.
TEST_F(RestoreIdentityE2E, ExfatFoldersReplacedWhileTheCachesDrop) {
  const std::string why = mountDrive(Drive::kExfat);
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string drive = mount_->path();
  for (int i = 0; i < kReplacedFolders; ++i) {
    makeOldFolder(drive + "/d" + std::to_string(i));
    serve("d" + std::to_string(i), "new d" + std::to_string(i));
  }
  for (int i = 0; i < kNewFiles; ++i) serve("n" + std::to_string(i), "new n" + std::to_string(i));
  {
    CacheDropper dropper;
    startWith(restore_e2e::script({restoreTask(kTaskId, destination(Drive::kExfat), "overwrite")},
                                  R"("compression": "raw")"));
    ASSERT_TRUE(waitForRequests("check_complete", 1));
  }
  for (int i = 0; i < kReplacedFolders; ++i) {
    const std::string name = drive + "/d" + std::to_string(i);
    if (isFolder(name)) {
      expectOldFilesIn(name);
    } else {
      EXPECT_EQ("new d" + std::to_string(i), testsupport::readFile(name)) << name << " is neither old nor new";
    }
  }
  for (int i = 0; i < kNewFiles; ++i) {
    const std::string name = drive + "/n" + std::to_string(i);
    if (access(name.c_str(), F_OK) == 0) {
      EXPECT_EQ("new n" + std::to_string(i), testsupport::readFile(name)) << name;
    }
  }
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive));
  finish();
}

// exFAT, killed once the folder is set aside (at the file's try to take the name after it), the
// drive mounted again (every inode number changes) before the next start: the folder gets its
// name back.
TEST_F(RestoreIdentityE2E, ExfatKilledAfterTheSetAsideThenRemounted) {
  kind_ = Drive::kExfat;
  // The first renameat2 naming "docs" is the swap that FUSE refuses; the second, the folder's
  // rename to its kept name, refused the same; the third, the file's.
  const std::string why = killAt(Drive::kExfat, "renameat2", 3, 2);
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_TRUE(oldFolderSetAside(mount_->path())) << "killed once the folder was under its kept name";
  ASSERT_TRUE(mount_->unmount());
  ASSERT_TRUE(mount_->mountAgain());
  restartAfterCrash();
  expectFolderBackThenReplaced(2);
  finish();
}

// NTFS volume A, killed once the folder is set aside; for one start a fresh NTFS volume B sits at
// the same place (the same device and folder numbers): its missing names do not strike A's. Once
// A is back, its folder gets its name back.
TEST_F(RestoreIdentityE2E, AnotherVolumeAtThePlaceForOneStartDropsNothing) {
  kind_ = Drive::kNtfs;
  const std::string why = killAt(Drive::kNtfs, "linkat", 1, 3);
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_TRUE(oldFolderSetAside(mount_->path())) << "killed once the folder was under its kept name";
  ASSERT_TRUE(mount_->unmount());
  std::string why_not_b;
  std::unique_ptr<testsupport::ScratchMount> volume_b = mount_->another(&why_not_b);
  ASSERT_TRUE(volume_b) << why_not_b;
  restartAfterCrash();
  // The rerun, on volume B, waits for its download: the records wait too.
  ASSERT_TRUE(waitForRequests("get_file", 2));
  ASSERT_TRUE(server_->waitForHeld(1, kWait));
  crashService();
  waitForCrash();
  ASSERT_TRUE(volume_b->unmount());
  ASSERT_TRUE(mount_->mountAgain());
  restartAfterCrash();
  expectFolderBackThenReplaced(3);
  finish();
}

// ntfs-3g, killed once the folder is set aside, the drive mounted again; its user deletes the
// stray file under the first kept name and saves a new file "docs", which takes the freed record
// number that the ledger holds for the agent's file. The folder is never deleted: it is kept
// beside, visible, and told.
TEST_F(RestoreIdentityE2E, AFileOfTheUsersUnderTheAgentsNumberNeverCostsTheFolder) {
  kind_ = Drive::kNtfs;
  const std::string why = killAt(Drive::kNtfs, "linkat", 1, 1);
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_TRUE(oldFolderSetAside(mount_->path())) << "killed once the folder was under its kept name";
  ASSERT_TRUE(mount_->unmount());
  ASSERT_TRUE(mount_->mountAgain());
  const std::string drive = mount_->path();
  ASSERT_TRUE(isFile(drive + "/" + kKeptName)) << "the agent's file stands under the first kept name";
  ASSERT_EQ(0, unlink((drive + "/" + kKeptName).c_str()));
  ASSERT_TRUE(testsupport::writeFile(drive + "/docs", "saved by its user"));

  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  expectOldFilesIn(drive + "/" + kKeptName2);
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive));
  EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{
                {std::string("C:\\ntfs\\") + kKeptName2, "C:\\ntfs\\docs"}}),
            restoreWarnings());
  finish();
}

struct KilledAtKeptCase {
  const char* name;
  Drive drive;
  const char* call;  // the call killed at, its `when`-th naming "docs", with `held` downloads held
  int when;
  int held;
};

void PrintTo(const KilledAtKeptCase& c, std::ostream* out) { *out << c.name; }

class RestoreIdentityKeptE2E : public RestoreIdentityE2E, public ::testing::WithParamInterface<KilledAtKeptCase> {};

// Killed once the folder is set aside, with the agent's file under the first kept name; another's
// file of the very size is renamed in over it before the next start. On these FUSE file systems
// nothing proves a file the agent's by its number or size: the other's file stays whole under its
// visible name, said once, and the folder is kept whole beside the restored file.
TEST_P(RestoreIdentityKeptE2E, AnotherFileOfTheSizeRecordedAtAKeptNameStays) {
  const KilledAtKeptCase& c = GetParam();
  kind_ = c.drive;
  const std::string why = killAt(c.drive, c.call, c.when, c.held);
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string drive = mount_->path();
  ASSERT_TRUE(oldFolderSetAside(drive)) << "killed once the folder was under its kept name";
  ASSERT_EQ(kRestoredBytes, testsupport::readFile(drive + "/" + kKeptName)) << "the agent's file under it";
  const std::string others(sizeof(kRestoredBytes) - 1, 'o');
  ASSERT_TRUE(testsupport::writeFile(drive + "/others", others));
  ASSERT_EQ(0, ::rename((drive + "/others").c_str(), (drive + "/" + kKeptName).c_str()));

  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_EQ(others, testsupport::readFile(drive + "/" + kKeptName)) << "the other's file went";
  EXPECT_EQ(kRestoredBytes, testsupport::readFile(drive + "/docs"));
  expectOldFilesIn(drive + "/" + kKeptName2);
  const auto said = std::make_pair(destination(c.drive) + "\\" + kKeptName, destination(c.drive) + "\\docs");
  const auto warnings = restoreWarnings();
  EXPECT_EQ(1, std::count(warnings.begin(), warnings.end(), said)) << "said once";
  finish();
}

// exFAT: the swap and the folder's rename refused, killed at the file's try to take the name (the
// third renameat2 naming "docs"); ntfs-3g: killed at the file's link to the name.
const KilledAtKeptCase kKilledAtKept[] = {{"ExfatThroughFuse", Drive::kExfat, "renameat2", 3, 2},
                                          {"Ntfs3g", Drive::kNtfs, "linkat", 1, 1}};
INSTANTIATE_TEST_SUITE_P(Table, RestoreIdentityKeptE2E, ::testing::ValuesIn(kKilledAtKept),
                         [](const ::testing::TestParamInfo<KilledAtKeptCase>& param_info) { return param_info.param.name; });

// exFAT, killed right after the placeholder took the new file's name; the rerun's rule is "skip".
// The placeholder was recorded with its content before it was made: the next start removes it,
// and the rerun places the whole file instead of counting the placeholder skipped.
TEST_F(RestoreIdentityE2E, APlaceholderIsNeverCountedSkipped) {
  kind_ = Drive::kExfat;
  const std::string why = killAt(Drive::kExfat, "renameat", 1, 1, "skip", false);
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string drive = mount_->path();
  ASSERT_TRUE(isFile(drive + "/docs")) << "killed with the placeholder at the name";
  ASSERT_NE(kRestoredBytes, testsupport::readFile(drive + "/docs"));
  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ(kRestoredBytes, testsupport::readFile(drive + "/docs"));
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive));
  finish();
}

// Killed right after the record of the folder's set-aside was written, at the rename that was to
// give it its kept name: the folder stands whole at its name, the empty folder of the agent's at
// the kept name goes, and the next start says no wait; the rerun then replaces the folder. exFAT
// and ntfs-3g, whose inode numbers prove nothing.
class RestoreNeverMovedE2E : public RestoreIdentityE2E, public ::testing::WithParamInterface<Drive> {
 protected:
  // What says that a folder waits to be given back: lines of the log, warnings the server heard.
  std::vector<std::string> waitsSaid() {
    std::vector<std::string> said;
    const std::string log = dataLog();
    for (const char* words : {"waits to be given back", "may already be back"}) {
      if (log.find(words) != std::string::npos) said.push_back(words);
    }
    for (const auto& entry : activity()) {
      if (entry.first == velmhbx::RESTORE_WARNING && entry.second.isMember("hidden")) {
        said.push_back(entry.second.toStyledString());
      }
    }
    return said;
  }
};

TEST_P(RestoreNeverMovedE2E, KilledBeforeTheSetAsideSaysNoWait) {
  kind_ = GetParam();
  // On these file systems the swap is refused, and the folder is set aside by a plain rename.
  const std::string why = killAt(kind_, "renameat", 1, 2);
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string drive = mount_->path();
  ASSERT_TRUE(isFolder(drive + "/docs")) << "killed before the folder was renamed";
  expectOldFilesIn(drive + "/docs");
  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("get_file", 2));
  ASSERT_TRUE(server_->waitForHeld(1, kWait));
  expectOldFilesIn(drive + "/docs");
  EXPECT_EQ(std::vector<std::string>{}, waitsSaid()) << "a wait said where the folder stands whole";
  server_->releaseAll();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_EQ(kRestoredBytes, testsupport::readFile(drive + "/docs"));
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive));
  EXPECT_EQ(std::vector<std::string>{}, waitsSaid());
  finish();
}

INSTANTIATE_TEST_SUITE_P(Table, RestoreNeverMovedE2E, ::testing::Values(Drive::kExfat, Drive::kNtfs),
                         [](const ::testing::TestParamInfo<Drive>& param_info) {
                           return param_info.param == Drive::kExfat ? "Exfat" : "Ntfs";
                         });

}  // namespace
}  // namespace restore_identity_e2e
