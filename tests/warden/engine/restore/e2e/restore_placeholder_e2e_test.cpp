// File restores by the real warden program onto exFAT under FUSE, where a new name is first taken
// by a placeholder of the agent's (no rename that refuses to replace, no links): only that
// placeholder proven the agent's is ever removed as one. A user's file saved at its name after a
// kill stays; what may be left of the placeholder (empty of another time, zeros, a part of it)
// stays too, and a "skip" run fails it rather than report it done; a volume mounted from a relative device path (whose serial only its device
// numbers tell) keeps no entry failing for good; a ledger that cannot strike a placeholder off
// fails the entry, and the end-of-run sweep deletes nothing the restore placed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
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
constexpr time_t kHour = 60 * kMinute;

enum class Mount { kScratch, kRelative };

// Makes the `when`-th pwrite64 to `path` of a running process fail with ENOSPC (strace's inject):
// a data folder whose disk is full at that write. The renames that name `placed` are logged
// beside, so that a case can tell what came before the fault. The tracer ends with the process.
class FullAtWrite {
 public:
  // "" once the process is traced, else why it cannot be here. An attach that fails for another
  // reason than a tracer not permitted here fails the running case too.
  std::string attach(pid_t pid, const std::string& path, const std::string& placed, const std::string& log,
                     int when) {
    tracer_ = std::make_unique<testsupport::AttachedStrace>(
        std::vector<std::string>{"-f", "-qq", "-o", log, "-P", path, "-P", placed, "-e", "trace=pwrite64,renameat",
                                 "-e", "inject=pwrite64:error=ENOSPC:when=" + std::to_string(when)},
        pid);
    std::string why;
    const testsupport::TraceAttach attached = tracer_->waitAttached(kWait, &why);
    if (attached == testsupport::TraceAttach::kFailed) ADD_FAILURE() << why;
    return attached == testsupport::TraceAttach::kAttached ? "" : why;
  }

 private:
  std::unique_ptr<testsupport::AttachedStrace> tracer_;
};

// Whether strace's `log` shows a rename that gave `placed` its file, done before the write it
// made fail: the fault hit a write after the entry was placed, not the placeholder's own record.
bool PlacedBeforeTheFault(const std::string& log, const std::string& placed) {
  std::istringstream lines(log);
  bool renamed = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("(INJECTED)") != std::string::npos) return renamed;
    const bool rename = line.find("renameat(") != std::string::npos || line.find("renameat resumed>") != std::string::npos;
    const size_t to = line.find(", \"" + placed + "\")");
    const std::string done = "= 0";
    if (rename && to != std::string::npos && line.size() >= done.size() &&
        line.compare(line.size() - done.size(), done.size(), done) == 0) {
      renamed = true;
    }
  }
  return false;
}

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

// What stands at the placeholder's name after the kill.
enum class Left {
  kPlaceholder,  // the placeholder as the agent wrote it
  kUsersFile,    // a file its user saved there a minute later
  kEmptyHourOff, // empty, of a time an hour off (FAT keeps local time: a daylight-saving change)
  kZeros,        // as many zero bytes as its content (a power cut before the content was on disk)
  kPartOfIt,     // the first bytes of its content only
};

// Killed right after the placeholder took the new file's name (at the rename over it); then what
// stands there is changed as a user or a power cut would; the task runs again. A file that may
// be what the crash left of the placeholder is never skipped as the user's.
struct KilledCase {
  const char* name;
  Mount mount;
  Left left;
  const char* conflict;    // the rerun's rule
  const char* after;       // what the name holds once the rerun is over (nullptr: what was left)
  const char* completion;  // the rerun's end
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
  const std::string placeholder = testsupport::readFile(docs());
  ASSERT_NE(kRestoredBytes, placeholder);
  ASSERT_FALSE(placeholder.empty()) << "killed after its content was written";
  struct stat made;
  ASSERT_EQ(0, stat(docs().c_str(), &made));
  std::string left = placeholder;
  time_t when = time(nullptr) + kMinute;  // as its user would: its time set so rather than waited for
  switch (c.left) {
    case Left::kPlaceholder: break;
    case Left::kUsersFile: left = kUsersBytes; break;
    case Left::kEmptyHourOff:
      left.clear();
      when = made.st_mtime - kHour;
      break;
    case Left::kZeros: left.assign(placeholder.size(), '\0'); break;
    case Left::kPartOfIt: left = placeholder.substr(0, placeholder.size() / 2); break;
  }
  if (c.left != Left::kPlaceholder) {
    ASSERT_EQ(0, unlink(docs().c_str()));
    ASSERT_TRUE(testsupport::writeFile(docs(), left));
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, docs().c_str(), times, 0));
  }

  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ(c.after != nullptr ? std::string(c.after) : left, testsupport::readFile(docs()));
  EXPECT_EQ(c.completion, completion(kTaskId));
  // What may be left of the placeholder is said, whatever the rerun's rule.
  const bool unproven = c.left == Left::kEmptyHourOff || c.left == Left::kZeros || c.left == Left::kPartOfIt;
  EXPECT_EQ(unproven, dataLog().find("may be an unfinished restore") != std::string::npos) << dataLog();
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive()));
  finish();
}

const KilledCase kKilledCases[] = {
    {"AUsersFileStays", Mount::kScratch, Left::kUsersFile, "skip", nullptr, "complete"},
    {"AnEmptyFileAnHourOffIsNotSkipped", Mount::kScratch, Left::kEmptyHourOff, "skip", nullptr, "error"},
    {"ZerosAreNotSkipped", Mount::kScratch, Left::kZeros, "skip", nullptr, "error"},
    {"APartOfItIsNotSkipped", Mount::kScratch, Left::kPartOfIt, "skip", nullptr, "error"},
    {"ZerosAreOverwritten", Mount::kScratch, Left::kZeros, "overwrite", kRestoredBytes, "complete"},
    {"AUsersFileOnARelativeDevicePathIsOverwritten", Mount::kRelative, Left::kUsersFile, "overwrite", kRestoredBytes,
     "complete"},
    {"ThePlaceholderOnARelativeDevicePathGoes", Mount::kRelative, Left::kPlaceholder, "skip", kRestoredBytes,
     "complete"},
};
INSTANTIATE_TEST_SUITE_P(Table, KilledAtThePlaceholder, ::testing::ValuesIn(kKilledCases),
                         [](const ::testing::TestParamInfo<KilledCase>& param_info) { return param_info.param.name; });

// The data folder's disk is full at the ledger's write that strikes the placeholder off, once the
// empty file restored took its name (where nothing was, or where a folder was): the entry fails,
// not reported restored (strace's log proves the file placed before the write failed); the empty file, the agent's and of the placeholder's time, goes with the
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
  why = full_.attach(servicePid(), data_ + "/restore-hidden-names", "docs", dir_.file("strace.log"), c.write);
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
  // strace writes its log out as it ends, with the service.
  const std::string log = dir_.file("strace.log");
  warden_test::waitUntil([&] { return testsupport::readFile(log).find("(INJECTED)") != std::string::npos; }, kWait,
                         kStep);
  EXPECT_TRUE(PlacedBeforeTheFault(testsupport::readFile(log), "docs"))
      << "the failed write was not the strike of a placed file:\n"
      << testsupport::readFile(log);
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
