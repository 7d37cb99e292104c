// The real warden program killed while a folder it replaces stands under its visible kept name,
// then the world changes as a user's does: the folder above it renamed, the drive away or back
// under another letter over several starts, the ledger unreadable. Nothing is ever hidden: the
// folder stays whole under a name the user sees; a record whose drive is away waits, said once
// however many starts pass, and is settled once the drive is back; nothing is let go or looked for
// elsewhere; a ledger that cannot be read fails every run, and is said to be unread.
#include <fcntl.h>
#include <limits.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/move_file.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/file_tree.h"
#include "tests/support/process.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/restore/e2e/kill_at_call.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace waiting_e2e {

constexpr uint64_t kTaskId = 170;
constexpr char kNewBytes[] = "a file where a folder was";
constexpr char kHiddenPrefix[] = ".harbrix-restore-";
constexpr char kKeptName[] = "docs (kept by restore)";
constexpr char kWaits[] = "waits: its folder, its drive or its file system is not there now";
constexpr char kLedgerFile[] = "restore-hidden-names";
const std::vector<std::string> kOldFiles = {"a.txt", "b.txt", "c.txt"};

class RestoreWaitingE2E : public RestoreE2E {
 protected:
  void TearDown() override {
    if (immutable_) testsupport::runProgram({"chattr", "-i", ledger()});
    RestoreE2E::TearDown();
  }

  std::string ledger() const { return data_ + "/" + kLedgerFile; }

  // The RESTORE_WARNING events the server received, with the task each was sent for.
  std::vector<std::pair<int64_t, Json::Value>> serverWarnings() const {
    std::vector<std::pair<int64_t, Json::Value>> out;
    for (const PObject& entry : server_->eventLoop().reportedLogs()) {
      if (entry["log_type"].asInteger() != velmhbx::RESTORE_WARNING) continue;
      Json::Value event;
      Json::Reader().parse(entry["other_params"].asString(), event);
      out.emplace_back(entry["running_task_id"].asInteger(), event);
    }
    return out;
  }
  bool heard(const std::string& key, const std::string& value) {
    return warden_test::waitUntil(
        [&] {
          const auto warnings = serverWarnings();
          return std::any_of(warnings.begin(), warnings.end(), [&](const auto& warning) {
            return warning.first == static_cast<int64_t>(kTaskId) && warning.second[key].asString() == value;
          });
        },
        kWait, kStep);
  }

  // The folder `folder` (3 files) replaced by a file through `destination`, the service killed
  // at the first deletion in the old folder: it stands whole under its kept name, which is
  // returned ("" with a failure or a skip, `why` set for a skip).
  std::string killWhileSetAside(const std::string& folder, const std::string& destination, std::string* why) {
    const std::string docs = folder + "/docs";
    EXPECT_EQ(0, testsupport::runProgram({"mkdir", "-p", docs}));
    for (const std::string& name : kOldFiles) EXPECT_TRUE(testsupport::writeFile(docs + "/" + name, name));
    serve("docs", kNewBytes);
    startWith(script({restoreTask(kTaskId, destination, "overwrite")}, R"("compression": "raw")",
                     R"("restore/get_file": {"hold": true, "times": 1})"));
    if (!server_->waitForHeld(1, kWait)) {
      ADD_FAILURE() << "the download never came";
      return "";
    }
    *why = killer_.attach(servicePid(), "unlinkat", kOldFiles, dir_.file("strace.log"));
    if (!why->empty()) return "";
    server_->releaseAll();
    waitForCrash();
    EXPECT_EQ(std::vector<std::string>{}, testsupport::namesBelow(folder, kHiddenPrefix)) << "nothing hidden";
    for (const std::string& path : testsupport::namesBelow(folder, "docs (kept by restore")) {
      if (testsupport::readFile(path + "/" + kOldFiles[0]) == kOldFiles[0]) return path.substr(path.rfind('/') + 1);
    }
    ADD_FAILURE() << "killed once the old folder was under its kept name";
    return "";
  }

  // The first line of the service's log that holds `text` ("" for none).
  std::string lineNaming(const std::string& text) const {
    const std::string log = dataLog();
    const size_t at = log.find(text);
    if (at == std::string::npos) return "";
    const size_t start = log.rfind('\n', at);
    const size_t begin = start == std::string::npos ? 0 : start + 1;
    return log.substr(begin, log.find('\n', at) - begin);
  }

