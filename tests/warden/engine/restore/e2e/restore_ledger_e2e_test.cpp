// The restore's ledger by the real warden program when it cannot be read whole or not be written:
// a ledger refused or damaged at the service's start is set aside once and said once, what its
// records that can be read name is given back, and runs end complete, for nothing was hidden; a
// folder given back at the start is told to the server as its task's; a write of the ledger that
// cannot be synced sets nothing aside; a rewrite left by a crash goes at the start.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/activity/log_type.h"
#include "platform/files/restore_ledger/framed_log.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/traced_process.h"
#include "tests/warden/engine/restore/e2e/kill_at_call.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace ledger_e2e {

constexpr uint64_t kLedgerTaskId = 130;
constexpr uint64_t kLedgerNtfsSize = 32ull << 20;
constexpr char kLedgerFile[] = "restore-hidden-names";
constexpr char kNewBytes[] = "a file where a folder was";

// A RESTORE_WARNING the server received: the task it was sent for and its event.
struct ServerWarning {
  int64_t task;
  Json::Value event;
};

class RestoreLedgerE2E : public RestoreE2E {
 protected:
  std::string ledger() const { return data_ + "/" + kLedgerFile; }

  std::vector<ServerWarning> serverWarnings() const {
    std::vector<ServerWarning> out;
    for (const PObject& entry : server_->eventLoop().reportedLogs()) {
      if (entry["log_type"].asInteger() != velmhbx::RESTORE_WARNING) continue;
      Json::Value event;
      Json::Reader().parse(entry["other_params"].asString(), event);
      out.push_back({static_cast<int64_t>(entry["running_task_id"].asInteger()), event});
    }
    return out;
  }
  bool waitForServerWarnings(size_t count) {
    return warden_test::waitUntil([&] { return serverWarnings().size() >= count; }, kWait, kStep);
  }

  void makeFolder(const std::string& folder) {
    ASSERT_EQ(0, ::mkdir(folder.c_str(), 0755));
    ASSERT_TRUE(testsupport::writeFile(folder + "/a.txt", "a.txt"));
  }

  // The restore task that replaces the folder "docs" of `destination` by a file.
  std::string replaceDocs(const std::string& destination, const std::string& held = "") {
    serve("docs", kNewBytes);
    return script({restoreTask(kLedgerTaskId, destination, "overwrite")}, R"("compression": "raw")", held);
  }

  // An ntfs-3g drive at C:\ntfs whose folder "docs" a restore was replacing when the service was
  // killed, the folder under its kept name. "" when done, else why it cannot be made here.
  std::string killWhileDocsIsSetAside() {
    std::string why;
    mount_ = testsupport::ScratchMount::Ntfs(drive_.file("ntfs"), kLedgerNtfsSize, &why);
    if (!mount_) return why;
    makeFolder(mount_->path() + "/docs");
    startWith(replaceDocs("C:\\ntfs", R"("restore/get_file": {"hold": true, "times": 1})"));
    if (!server_->waitForHeld(1, kWait)) return "the download never came";
    why = killer_.attach(servicePid(), "linkat", "docs", dir_.file("strace.log"));
    if (!why.empty()) return why;
    server_->releaseAll();
    waitForCrash();
    return "";
  }

  std::unique_ptr<testsupport::ScratchMount> mount_;
  KillAtCall killer_;
};

// Killed while "docs" is set aside: the next start gives it back, and the warning of it reaches
// the server as a report of the task that set it aside.
TEST_F(RestoreLedgerE2E, AFolderGivenBackAtTheStartIsToldToTheServer) {
  const std::string why = killWhileDocsIsSetAside();
  if (!why.empty()) GTEST_SKIP() << why;
  restartAfterCrash();
  ASSERT_TRUE(waitForServerWarnings(1)) << "the server never heard of the folder given back";
  const std::vector<ServerWarning> warnings = serverWarnings();
  EXPECT_EQ(static_cast<int64_t>(kLedgerTaskId), warnings[0].task);
  EXPECT_EQ("C:\\ntfs\\docs", warnings[0].event["original"].asString());
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kLedgerTaskId));
  EXPECT_EQ(kNewBytes, testsupport::readFile(mount_->path() + "/docs"));
  finish();
}

