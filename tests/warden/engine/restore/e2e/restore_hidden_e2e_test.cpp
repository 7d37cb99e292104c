// File restores by the real warden program where the world does not hold still: another file
// system mounted inside a folder that a restored file replaces, the service killed while the
// folder is set aside on ntfs-3g (which cannot swap two names) and then the name made again by
// its user, the drive taken away for a start, a torn record at the end of the restore's ledger,
// and a ledger replaced by something that is no ledger. Nothing on another file system is
// touched, the folder's files are always under a name that can be seen, nothing is ever hidden,
// and a bad ledger is set aside and said once without a hang, failing nothing.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/restore_ledger/framed_log.h"
#include "tests/support/file_text.h"
#include "tests/support/process_report.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/restore/e2e/kill_at_call.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace {

constexpr uint64_t kHiddenTaskId = 120;
constexpr uint64_t kNtfsSize = 32ull << 20;
constexpr char kLedgerName[] = "restore-hidden-names";
// The agent's file stands under the first kept name while the folder is set aside under the second;
// a kill there leaves the file under its name, visible, for ntfs-3g keeps nothing that tells it
// from another's file put there, so the folder set aside again takes the second name too.
constexpr char kKeptName[] = "docs (kept by restore)";
constexpr char kKeptName2[] = "docs (kept by restore 2)";
constexpr char kRestoredBytes[] = "a file where a folder was";
const std::vector<std::string> kMountFiles = {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"};
// The peak memory a run may take whatever stands in the ledger's place: far below the 2 GiB
// that reading the huge file whole would take, with room for a sanitizer's own.
constexpr long kPeakMemoryKiB = 1024 * 1024;
// Less than a record of the ledger in any form.
constexpr rlim_t kShortWriteBytes = 10;

class RestoreHiddenE2E : public RestoreE2E {
 protected:
  std::string ledger() const { return data_ + "/" + kLedgerName; }

  // An ntfs-3g drive at C:\ntfs with the folder "docs"; the server serves a file "docs" to
  // "overwrite" it there, holding the first `held` downloads. The service is killed once the
  // folder is set aside, just as the file was to take its name. "" when done, else why the
  // crash cannot be made here.
  std::string killWhileTheFolderIsSetAside(int held) {
    std::string why;
    mount_ = testsupport::ScratchMount::Ntfs(drive_.file("ntfs"), kNtfsSize, &why);
    if (!mount_) return why;
    makeOldFolder(mount_->path() + "/docs");
    serve("docs", kRestoredBytes);
    startWith(script({restoreTask(kHiddenTaskId, "C:\\ntfs", "overwrite")}, R"("compression": "raw")",
                     R"("restore/get_file": {"hold": true, "times": )" + std::to_string(held) + "}"));
    if (!server_->waitForHeld(1, kWait)) {
      ADD_FAILURE() << "the download never came";
      return "";
    }
    why = killer_.attach(servicePid(), "linkat", "docs", dir_.file("strace.log"));
    if (!why.empty()) return why;
    server_->releaseAll();
    waitForCrash();
    return "";
  }

  std::unique_ptr<testsupport::ScratchMount> mount_;
  KillAtCall killer_;
};

// A folder that holds another file system (or another mount of its own) is not replaced: the
// run ends in error, and the file system keeps every file, then and after the next start.
struct InnerMountCase {
  const char* name;
  bool bind;  // a bind mount of a folder outside the drive, else a tmpfs
};

void PrintTo(const InnerMountCase& c, std::ostream* out) { *out << c.name; }

class RestoreInnerMount : public RestoreHiddenE2E, public ::testing::WithParamInterface<InnerMountCase> {};

TEST_P(RestoreInnerMount, NothingOnAnotherFileSystemIsTouched) {
  const std::string docs = drive_.file("r/docs");
  ASSERT_EQ(0, ::mkdir(drive_.file("r").c_str(), 0755));
  makeOldFolder(docs);
  ASSERT_EQ(0, ::mkdir((docs + "/vol").c_str(), 0755));
  std::string why;
  auto inner = GetParam().bind ? testsupport::ScratchMount::Bind(outside_.path(), docs + "/vol", &why)
                               : testsupport::ScratchMount::Tmpfs(docs + "/vol", 1 << 20, &why);
  if (!inner) GTEST_SKIP() << why;
  for (const std::string& name : kMountFiles) ASSERT_TRUE(testsupport::writeFile(docs + "/vol/" + name, name));
  serve("docs", kRestoredBytes);
  startWith(script({restoreTask(kHiddenTaskId, "C:\\r", "overwrite")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("error", completion(kHiddenTaskId));
  EXPECT_EQ((std::map<uint64_t, std::vector<uint64_t>>{{1, {1}}}), reportedIds());
  expectOldFilesIn(docs);
  for (const std::string& name : kMountFiles) EXPECT_EQ(name, testsupport::readFile(docs + "/vol/" + name)) << name;
  EXPECT_NE(std::string::npos, dataLog().find("holds a mount point")) << "a clear message";

  // Files written there since, and the next start: still nothing goes.
  ASSERT_TRUE(testsupport::writeFile(docs + "/vol/6.txt", "6.txt"));
  crashService();
  restartAfterCrash();
  // Its start's sweep runs off the start: it reports running whatever the drives do.
  ASSERT_TRUE(warden_test::waitUntil([&] { return query().state == platform::ServiceState::kRunning; }, kWait, kStep));
  finish();
  for (const std::string& name : kMountFiles) EXPECT_EQ(name, testsupport::readFile(docs + "/vol/" + name)) << name;
  EXPECT_EQ("6.txt", testsupport::readFile(docs + "/vol/6.txt"));
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive_.path()));
}

const InnerMountCase kInnerMounts[] = {{"Tmpfs", false}, {"BindMount", true}};
INSTANTIATE_TEST_SUITE_P(Table, RestoreInnerMount, ::testing::ValuesIn(kInnerMounts),
                         [](const ::testing::TestParamInfo<InnerMountCase>& param_info) { return param_info.param.name; });

// Killed while the folder is set aside, and its user makes "docs" again before the next start:
// the folder set aside is kept beside it under a name that can be seen, with every file. The
// agent's file under the kept name it took first stays too, said: ntfs-3g keeps nothing that tells
// it from another's file put there.
TEST_F(RestoreHiddenE2E, TheSetAsideFolderSurvivesItsNameMadeAgain) {
  const std::string why = killWhileTheFolderIsSetAside(1);
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string ntfs = mount_->path();
  ASSERT_TRUE(oldFolderSetAside(ntfs)) << "killed once the folder was under its kept name";
  ASSERT_EQ(0, ::mkdir((ntfs + "/docs").c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(ntfs + "/docs/mine.txt", "made since"));

  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kHiddenTaskId));
  expectOldFilesIn(ntfs + "/" + kKeptName2);
  EXPECT_EQ(kRestoredBytes, testsupport::readFile(ntfs + "/docs")) << "the rerun overwrote the new folder";
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(ntfs));
  EXPECT_EQ(kRestoredBytes, testsupport::readFile(ntfs + "/" + kKeptName));
  EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{std::string("C:\\ntfs\\") + kKeptName2, "C:\\ntfs\\docs"},
                                                               {std::string("C:\\ntfs\\") + kKeptName, "C:\\ntfs\\docs"}}),
            restoreWarnings());
  finish();
}

