// The real warden program killed while a folder it replaces stands under a hidden name, then the
// world changes as a user's does: the folder above it renamed, the drive back under another
// letter, the ledger of hidden names unreadable. A record of the user's folder goes only once the
// folder is given back (where it is found, beside the name it had); what waits is said with its
// hidden name, and the server hears it; a ledger that cannot be read fails every run, and is said
// to be unread.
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
#include "platform/files/hidden/hidden_looks.h"
#include "platform/files/hidden/hidden_names.h"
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
  // at the first deletion in the old folder: it stands whole under a hidden name, whose name is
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
    for (const std::string& path : testsupport::namesBelow(folder, kHiddenPrefix)) {
      if (testsupport::readFile(path + "/" + kOldFiles[0]) == kOldFiles[0]) return path.substr(path.rfind('/') + 1);
    }
    ADD_FAILURE() << "killed once the old folder was under a hidden name";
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

  void expectOldFilesIn(const std::string& folder) {
    for (const std::string& name : kOldFiles) EXPECT_EQ(name, testsupport::readFile(folder + "/" + name)) << folder;
  }

  bool immutable_ = false;
  KillAtCall killer_;
};

// "Projects" renamed "Projects.old" after the kill; the rerun makes "Projects\docs" anew. The old
// folder is found in "Projects.old" and given back there (beside the new file, which took its
// name before the kill), told; nothing stays hidden.
TEST_F(RestoreWaitingE2E, AMovedParentGetsItsFolderBackWhereItIs) {
  std::string why;
  const std::string hidden = killWhileSetAside(drive_.file("Projects"), "C:\\Projects", &why);
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_FALSE(hidden.empty());
  ASSERT_EQ(0, rename(drive_.file("Projects").c_str(), drive_.file("Projects.old").c_str()));
  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_EQ(kNewBytes, testsupport::readFile(drive_.file("Projects/docs")));
  // The new file took the name "docs" before the kill, and moved with its folder.
  EXPECT_EQ(kNewBytes, testsupport::readFile(drive_.file("Projects.old/docs")));
  expectOldFilesIn(drive_.file("Projects.old/docs (kept by restore)"));
  EXPECT_EQ(std::vector<std::string>{}, testsupport::namesBelow(drive_.path(), kHiddenPrefix));
  EXPECT_TRUE(heard("path", "C:\\Projects.old\\docs (kept by restore)")) << "the server never heard where the folder is";
  finish();
}

// The drive came back under another letter (its old folder gone): the record waits, and the
// start and the run say it with its hidden name; once the drive is back at its folder, the
// folder is given back.
TEST_F(RestoreWaitingE2E, ADriveUnderAnotherLetterIsSaidToWait) {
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
  const std::string hidden = killWhileSetAside(old_place + "/r", "E:\\r", &why);
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_FALSE(hidden.empty());
  ASSERT_TRUE(drive->unmount());
  ASSERT_EQ(0, rmdir(old_place.c_str()));
  auto moved = testsupport::ScratchMount::Bind(outside_.file("volume"), new_place, &why);
  ASSERT_TRUE(moved) << why;
  ASSERT_TRUE(describe("F", new_place));

  restartAfterCrash();
  EXPECT_TRUE(heard("name", hidden)) << "the server never heard that '" << hidden << "' waits";
  ASSERT_TRUE(warden_test::waitUntil([&] { return !lineNaming("a search for '" + hidden + "'").empty(); }, kWait, kStep))
      << "no line names the hidden name";
  EXPECT_NE(std::string::npos, lineNaming("a search for '" + hidden + "'").find("WARNING"))
      << "said at a level the default log keeps";
  expectOldFilesIn(new_place + "/r/" + hidden);
  crashService();
  waitForCrash();

  moved.reset();
  ASSERT_TRUE(drive->mountAgain());
  ASSERT_TRUE(describe("E", old_place));
  restartAfterCrash();
  EXPECT_TRUE(heard("path", "E:\\r\\docs (kept by restore)")) << "the server never heard where the folder is";
  expectOldFilesIn(old_place + "/r/docs (kept by restore)");
  EXPECT_EQ(std::vector<std::string>{}, testsupport::namesBelow(old_place, kHiddenPrefix));
  finish();
}

