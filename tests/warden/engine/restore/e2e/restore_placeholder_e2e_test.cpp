// File restores by the real warden program onto exFAT under FUSE, where a new name is first taken
// by a placeholder of the agent's (no rename that refuses to replace, no links): only that
// placeholder is ever removed as one. A user's file saved at its name after a kill stays, an
// empty one too; a volume mounted from a relative device path (whose serial only its device
// numbers tell) keeps no entry failing for good; a ledger that cannot strike a placeholder off
// fails the entry, and the end-of-run sweep deletes nothing the restore placed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/relative_exfat_mount.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/traced_process.h"
#include "tests/warden/engine/restore/e2e/kill_at_call.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_placeholder_e2e {
namespace {

using restore_e2e::kStep;
using restore_e2e::kWait;

constexpr uint64_t kTaskId = 160;
constexpr uint64_t kDriveSize = 64ull << 20;
constexpr char kRestoredBytes[] = "the restored file";
constexpr char kUsersBytes[] = "saved by its user: 27 bytes";
constexpr time_t kMinute = 60;

enum class Mount { kScratch, kRelative };

// Makes the `when`-th pwrite64 to `path` of a running process fail with ENOSPC (strace's inject):
// a data folder whose disk is full at that write. The tracer ends with the process.
class FullAtWrite {
 public:
  FullAtWrite() = default;
  ~FullAtWrite() {
    if (tracer_.joinable()) tracer_.join();
  }
  FullAtWrite(const FullAtWrite&) = delete;
  FullAtWrite& operator=(const FullAtWrite&) = delete;

  // "" once the process is traced, else why it cannot be here.
  std::string attach(pid_t pid, const std::string& path, const std::string& log, int when) {
    if (!testsupport::haveProgram("strace")) return "strace is missing";
    tracer_ = std::thread([=] {
      testsupport::runProgram({"strace", "-f", "-qq", "-o", log, "-P", path, "-e", "trace=pwrite64", "-e",
                               "inject=pwrite64:error=ENOSPC:when=" + std::to_string(when), "-p", std::to_string(pid)});
    });
    if (warden_test::waitUntil([&] { return testsupport::everyThreadTraced(pid); }, kWait, kStep)) return "";
    return "strace could not attach to the service (ptrace not permitted here)";
  }

 private:
  std::thread tracer_;
};

class RestorePlaceholderE2E : public restore_e2e::RestoreE2E {
 protected:
  // The exFAT drive at C:\exfat; "" when mounted, else why it cannot be here.
  std::string mountDrive(Mount how) {
    if (how == Mount::kRelative) return relative_.mount(dir_.file("exfat.img"), kDriveSize, drive());
    std::string why;
    scratch_ = testsupport::ScratchMount::Exfat(drive(), kDriveSize, &why);
    return scratch_ ? "" : why;
  }
  std::string drive() const { return drive_.file("exfat"); }
  std::string docs() const { return drive() + "/docs"; }

  // The server serves the file "docs" with `bytes` to `conflict` it on the drive, holding the
  // first download until released.
  void startHeld(const std::string& bytes, const std::string& conflict) {
    serve("docs", bytes);
    startWith(restore_e2e::script({restoreTask(kTaskId, "C:\\exfat", conflict)}, R"("compression": "raw")",
                                  R"("restore/get_file": {"hold": true, "times": 1})"));
  }

  testsupport::RelativeExfatMount relative_;
  std::unique_ptr<testsupport::ScratchMount> scratch_;
  // Their tracers end with the service, which the fixture's tear-down stops when a case fails.
  restore_e2e::KillAtCall killer_;
  FullAtWrite full_;
};

// Killed right after the placeholder took the new file's name (at the rename over it); then its
// user puts a file of their own there, or leaves it as it is; the task runs again.
struct KilledCase {
  const char* name;
  Mount mount;
  const char* users;     // what the user saves at the name (nullptr: nothing, the placeholder stays)
  const char* conflict;  // the rerun's rule
  const char* after;     // what the name holds once the rerun is over
};

void PrintTo(const KilledCase& c, std::ostream* out) { *out << c.name; }

class KilledAtThePlaceholder : public RestorePlaceholderE2E, public ::testing::WithParamInterface<KilledCase> {};

TEST_P(KilledAtThePlaceholder, OnlyThePlaceholderGoesAndNoEntryStaysFailing) {
  const KilledCase& c = GetParam();
  std::string why = mountDrive(c.mount);
  if (!why.empty()) GTEST_SKIP() << why;
  startHeld(kRestoredBytes, c.conflict);
  ASSERT_TRUE(server_->waitForHeld(1, kWait)) << "the download never came";
  why = killer_.attach(servicePid(), "renameat", "docs", dir_.file("strace.log"), 1);
  if (!why.empty()) GTEST_SKIP() << why;
  server_->releaseAll();
  waitForCrash();
  ASSERT_TRUE(isFile(docs())) << "killed with the placeholder at the name";
  ASSERT_NE(kRestoredBytes, testsupport::readFile(docs()));
  if (c.users != nullptr) {
    ASSERT_EQ(0, unlink(docs().c_str()));
    ASSERT_TRUE(testsupport::writeFile(docs(), c.users));
    // Saved a minute after the kill, as its user would: its time set so rather than waited for.
    const struct timespec later[2] = {{time(nullptr) + kMinute, 0}, {time(nullptr) + kMinute, 0}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, docs().c_str(), later, 0));
  }

  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ(c.after, testsupport::readFile(docs()));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive()));
  finish();
}