// Killed while "docs" is set aside, and a byte of the ledger's first record flipped before the
// next start: the record is named with its offset, the records after it are read (the folder
// comes back), the ledger as it was is kept aside once, and the run ends complete.
TEST_F(RestoreLedgerE2E, AFlippedByteInTheFirstRecordIsNamedAndTheRestIsRead) {
  const std::string why = killWhileDocsIsSetAside();
  if (!why.empty()) GTEST_SKIP() << why;
  std::string bytes = testsupport::readFile(ledger());
  ASSERT_GT(bytes.size(), 12u);
  bytes[12] = static_cast<char>(bytes[12] ^ 1);
  ASSERT_TRUE(testsupport::writeFile(ledger(), bytes));

  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kLedgerTaskId)) << "nothing was hidden";
  EXPECT_EQ(kNewBytes, testsupport::readFile(mount_->path() + "/docs"));
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(mount_->path()));
  struct stat st;
  EXPECT_EQ(0, ::lstat((ledger() + ".damaged").c_str(), &st)) << "kept as it was";
  const std::string log = dataLog();
  EXPECT_NE(std::string::npos, log.find("offset 0 of the restore's ledger '" + ledger() + "' is damaged"));
  const std::string set_aside = "set aside as '" + ledger() + ".damaged'";
  EXPECT_NE(std::string::npos, log.find(set_aside));
  EXPECT_EQ(log.find(set_aside), log.rfind(set_aside)) << "said once";
  ASSERT_TRUE(waitForServerWarnings(1));
  bool given_back = false;
  for (const ServerWarning& warning : serverWarnings()) {
    EXPECT_EQ(static_cast<int64_t>(kLedgerTaskId), warning.task);
    given_back = given_back || warning.event["original"].asString() == "C:\\ntfs\\docs";
  }
  EXPECT_TRUE(given_back) << "the record after the damaged one gave the folder back";
  finish();
}

// Something that is no ledger, or a ledger whose only record is damaged, in its place when the
// service starts: set aside once and named once by a warning that says what to search for; the
// next run ends complete.
struct AtStartCase {
  const char* name;
  int (*make)(const std::string& ledger);  // 0 when made
  const char* suffix;                      // of the copy it is kept as
};

void PrintTo(const AtStartCase& c, std::ostream* out) { *out << c.name; }

int MakeFifoLedger(const std::string& ledger) { return ::mkfifo(ledger.c_str(), 0600); }
int MakeLinkLedger(const std::string& ledger) { return ::symlink("/nonexistent", ledger.c_str()); }
int MakeDamagedLedger(const std::string& ledger) {
  std::string bytes = platform::FrameRecord(std::string(40, 'r'));
  bytes[20] = static_cast<char>(bytes[20] ^ 1);
  return testsupport::writeFile(ledger, bytes) ? 0 : -1;
}

class RestoreLedgerAtStart : public RestoreLedgerE2E, public ::testing::WithParamInterface<AtStartCase> {};

TEST_P(RestoreLedgerAtStart, IsSetAsideSaidOnceAndTheNextRunEndsComplete) {
  std::filesystem::create_directories(data_);
  ASSERT_EQ(0, GetParam().make(ledger()));
  ASSERT_EQ(0, ::mkdir(drive_.file("b").c_str(), 0755));
  makeFolder(drive_.file("b/docs"));
  startWith(replaceDocs("C:\\b"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kLedgerTaskId));
  EXPECT_EQ(kNewBytes, testsupport::readFile(drive_.file("b/docs")));
  const std::string copy = ledger() + GetParam().suffix;
  struct stat st;
  EXPECT_EQ(0, ::lstat(copy.c_str(), &st)) << "set aside, never read again";
  const std::string log = dataLog();
  EXPECT_NE(std::string::npos, log.find("The restore's ledger '" + ledger() + "'")) << "the warning names the ledger";
  const std::string where = "set aside as '" + copy + "'";
  EXPECT_NE(std::string::npos, log.find(where)) << "and where it was kept";
  EXPECT_EQ(log.find(where), log.rfind(where)) << "said once";
  EXPECT_NE(std::string::npos, log.find("(kept by restore")) << "and what to search for";
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive_.path()));
  finish();
}