  // How many times the service's log holds `text`.
  size_t timesLogged(const std::string& text) const {
    const std::string log = dataLog();
    size_t count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }
  // Restarts the service killed before, and waits until its start's sweep ended: a sweep that
  // keeps records writes the ledger anew, as a new file.
  void restartAndSweep() {
    const ino_t before = ledgerFile();
    restartAfterCrash();
    EXPECT_TRUE(warden_test::waitUntil([&] { return ledgerFile() != before; }, kWait, kStep))
        << "the start's sweep never ended";
  }
  ino_t ledgerFile() const {
    struct stat st;
    return ::stat(ledger().c_str(), &st) == 0 ? st.st_ino : 0;
  }

  void expectOldFilesIn(const std::string& folder) {
    for (const std::string& name : kOldFiles) EXPECT_EQ(name, testsupport::readFile(folder + "/" + name)) << folder;
  }

  bool immutable_ = false;
  KillAtCall killer_;
};

// "Projects" renamed "Projects.old" after the kill; the rerun makes "Projects\docs" anew. The old
// folder stays whole, visible, where its user moved it; nothing is looked for elsewhere.
TEST_F(RestoreWaitingE2E, AMovedParentLeavesTheFolderVisibleWhereItIs) {
  std::string why;
  const std::string kept = killWhileSetAside(drive_.file("Projects"), "C:\\Projects", &why);
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_EQ(kKeptName, kept);
  ASSERT_EQ(0, rename(drive_.file("Projects").c_str(), drive_.file("Projects.old").c_str()));
  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_EQ(kNewBytes, testsupport::readFile(drive_.file("Projects/docs")));
  expectOldFilesIn(drive_.file("Projects.old/") + kKeptName);
  EXPECT_EQ(std::vector<std::string>{}, testsupport::namesBelow(drive_.path(), kHiddenPrefix));
  finish();
}

// "Projects" moved after the kill into another volume mounted inside the drive ("vault"), and the
// service started again and again: nothing is looked for there or anywhere, nothing is let go, and
// the folder stays whole under its visible kept name wherever its user put it.
TEST_F(RestoreWaitingE2E, AFolderMovedIntoAMountInsideTheDriveStaysVisibleOverManyStarts) {
  std::string why;
  const std::string kept = killWhileSetAside(drive_.file("Projects"), "C:\\Projects", &why);
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_EQ(kKeptName, kept);
  ASSERT_EQ(0, ::mkdir(drive_.file("vault").c_str(), 0755));
  auto vault = testsupport::ScratchMount::Tmpfs(drive_.file("vault"), 16ull << 20, &why);
  if (!vault) GTEST_SKIP() << why;
  ASSERT_EQ(0, testsupport::runProgram({"mv", drive_.file("Projects"), drive_.file("vault/Projects")}));
  for (int start = 0; start < 3; ++start) {
    restartAfterCrash();
    ASSERT_TRUE(waitForRequests("check_complete", 1));
    expectOldFilesIn(drive_.file("vault/Projects/") + kKeptName);
    EXPECT_EQ(std::vector<std::string>{}, testsupport::namesBelow(drive_.path(), kHiddenPrefix));
    crashService();
    waitForCrash();
  }
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_EQ(kNewBytes, testsupport::readFile(drive_.file("Projects/docs")));
  restartAfterCrash();
  finish();
}