// Killed while the folder is set aside, then started while the drive is away, once more while
// it is back: the folder gets its own name back, the resumed run sets it aside again rather than
// delete it, and nothing hidden stays.
TEST_F(RestoreHiddenE2E, ADriveMountedLateGetsItsFolderBack) {
  const std::string why = killWhileTheFolderIsSetAside(3);
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string ntfs = mount_->path();
  ASSERT_TRUE(mount_->unmount());
  restartAfterCrash();
  // The rerun, while the drive is away, waits for its download: its records wait too.
  ASSERT_TRUE(waitForRequests("get_file", 2));
  ASSERT_TRUE(server_->waitForHeld(1, kWait));
  crashService();
  waitForCrash();
  ASSERT_TRUE(mount_->mountAgain());
  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("get_file", 3));
  ASSERT_TRUE(server_->waitForHeld(1, kWait));
  expectOldFilesIn(ntfs + "/docs");
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(ntfs));
  EXPECT_EQ(kRestoredBytes, testsupport::readFile(ntfs + "/" + kKeptName)) << "the agent's file left, visible";
  EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"C:\\ntfs\\docs", "C:\\ntfs\\docs"},
                                                               {std::string("C:\\ntfs\\") + kKeptName, "C:\\ntfs\\docs"}}),
            restoreWarnings());

  server_->releaseAll();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kHiddenTaskId));
  EXPECT_EQ(kRestoredBytes, testsupport::readFile(ntfs + "/docs"));
  expectOldFilesIn(ntfs + "/" + kKeptName2);
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(ntfs));
  finish();
}