const AtStartCase kAtStartCases[] = {{"Fifo", MakeFifoLedger, platform::FramedLog::kSetAsideSuffix},
                                     {"Link", MakeLinkLedger, platform::FramedLog::kSetAsideSuffix},
                                     {"DamagedRecord", MakeDamagedLedger, platform::FramedLog::kDamagedSuffix}};
INSTANTIATE_TEST_SUITE_P(Table, RestoreLedgerAtStart, ::testing::ValuesIn(kAtStartCases),
                         [](const ::testing::TestParamInfo<AtStartCase>& param_info) { return param_info.param.name; });

// A crash right before a rewrite of the ledger took its name leaves the new file: the start
// deletes it, and the run ends complete.
TEST_F(RestoreLedgerE2E, ARewriteLeftByACrashGoesAtTheStart) {
  std::filesystem::create_directories(data_);
  ASSERT_TRUE(testsupport::writeFile(ledger() + ".new", platform::FrameRecord("a rewrite never renamed")));
  ASSERT_EQ(0, ::mkdir(drive_.file("b").c_str(), 0755));
  startWith(replaceDocs("C:\\b"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kLedgerTaskId));
  struct stat st;
  EXPECT_NE(0, ::lstat((ledger() + ".new").c_str(), &st));
  finish();
}

// Every fdatasync of the ledger fails (strace makes the call fail with EIO): no folder is set
// aside, each entry that needed one fails with an error that names the
// ledger, and every folder keeps its files.
TEST_F(RestoreLedgerE2E, ALedgerThatCannotBeSyncedSetsNothingAside) {
  if (!testsupport::haveProgram("strace")) GTEST_SKIP() << "strace is missing";
  ASSERT_EQ(0, ::mkdir(drive_.file("b").c_str(), 0755));
  makeFolder(drive_.file("b/d1"));
  makeFolder(drive_.file("b/d2"));
  serve("d1", "1");
  serve("d2", "2");
  startWith(script({restoreTask(kLedgerTaskId, "C:\\b", "overwrite")}, R"("compression": "raw")",
                   R"("restore/get_file": {"hold": true, "times": 1})"));
  ASSERT_TRUE(server_->waitForHeld(1, kWait));
  const pid_t pid = servicePid();
  testsupport::AttachedStrace tracer({"-f", "-qq", "-o", dir_.file("strace.log"), "-P", ledger(), "-e",
                                      "trace=fdatasync", "-e", "inject=fdatasync:error=EIO"},
                                     pid);
  std::string why;
  const testsupport::TraceAttach attach = tracer.waitAttached(kWait, &why);
  EXPECT_NE(testsupport::TraceAttach::kFailed, attach) << why;
  const bool attached = attach == testsupport::TraceAttach::kAttached;
  if (attached) {
    server_->releaseAll();
    EXPECT_TRUE(waitForRequests("check_complete", 1));
    EXPECT_EQ("error", completion(kLedgerTaskId));
    const std::map<uint64_t, std::vector<uint64_t>> reported = reportedIds();
    EXPECT_EQ(2u, reported.size());
    for (const auto& entry : reported) EXPECT_EQ(std::vector<uint64_t>{1}, entry.second) << "entry " << entry.first;
    for (const char* folder : {"b/d1", "b/d2"}) {
      EXPECT_EQ("a.txt", testsupport::readFile(drive_.file(folder) + "/a.txt")) << folder;
    }
    EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive_.path()));
    EXPECT_NE(std::string::npos, dataLog().find("The restore's ledger '" + ledger() +
                                                "' could not be written or synced (errno 5)"));
  }
  finish();
  if (!attached) GTEST_SKIP() << why;
}

}  // namespace ledger_e2e
}  // namespace restore_e2e