// The drive came back under another letter (its old folder gone): the record waits, said once
// however many starts pass; once the drive is back at its folder, the record is settled and the
// folder, whole under its kept name, is said where it is.
TEST_F(RestoreWaitingE2E, ADriveUnderAnotherLetterIsSaidOnceToWait) {
  std::string why;
  const std::string old_place = outside_.file("e");
  const std::string new_place = outside_.file("f");
  ASSERT_EQ(0, ::mkdir(outside_.file("volume").c_str(), 0755));
  auto drive = testsupport::ScratchMount::Bind(outside_.file("volume"), old_place, &why);
  if (!drive) GTEST_SKIP() << why;
  const std::string machine = dir_.file("machine.json");
  const auto describe = [&](const std::string& letter, const std::string& folder) {
    return testsupport::writeFile(machine, R"({"disks": [], "drives": {"C": ")" + drive_.path() + R"(", ")" +
                                               letter + R"(": ")" + folder + R"("}})");
  };
  ASSERT_TRUE(describe("E", old_place));
  const std::string kept = killWhileSetAside(old_place + "/r", "E:\\r", &why);
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_EQ(kKeptName, kept);
  ASSERT_TRUE(drive->unmount());
  ASSERT_EQ(0, rmdir(old_place.c_str()));
  auto moved = testsupport::ScratchMount::Bind(outside_.file("volume"), new_place, &why);
  ASSERT_TRUE(moved) << why;
  ASSERT_TRUE(describe("F", new_place));

  for (int start = 0; start < 3; ++start) {
    restartAndSweep();
    crashService();
    waitForCrash();
  }
  EXPECT_EQ(1u, timesLogged(kWaits)) << "said once, not at every start";
  EXPECT_NE(std::string::npos, lineNaming(kWaits).find("WARNING")) << "said at a level the default log keeps";
  expectOldFilesIn(new_place + "/r/" + kept);

  moved.reset();
  ASSERT_TRUE(drive->mountAgain());
  ASSERT_TRUE(describe("E", old_place));
  restartAfterCrash();
  EXPECT_TRUE(heard("path", "E:\\r\\docs (kept by restore)")) << "the server never heard where the folder is";
  expectOldFilesIn(old_place + "/r/" + kept);
  EXPECT_TRUE(warden_test::waitUntil([&] { return !platform::PathExists(ledger()); }, kWait, kStep)) << "settled";
  EXPECT_EQ(std::vector<std::string>{}, testsupport::namesBelow(old_place, kHiddenPrefix));
  finish();
}

// The ledger unreadable (immutable) at the next start: the run ends in error, the server hears
// of it, and the line says it could not be read, not a write fault.
TEST_F(RestoreWaitingE2E, AnUnreadableLedgerFailsTheRunAndIsSaidUnread) {
  std::string why;
  const std::string kept = killWhileSetAside(drive_.file("r"), "C:\\r", &why);
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_FALSE(kept.empty());
  if (testsupport::runProgram({"chattr", "+i", ledger()}) != 0) GTEST_SKIP() << "chattr +i is not permitted here";
  immutable_ = true;
  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("error", completion(kTaskId)) << "a run while the ledger cannot be read is no complete run";
  EXPECT_TRUE(heard("ledger", ledger())) << "the server never heard that the ledger could not be read";
  const std::string log = dataLog();
  EXPECT_NE(std::string::npos, log.find("The restore's ledger '" + ledger() + "' could not be read"));
  EXPECT_EQ(std::string::npos, log.find("failed, 29")) << "a read failure said as a write fault";
  expectOldFilesIn(drive_.file("r/") + kept);
  finish();
}

// A record on the drive E: while E: is away over several starts: unmounted (its empty folder is
// another file system) or not there at all. Nothing is let go however long it waits: each start
// finds it waiting, said once; with E: back, the folder gets its name back.
enum class Away { kUnmounted, kNotThere };
constexpr uint64_t kDriveSize = 16ull << 20;
constexpr int kStartsAway = 3;

class RestoreAwayE2E : public RestoreWaitingE2E, public ::testing::WithParamInterface<Away> {};