// Killed while the folder is set aside, with a record torn at the end of the ledger (a kill in
// the middle of a write): the whole records before it are swept (the folder given back, which the
// resumed run sets aside again), and nothing hidden stays.
TEST_F(RestoreHiddenE2E, ATornRecordAndAKilledRunLeaveNothingHidden) {
  const std::string why = killWhileTheFolderIsSetAside(1);
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string ntfs = mount_->path();
  const std::string torn = platform::FrameRecord(std::string(300, 'x')).substr(0, 40);
  ASSERT_TRUE(testsupport::writeFile(ledger(), testsupport::readFile(ledger()) + torn));

  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kHiddenTaskId));
  EXPECT_EQ(kRestoredBytes, testsupport::readFile(ntfs + "/docs"));
  expectOldFilesIn(ntfs + "/" + kKeptName2);
  EXPECT_EQ(kRestoredBytes, testsupport::readFile(ntfs + "/" + kKeptName)) << "the agent's file left, visible";
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(ntfs));
  EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"C:\\ntfs\\docs", "C:\\ntfs\\docs"},
                                                               {"C:\\ntfs\\docs (kept by restore)", "C:\\ntfs\\docs"},
                                                               {std::string("C:\\ntfs\\") + kKeptName2, "C:\\ntfs\\docs"}}),
            restoreWarnings());
  finish();
}

// A write of the ledger cut short (the data folder full: part of the record is written, then
// the write fails) and, once the room is back, the next folder set aside and the service killed
// there: the records that follow the short write are read as written (the second folder given back,
// which the resumed run sets aside again), and nothing hidden stays.
TEST_F(RestoreHiddenE2E, AShortWriteOfTheLedgerThenAKillLeaveNothingHidden) {
  std::string why;
  mount_ = testsupport::ScratchMount::Ntfs(drive_.file("ntfs"), kNtfsSize, &why);
  if (!mount_) GTEST_SKIP() << why;
  const std::string ntfs = mount_->path();
  makeOldFolder(ntfs + "/d1");
  makeOldFolder(ntfs + "/d2");
  serve("d1", "1");
  serve("d2", "2");
  // The second file comes once the first is reported, and the room given back.
  startWith(script({restoreTask(kHiddenTaskId, "C:\\ntfs", "overwrite")},
                   R"("compression": "raw", "steps": [{"after_pieces": 1, "silence_ms": 8000}])",
                   R"("restore/get_file": {"hold": true, "times": 1})"));
  ASSERT_TRUE(server_->waitForHeld(1, kWait));
  const pid_t pid = servicePid();
  why = killer_.attach(pid, "linkat", "d2", dir_.file("strace.log"));
  if (!why.empty()) GTEST_SKIP() << why;
  // No file of the service may grow past a few bytes: the ledger's next write stops half way.
  struct rlimit full = {kShortWriteBytes, RLIM_INFINITY};
  ASSERT_EQ(0, ::prlimit(pid, RLIMIT_FSIZE, &full, nullptr));
  server_->releaseAll();
  const bool first_failed = warden_test::waitUntil([&] { return reportedIds().count(1) != 0; }, kWait, kStep);
  struct rlimit room = {RLIM_INFINITY, RLIM_INFINITY};
  ASSERT_EQ(0, ::prlimit(pid, RLIMIT_FSIZE, &room, nullptr));
  ASSERT_TRUE(first_failed);
  EXPECT_EQ(std::vector<uint64_t>{1}, reportedIds()[1]) << "the first file could not be placed";
  waitForCrash();
  ASSERT_TRUE(oldFolderSetAside(ntfs, "d2")) << "killed once the second folder was under its kept name";

  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kHiddenTaskId));
  EXPECT_EQ("1", testsupport::readFile(ntfs + "/d1"));
  EXPECT_EQ("2", testsupport::readFile(ntfs + "/d2"));
  expectOldFilesIn(ntfs + "/d2 (kept by restore 2)");
  EXPECT_EQ("2", testsupport::readFile(ntfs + "/d2 (kept by restore)")) << "the agent's file left, visible";
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(ntfs));
  EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"C:\\ntfs\\d2", "C:\\ntfs\\d2"},
                                                               {"C:\\ntfs\\d2 (kept by restore)", "C:\\ntfs\\d2"},
                                                               {"C:\\ntfs\\d2 (kept by restore 2)", "C:\\ntfs\\d2"}}),
            restoreWarnings());
  finish();
}