// The ledger unreadable (immutable) at the next start: the run ends in error, the server hears
// of it, and the line says it could not be read, not a write fault.
TEST_F(RestoreWaitingE2E, AnUnreadableLedgerFailsTheRunAndIsSaidUnread) {
  std::string why;
  const std::string hidden = killWhileSetAside(drive_.file("r"), "C:\\r", &why);
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_FALSE(hidden.empty());
  if (testsupport::runProgram({"chattr", "+i", ledger()}) != 0) GTEST_SKIP() << "chattr +i is not permitted here";
  immutable_ = true;
  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("error", completion(kTaskId)) << "a run while the ledger cannot be read is no complete run";
  EXPECT_TRUE(heard("ledger", ledger())) << "the server never heard that the ledger could not be read";
  const std::string log = dataLog();
  EXPECT_NE(std::string::npos, log.find("The ledger of hidden names '" + ledger() + "' could not be read"));
  EXPECT_EQ(std::string::npos, log.find("failed, 29")) << "a read failure said as a write fault";
  finish();
}

// The record of a folder set aside whose hidden name was never made (the service killed between
// the record and the rename): it is let go only once its looks missed on 30 separate days over 30
// days of counted time, each its drive walked whole; then the start says a last WARNING naming the
// drive path and the hidden name and a warning the server hears, and the record is struck once
// heard, the run ending complete. A day short, or a record written 400 days behind (a dead clock
// battery) and looked at once with the right clock, it is said to wait, and kept.
struct LetGoCase {
  const char* name;
  int missed_days;      // days of misses before the start, one a day up to yesterday
  uint64_t written_ns;  // how long before the start its record was written
  bool let_go;
};

void PrintTo(const LetGoCase& c, std::ostream* out) { *out << c.name; }

class RestoreLetGoE2E : public RestoreWaitingE2E, public ::testing::WithParamInterface<LetGoCase> {};

class RestoreLetGoCases : public RestoreWaitingE2E {};