const KilledCase kKilledCases[] = {
    {"AUsersEmptyFileStays", Mount::kScratch, "", "skip", ""},
    {"AUsersFileStays", Mount::kScratch, kUsersBytes, "skip", kUsersBytes},
    {"AUsersFileOnARelativeDevicePathIsOverwritten", Mount::kRelative, kUsersBytes, "overwrite", kRestoredBytes},
    {"ThePlaceholderOnARelativeDevicePathGoes", Mount::kRelative, nullptr, "skip", kRestoredBytes},
};
INSTANTIATE_TEST_SUITE_P(Table, KilledAtThePlaceholder, ::testing::ValuesIn(kKilledCases),
                         [](const ::testing::TestParamInfo<KilledCase>& param_info) { return param_info.param.name; });

// The data folder's disk is full at the ledger's write that strikes the placeholder off, once the
// empty file restored took its name (where nothing was, or where a folder was): the entry fails,
// not reported restored; the empty file, the agent's and of the placeholder's time, goes with the
// record the end-of-run sweep finds, and the folder gets its name back, whole.
struct StrikeCase {
  const char* name;
  bool folder;  // a folder of the user's stands at the name
  int write;    // the ledger's write that strikes the placeholder off, counted from 1
};

void PrintTo(const StrikeCase& c, std::ostream* out) { *out << c.name; }

class AFailingStrike : public RestorePlaceholderE2E, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(AFailingStrike, FailsTheEntryAndDeletesNothing) {
  const StrikeCase& c = GetParam();
  std::string why = mountDrive(Mount::kScratch);
  if (!why.empty()) GTEST_SKIP() << why;
  if (c.folder) {
    ASSERT_NO_FATAL_FAILURE(makeOldFolder(docs()));
  }
  startHeld("", "overwrite");
  ASSERT_TRUE(server_->waitForHeld(1, kWait)) << "the download never came";
  why = full_.attach(servicePid(), data_ + "/restore-hidden-names", dir_.file("strace.log"), c.write);
  if (!why.empty()) GTEST_SKIP() << why;
  server_->releaseAll();
  ASSERT_TRUE(waitForRequests("check_complete", 1));

  EXPECT_EQ((std::map<uint64_t, std::vector<uint64_t>>{{1, {1}}}), reportedIds()) << "the entry failed";
  EXPECT_EQ("error", completion(kTaskId));
  if (c.folder) {
    expectOldFilesIn(docs());
  } else {
    EXPECT_NE(0, access(docs().c_str(), F_OK)) << "an empty file reported failed is left at the name";
  }
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive()));
  const std::vector<std::string> names = c.folder ? std::vector<std::string>{"docs"} : std::vector<std::string>{};
  EXPECT_EQ(names, testsupport::folderNames(drive())) << "nothing kept beside";
  finish();
}

const StrikeCase kStrikeCases[] = {
    // The staging folder's two records, the placeholder's, then its strike.
    {"ANewEmptyFile", false, 4},
    // The staging folder's two, the stand-in's, the folder set aside, the placeholder, its strike.
    {"AnEmptyFileInAFoldersPlace", true, 6},
};
INSTANTIATE_TEST_SUITE_P(Table, AFailingStrike, ::testing::ValuesIn(kStrikeCases),
                         [](const ::testing::TestParamInfo<StrikeCase>& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace restore_placeholder_e2e