TEST_P(RestoreAwayE2E, TheDriveAwayWaitsSaidOnceAndItsFolderComesBack) {
  std::string why;
  const std::string place = outside_.file("e");
  ASSERT_EQ(0, ::mkdir(place.c_str(), 0755));
  auto drive = testsupport::ScratchMount::Tmpfs(place, kDriveSize, &why);
  if (!drive) GTEST_SKIP() << why;
  ASSERT_TRUE(testsupport::writeFile(dir_.file("machine.json"), R"({"disks": [], "drives": {"C": ")" + drive_.path() +
                                                                   R"(", "E": ")" + place + R"("}})"));
  ASSERT_EQ(0, testsupport::runProgram({"mkdir", "-p", data_, place + "/r/docs", drive_.file("b")}));
  for (const std::string& name : kOldFiles) ASSERT_TRUE(testsupport::writeFile(place + "/r/docs/" + name, name));
  std::string kept;
  {
    platform::PlacementLedger ledger_file(ledger());
    ledger_file.setTask(kTaskId);
    platform::UniqueFd folder(::open((place + "/r").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat docs;
    ASSERT_EQ(0, ::stat((place + "/r/docs").c_str(), &docs));
    ASSERT_EQ(0, ledger_file.reserveStandIn(folder.get(), {place, "r"}, "docs", docs.st_ino, 0, &kept,
                                            platform::LedgerRecordKind::kSetAside));
    ASSERT_EQ(0, ::rename((place + "/r/docs").c_str(), (place + "/r/" + kept).c_str()));
  }
  ASSERT_TRUE(drive->unmount());
  if (GetParam() == Away::kNotThere) {
    ASSERT_EQ(0, ::rmdir(place.c_str()));
  }

  serve("new.txt", "new");
  startWith(script({restoreTask(kTaskId, "C:\\b", "overwrite")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_TRUE(heard("path", "E:\\r\\" + kept)) << "the server never heard that '" << kept << "' waits";
  for (int start = 1; start < kStartsAway; ++start) {
    crashService();
    waitForCrash();
    restartAndSweep();
  }
  EXPECT_EQ(1u, timesLogged(kWaits)) << "said once, not at every start";
  EXPECT_FALSE(testsupport::readFile(ledger()).empty()) << "the record waits";
  crashService();
  waitForCrash();

  if (GetParam() == Away::kNotThere) {
    ASSERT_EQ(0, ::mkdir(place.c_str(), 0755));
  }
  ASSERT_TRUE(drive->mountAgain());
  restartAfterCrash();
  EXPECT_TRUE(heard("path", "E:\\r\\docs")) << "the server never heard where the folder is";
  ASSERT_TRUE(warden_test::waitUntil([&] { return isFolder(place + "/r/docs"); }, kWait, kStep));
  expectOldFilesIn(place + "/r/docs");
  EXPECT_EQ(std::vector<std::string>{}, testsupport::namesBelow(place, kHiddenPrefix));
  finish();
}

INSTANTIATE_TEST_SUITE_P(Table, RestoreAwayE2E, ::testing::Values(Away::kUnmounted, Away::kNotThere),
                         [](const ::testing::TestParamInfo<Away>& param_info) {
                           return param_info.param == Away::kUnmounted ? "DriveUnmounted" : "DriveNotThere";
                         });

// The folder of a record that cannot be opened for another cause than its absence (a link in
// its place, a name too long to open): no proof of anything, so the run fails as a read fault,
// and the record waits; the user's folder stays whole where it is.
enum class Unopened { kLink, kNameTooLong };

class RestoreUnopenedFolderE2E : public RestoreWaitingE2E, public ::testing::WithParamInterface<Unopened> {};

TEST_P(RestoreUnopenedFolderE2E, FailsTheRunAndTheRecordWaits) {
  ASSERT_EQ(0, testsupport::runProgram({"mkdir", "-p", data_, drive_.file("r/docs"), drive_.file("b")}));
  for (const std::string& name : kOldFiles) ASSERT_TRUE(testsupport::writeFile(drive_.file("r/docs/" + name), name));
  const std::string relative = GetParam() == Unopened::kLink ? "r" : std::string(NAME_MAX + 1, 'n');
  std::string kept;
  {
    platform::PlacementLedger ledger_file(ledger());
    ledger_file.setTask(kTaskId);
    platform::UniqueFd folder(::open(drive_.file("r").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat docs;
    ASSERT_EQ(0, ::stat(drive_.file("r/docs").c_str(), &docs));
    ASSERT_EQ(0, ledger_file.reserveStandIn(folder.get(), {drive_.path(), relative}, "docs", docs.st_ino, 0, &kept,
                                            platform::LedgerRecordKind::kSetAside));
    ASSERT_EQ(0, ::rename(drive_.file("r/docs").c_str(), drive_.file("r/" + kept).c_str()));
  }
  if (GetParam() == Unopened::kLink) {
    // The user's folder moved, and a link put in its place, which a folder of the ledger never follows.
    ASSERT_EQ(0, ::rename(drive_.file("r").c_str(), drive_.file("r.real").c_str()));
    ASSERT_EQ(0, ::symlink("r.real", drive_.file("r").c_str()));
  }
  serve("new.txt", "new");
  startWith(script({restoreTask(kTaskId, "C:\\b", "overwrite")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("error", completion(kTaskId)) << "a folder that cannot be read is no proof of anything";
  EXPECT_FALSE(testsupport::readFile(ledger()).empty()) << "the record waits";
  if (GetParam() == Unopened::kLink) expectOldFilesIn(drive_.file("r.real/" + kept));
  finish();
}

INSTANTIATE_TEST_SUITE_P(Table, RestoreUnopenedFolderE2E, ::testing::Values(Unopened::kLink, Unopened::kNameTooLong),
                         [](const ::testing::TestParamInfo<Unopened>& param_info) {
                           return param_info.param == Unopened::kLink ? "ALinkInItsPlace" : "ANameTooLong";
                         });

}  // namespace waiting_e2e
}  // namespace restore_e2e