// Something that is no ledger in its place while a run needs it (a link, a FIFO, a 2 GiB file):
// it is set aside unread, said once (naming it, where it was put, and what to search for), and
// the run goes on with a new ledger and ends complete; no hang, no memory taken for it.
struct BadLedgerCase {
  const char* name;
};

void PrintTo(const BadLedgerCase& c, std::ostream* out) { *out << c.name; }

class RestoreBadLedger : public RestoreHiddenE2E, public ::testing::WithParamInterface<BadLedgerCase> {};

TEST_P(RestoreBadLedger, ALedgerThatIsNoFileIsSetAsideOnceWithoutAHang) {
  ASSERT_EQ(0, ::mkdir(drive_.file("b").c_str(), 0755));
  makeOldFolder(drive_.file("b/docs"));
  serve("docs", kRestoredBytes);
  startWith(script({restoreTask(kHiddenTaskId, "C:\\b", "overwrite")}, R"("compression": "raw")",
                   R"("restore/get_file": {"hold": true, "times": 1})"));
  ASSERT_TRUE(server_->waitForHeld(1, kWait));
  const std::string name = GetParam().name;
  if (name == "Link") {
    ASSERT_EQ(0, ::symlink(outside_.file("elsewhere").c_str(), ledger().c_str()));
  } else if (name == "Fifo") {
    ASSERT_EQ(0, ::mkfifo(ledger().c_str(), 0600));
  } else {
    ASSERT_TRUE(testsupport::writeFile(ledger(), "x"));
    ASSERT_EQ(0, ::truncate(ledger().c_str(), 2ll << 30));
  }
  server_->releaseAll();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kHiddenTaskId)) << "nothing it recorded was hidden";
  EXPECT_EQ(kRestoredBytes, testsupport::readFile(drive_.file("b/docs")));
  const std::string log = dataLog();
  const std::string said = "The restore's ledger '" + ledger() + "' is no regular file";
  EXPECT_NE(std::string::npos, log.find(said)) << "the warning names the ledger";
  EXPECT_EQ(log.find(said), log.rfind(said)) << "said once";
  EXPECT_NE(std::string::npos, log.find("set aside as '" + ledger() + ".refused'")) << "and where it was put";
  EXPECT_NE(std::string::npos, log.find("(kept by restore")) << "and what to search for";
  EXPECT_TRUE(isEmptyFolder(outside_.path())) << "the link was never followed";
  const long peak = testsupport::processMemoryKiB(servicePid(), "VmHWM");
  EXPECT_GT(peak, 0);
  EXPECT_LT(peak, kPeakMemoryKiB);
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive_.path()));
  finish();
}

const BadLedgerCase kBadLedgers[] = {{"Link"}, {"Fifo"}, {"HugeFile"}};
INSTANTIATE_TEST_SUITE_P(Table, RestoreBadLedger, ::testing::ValuesIn(kBadLedgers),
                         [](const ::testing::TestParamInfo<BadLedgerCase>& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace restore_e2e