// The server holds the log report that carries the last word, and the service is stopped hard
// before it is heard: the record stays, and the next start says the last word again.
TEST_F(RestoreLetGoCases, TheLastWordIsSaidAgainUntilTheServerHearsIt) {
  ASSERT_EQ(0, testsupport::runProgram({"mkdir", "-p", data_}));
  const uint64_t now = platform::RecordTimeNow();
  std::string hidden;
  {
    platform::HiddenNameLedger ledger_file(ledger());
    ledger_file.setTask(kTaskId);
    platform::UniqueFd folder(::open(drive_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(0, ledger_file.reserveStandIn(folder.get(), {drive_.path(), ""}, "docs", 0, 0, &hidden,
                                            platform::HiddenKind::kSetAside));
    platform::HiddenRecord key;
    key.folder = {drive_.path(), ""};
    key.name = hidden;
    platform::HiddenLooks looks(ledger() + platform::kLooksSuffix);
    for (uint64_t day = platform::kLetGoAfterDays; day > 0; --day) {
      looks.note(platform::HiddenRecordKey(key), now - day * platform::kNsPerDay, true);
    }
    ASSERT_EQ(0, looks.save());
  }
  const std::string let_go = "has not been found on its drive at looks on 30 separate days";
  const auto said = [&] {
    const std::string log = dataLog();
    size_t count = 0;
    for (size_t at = log.find(let_go); at != std::string::npos; at = log.find(let_go, at + 1)) ++count;
    return count;
  };
  startWith(script({}, R"("compression": "raw")", R"("log_report": {"hold": true})"));
  ASSERT_TRUE(server_->waitForHeld(1, kWait)) << "the log report never came";
  EXPECT_EQ(1u, said());
  crashService();
  waitForCrash();
  EXPECT_FALSE(testsupport::readFile(ledger()).empty()) << "kept until heard";
  restartAfterCrash();
  EXPECT_TRUE(warden_test::waitUntil([&] { return said() == 2; }, kWait, kStep)) << "said again";
  EXPECT_FALSE(testsupport::readFile(ledger()).empty());
  server_->releaseAll();
  finish();
}

TEST_P(RestoreLetGoE2E, OnlyOnMissesOverTimeWithALastWarningHeard) {
  const LetGoCase& c = GetParam();
  ASSERT_EQ(0, testsupport::runProgram({"mkdir", "-p", data_}));
  ASSERT_EQ(0, ::mkdir(drive_.file("b").c_str(), 0755));
  const uint64_t now = platform::RecordTimeNow();
  std::string hidden;
  {
    const uint64_t written = now - c.written_ns;
    platform::HiddenNameLedger ledger_file(ledger(), [written] { return written; });
    ledger_file.setTask(kTaskId);
    platform::UniqueFd folder(::open(drive_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(0, ledger_file.reserveStandIn(folder.get(), {drive_.path(), ""}, "docs", 0, 0, &hidden,
                                            platform::HiddenKind::kSetAside));
  }
  {
    platform::HiddenRecord key;
    key.folder = {drive_.path(), ""};
    key.name = hidden;
    platform::HiddenLooks looks(ledger() + platform::kLooksSuffix);
    for (int day = c.missed_days; day > 0; --day) {
      looks.note(platform::HiddenRecordKey(key), now - day * platform::kNsPerDay, true);
    }
    ASSERT_EQ(0, looks.save());
  }
  serve("new.txt", "new");
  startWith(script({restoreTask(kTaskId, "C:\\b", "overwrite")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_EQ("new", testsupport::readFile(drive_.file("b/new.txt")));
  EXPECT_TRUE(heard("name", hidden)) << "the server never heard of '" << hidden << "'";
  const std::string let_go = "has not been found on its drive at looks on 30 separate days";
  const std::string log = dataLog();
  if (c.let_go) {
    const std::string line = lineNaming(let_go);
    EXPECT_NE(std::string::npos, line.find("WARNING")) << line;
    EXPECT_NE(std::string::npos, line.find("'C:\\docs'")) << line;
    EXPECT_NE(std::string::npos, line.find("'C:\\" + hidden + "'")) << line;
    EXPECT_NE(std::string::npos, line.find("a search for '" + hidden + "'")) << line;
    EXPECT_EQ(log.find(let_go), log.rfind(let_go)) << "said once, as it went";
    EXPECT_TRUE(heard("message", "set aside by a restore and not found on its drive at looks on 30 separate days: no "
                                 "longer looked for; a search of the drive for its name finds it"));
    EXPECT_TRUE(warden_test::waitUntil(
        [&] { return !platform::PathExists(ledger()) || testsupport::readFile(ledger()).empty(); }, kWait, kStep))
        << "struck once heard";
  } else {
    EXPECT_EQ(std::string::npos, log.find(let_go));
    EXPECT_NE(std::string::npos, lineNaming("a search for '" + hidden + "'").find("waits to be given back"));
    EXPECT_FALSE(testsupport::readFile(ledger()).empty()) << "the record waits";
  }
  finish();
}

INSTANTIATE_TEST_SUITE_P(
    Table, RestoreLetGoE2E,
    ::testing::Values(LetGoCase{"MissedOn30Days", 30, 0, true}, LetGoCase{"ADayShort", 29, 0, false},
                      LetGoCase{"WrittenLongAgo", 0, 400 * platform::kNsPerDay, false}),
    [](const ::testing::TestParamInfo<LetGoCase>& param_info) { return param_info.param.name; });

// A record on the drive E: whose wait would be over by any clock, or nearly over by its looks,
// while E: is away for one start: unmounted (its empty folder is another file system), not there
// at all, or after a month off. That start counts nothing and lets nothing go: the record waits
// and is said; at the next start, with E: back, the folder comes back.
enum class Away { kUnmounted, kNotThere };
constexpr uint64_t kDriveSize = 16ull << 20;

struct AwayCase {
  const char* name;
  int missed_days;        // days of misses before the start, one a day
  uint64_t last_miss_ns;  // how long before the start the last of them was
  uint64_t written_ns;    // how long before the start its record was written
  Away away;
};

void PrintTo(const AwayCase& c, std::ostream* out) { *out << c.name; }

class RestoreLetGoAwayE2E : public RestoreWaitingE2E, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(RestoreLetGoAwayE2E, TheDriveAwayCountsNothingAndItsFolderComesBack) {
  const AwayCase& c = GetParam();
  std::string why;
  const std::string place = outside_.file("e");
  ASSERT_EQ(0, ::mkdir(place.c_str(), 0755));
  auto drive = testsupport::ScratchMount::Tmpfs(place, kDriveSize, &why);
  if (!drive) GTEST_SKIP() << why;
  ASSERT_TRUE(testsupport::writeFile(dir_.file("machine.json"), R"({"disks": [], "drives": {"C": ")" + drive_.path() +
                                                                   R"(", "E": ")" + place + R"("}})"));
  ASSERT_EQ(0, testsupport::runProgram({"mkdir", "-p", data_, place + "/r/docs", drive_.file("b")}));
  for (const std::string& name : kOldFiles) ASSERT_TRUE(testsupport::writeFile(place + "/r/docs/" + name, name));
  const uint64_t now = platform::RecordTimeNow();
  std::string hidden;
  platform::HiddenRecord key;
  {
    const uint64_t written = now - c.written_ns;
    platform::HiddenNameLedger ledger_file(ledger(), [written] { return written; });
    ledger_file.setTask(kTaskId);
    platform::UniqueFd folder(::open((place + "/r").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat docs;
    ASSERT_EQ(0, ::stat((place + "/r/docs").c_str(), &docs));
    ASSERT_EQ(0, ledger_file.reserveStandIn(folder.get(), {place, "r"}, "docs", docs.st_ino, 0, &hidden,
                                            platform::HiddenKind::kSetAside));
    ASSERT_EQ(0, ::rename((place + "/r/docs").c_str(), (place + "/r/" + hidden).c_str()));
    key.folder = {place, "r"};
    key.name = hidden;
    platform::HiddenLooks looks(ledger() + platform::kLooksSuffix);
    for (int day = c.missed_days; day > 0; --day) {
      looks.note(platform::HiddenRecordKey(key), now - c.last_miss_ns - (day - 1) * platform::kNsPerDay, true);
    }
    ASSERT_EQ(0, looks.save());
  }
  const auto missed_days = [&] {
    platform::HiddenLooks looks(ledger() + platform::kLooksSuffix);
    looks.load();
    return looks.of(platform::HiddenRecordKey(key)).missed_days;
  };
  const uint64_t missed_before = missed_days();
  ASSERT_TRUE(drive->unmount());
  if (c.away == Away::kNotThere) {
    ASSERT_EQ(0, ::rmdir(place.c_str()));
  }

  serve("new.txt", "new");
  startWith(script({restoreTask(kTaskId, "C:\\b", "overwrite")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_TRUE(heard("name", hidden)) << "the server never heard that '" << hidden << "' waits";
  EXPECT_NE(std::string::npos, lineNaming("a search for '" + hidden + "'").find("waits to be given back"));
  EXPECT_EQ(std::string::npos, dataLog().find("no longer looks for it")) << "let go while its drive was away";
  EXPECT_FALSE(testsupport::readFile(ledger()).empty()) << "the record waits";
  EXPECT_EQ(missed_before, missed_days()) << "a start without the drive counts nothing";
  crashService();
  waitForCrash();

  if (c.away == Away::kNotThere) {
    ASSERT_EQ(0, ::mkdir(place.c_str(), 0755));
  }
  ASSERT_TRUE(drive->mountAgain());
  restartAfterCrash();
  EXPECT_TRUE(heard("path", "E:\\r\\docs")) << "the server never heard where the folder is";
  ASSERT_TRUE(warden_test::waitUntil([&] { return isFolder(place + "/r/docs"); }, kWait, kStep));
  expectOldFilesIn(place + "/r/docs");
  EXPECT_EQ(std::vector<std::string>{}, testsupport::namesBelow(place, kHiddenPrefix));
  EXPECT_EQ(std::string::npos, dataLog().find("no longer looks for it"));
  finish();
}

INSTANTIATE_TEST_SUITE_P(
    Table, RestoreLetGoAwayE2E,
    ::testing::Values(AwayCase{"MissedOn30DaysDriveUnmounted", 30, platform::kNsPerDay, 0, Away::kUnmounted},
                      AwayCase{"Written31DaysAgoDriveNotThere", 0, 0, 31 * platform::kNsPerDay, Away::kNotThere},
                      AwayCase{"AMonthOffThenTheDriveAfterTheFirstStart", 29, 31 * platform::kNsPerDay,
                               60 * platform::kNsPerDay, Away::kUnmounted}),
    [](const ::testing::TestParamInfo<AwayCase>& param_info) { return param_info.param.name; });

// The folder of a record that cannot be opened for another cause than its absence (a link in
// its place, a name too long to open): no proof it is gone, so the run fails as a read fault,
// the record waits and is said, and nothing is let go though its looks missed on 30 days.
enum class Unopened { kLink, kNameTooLong };

class RestoreUnopenedFolderE2E : public RestoreWaitingE2E, public ::testing::WithParamInterface<Unopened> {};

TEST_P(RestoreUnopenedFolderE2E, FailsTheRunAndLetsNothingGo) {
  ASSERT_EQ(0, testsupport::runProgram({"mkdir", "-p", data_, drive_.file("r/docs"), drive_.file("b")}));
  for (const std::string& name : kOldFiles) ASSERT_TRUE(testsupport::writeFile(drive_.file("r/docs/" + name), name));
  const std::string relative = GetParam() == Unopened::kLink ? "r" : std::string(NAME_MAX + 1, 'n');
  const uint64_t now = platform::RecordTimeNow();
  std::string hidden;
  {
    platform::HiddenNameLedger ledger_file(ledger());
    ledger_file.setTask(kTaskId);
    platform::UniqueFd folder(::open(drive_.file("r").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat docs;
    ASSERT_EQ(0, ::stat(drive_.file("r/docs").c_str(), &docs));
    ASSERT_EQ(0, ledger_file.reserveStandIn(folder.get(), {drive_.path(), relative}, "docs", docs.st_ino, 0, &hidden,
                                            platform::HiddenKind::kSetAside));
    ASSERT_EQ(0, ::rename(drive_.file("r/docs").c_str(), drive_.file("r/" + hidden).c_str()));
    platform::HiddenRecord key;
    key.folder = {drive_.path(), relative};
    key.name = hidden;
    platform::HiddenLooks looks(ledger() + platform::kLooksSuffix);
    for (uint64_t day = platform::kLetGoAfterDays; day > 0; --day) {
      looks.note(platform::HiddenRecordKey(key), now - day * platform::kNsPerDay, true);
    }
    ASSERT_EQ(0, looks.save());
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
  EXPECT_TRUE(heard("name", hidden)) << "the server never heard that '" << hidden << "' waits";
  EXPECT_NE(std::string::npos, lineNaming("a search for '" + hidden + "'").find("waits to be given back"));
  EXPECT_EQ(std::string::npos, dataLog().find("no longer looks for it")) << "let go over an error";
  EXPECT_FALSE(testsupport::readFile(ledger()).empty()) << "the record waits";
  if (GetParam() == Unopened::kLink) expectOldFilesIn(drive_.file("r.real/" + hidden));
  finish();
}

INSTANTIATE_TEST_SUITE_P(Table, RestoreUnopenedFolderE2E, ::testing::Values(Unopened::kLink, Unopened::kNameTooLong),
                         [](const ::testing::TestParamInfo<Unopened>& param_info) {
                           return param_info.param == Unopened::kLink ? "ALinkInItsPlace" : "ANameTooLong";
                         });

}  // namespace waiting_e2e
}  // namespace restore_e2e
