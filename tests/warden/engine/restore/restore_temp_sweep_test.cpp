/*
 * Tests the two sweeps of what a restore leaves behind. sweepRestoreTempFiles empties the writer's
 * temp folder under a data directory, sparing at most the file a resume point names.
 * sweepRestoreLedger settles folders recorded in the hidden-names ledger. RestoreTempSweepTest
 * seeds the temp folder with two files and a subfolder. RestoreSweepSays records one set-aside
 * folder through PlacementLedger, changes the world per case and sweeps three times. It then
 * checks the single WARNING line and the RESTORE_WARNING each outcome leaves, and whether the
 * record survives.
 */
#include "warden/engine/restore/restore_temp_sweep.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/move_file.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/agent_fixture.h"
#include "warden/db/log_db.h"
#include "warden/engine/restore/restore_file_writer.h"
#include "warden/records/json_text.h"

namespace {

// SetUp makes the temp folder under data_ with two files, each holding its own name, and an empty
// subfolder named "stray", so a sweep must remove both files and folders.
class RestoreTempSweepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, mkdir(folder().c_str(), 0700));
    for (const char* name : {"aaaaaaaa", "bbbbbbbb"}) ASSERT_TRUE(testsupport::writeFile(in(name), name));
    ASSERT_EQ(0, mkdir(in("stray").c_str(), 0700));
  }
  std::string folder() const { return data_.file(RestoreFileWriter::kTempFolderName); }
  std::string in(const std::string& name) const { return folder() + "/" + name; }

  testsupport::TempDir data_;
};

// The first sweep spares bbbbbbbb because temp_path names it exactly. The second, with a default
// resume point, removes it too but keeps the temp folder itself.
TEST_F(RestoreTempSweepTest, KeepsOnlyTheFileTheResumePointNames) {
  FileRestoreResumePoint resume;
  resume.path = "C:\\f";
  resume.temp_path = in("bbbbbbbb");
  EXPECT_EQ(0, sweepRestoreTempFiles(data_.path(), resume));
  EXPECT_FALSE(platform::PathExists(in("aaaaaaaa")));
  EXPECT_FALSE(platform::PathExists(in("stray")));
  EXPECT_EQ("bbbbbbbb", testsupport::readFile(in("bbbbbbbb")));

  EXPECT_EQ(0, sweepRestoreTempFiles(data_.path(), FileRestoreResumePoint()));
  EXPECT_FALSE(platform::PathExists(in("bbbbbbbb")));
  EXPECT_TRUE(platform::PathExists(folder()));
}

TEST_F(RestoreTempSweepTest, AResumePointElsewhereKeepsNothing) {
  FileRestoreResumePoint resume;
  resume.path = "C:\\f";
  // The match is on the full path and not the base name: this path lies outside the temp folder,
  // so the temp folder's own aaaaaaaa is still removed.
  resume.temp_path = data_.file("aaaaaaaa");  // the same name, in another folder
  EXPECT_EQ(0, sweepRestoreTempFiles(data_.path(), resume));
  EXPECT_FALSE(platform::PathExists(in("aaaaaaaa")));
  // A data directory without a temp folder still sweeps with result 0.
  EXPECT_EQ(0, sweepRestoreTempFiles(data_.file("missing"), FileRestoreResumePoint()));
}

// What a sweep settles or leaves is said, each once: a folder given back or left visible under its
// kept name (as the running task's that moved it), a record whose folder is away once when it
// begins to wait and not again while it waits, and a refused ledger once, which fails nothing.
enum class World { kNameFree, kNameTaken, kFolderAway, kLedgerAFifo, kLedgerDeleted };

// One row per World. path is empty where the ledger is lost, because that warning's path is not
// compared.
struct SayCase {
  const char* name;
  World world;
  const char* line;      // the WARNING said once
  const char* path;      // the path of its RESTORE_WARNING
  bool recorded_after;   // the record is kept
};

// Lets gtest print a row by its name alone.
void PrintTo(const SayCase& c, std::ostream* out) { *out << c.name; }

// drive_ plays drive C and data_ holds the ledger. SetUp adds the folder "stick", whose child
// "docs" is set aside in each case.
class RestoreSweepSays : public agent_test::AgentTest, public ::testing::WithParamInterface<SayCase> {
 protected:
  void SetUp() override {
    agent_test::AgentTest::SetUp();
    ASSERT_EQ(0, mkdir(drive_.file("stick").c_str(), 0755));
  }
  std::string ledger() const { return data_.file(RestoreFileWriter::kHiddenNamesFileName); }
  // Writes the drive folder for every letter but accepts only "C", so only paths on C resolve.
  DriveFolderLookup drives() const {
    const std::string folder = drive_.path();
    return [folder](const std::string& letter, std::string* out) {
      *out = folder;
      return letter == "C";
    };
  }
  // (running task, event) of each RESTORE_WARNING, oldest first.
  std::vector<std::pair<int, Json::Value>> warnings() const {
    // Walking from the end gives the warnings in the reverse of getLogs' order. running_task_id is
    // taken from each event's JSON.
    std::vector<LogData> logs;
    EXPECT_EQ(0, LogDB::instance().getLogs(0, &logs));
    std::vector<std::pair<int, Json::Value>> out;
    for (auto it = logs.rbegin(); it != logs.rend(); ++it) {
      if (it->type != velmhbx::RESTORE_WARNING) continue;
      Json::Value event;
      EXPECT_TRUE(json_text::parse(it->event, &event));
      out.emplace_back(event["running_task_id"].asInt(), event);
    }
    return out;
  }
  // An empty ledger file counts as holding no record, the same as a missing one.
  bool recorded() const { return platform::PathExists(ledger()) && !testsupport::readFile(ledger()).empty(); }

  // The task id set on the ledger; each warning from a readable ledger must carry it as
  // running_task_id.
  static constexpr uint64_t kMovedBy = 41;
  testsupport::TempDir data_;
  testsupport::TempDir drive_;
};

TEST_P(RestoreSweepSays, EachThingOnce) {
  const SayCase& c = GetParam();
  std::string name;
  {
    platform::PlacementLedger hidden(ledger());
    hidden.setTask(kMovedBy);
    platform::UniqueFd folder(open(drive_.file("stick").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(0, hidden.reserveStandIn(folder.get(), {drive_.path(), "stick"}, "docs", 1, 0, &name,
                                       platform::LedgerRecordKind::kSetAside));
  }
  ASSERT_EQ(0, mkdir(drive_.file("stick/" + name).c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(drive_.file("stick/" + name + "/a.txt"), "the user's"));
  // Occupying "docs" stops the sweep from giving the folder back. The warning then reports it left
  // visible under "docs (kept by restore)" and says the user may remove it.
  if (c.world == World::kNameTaken) {
    ASSERT_EQ(0, mkdir(drive_.file("stick/docs").c_str(), 0755));
  }
  if (c.world == World::kFolderAway) {
    // With "stick" renamed, the recorded folder cannot be found, so the record must stay
    // (recorded_after is true).
    ASSERT_EQ(0, rename(drive_.file("stick").c_str(), drive_.file("away").c_str()));
  }
  if (c.world == World::kLedgerAFifo || c.world == World::kLedgerDeleted) {
    ASSERT_EQ(0, unlink(ledger().c_str()));
  }
  if (c.world == World::kLedgerAFifo) {
    ASSERT_EQ(0, mkfifo(ledger().c_str(), 0600));
  }
  // Three sweeps show each outcome is said once in all, not once per sweep. Each sweep returns
  // HIDDEN_SWEEP_OK even when the ledger is lost.
  for (int sweep = 0; sweep < 3; ++sweep) {
    EXPECT_EQ(HIDDEN_SWEEP_OK, sweepRestoreLedger(data_.path(), drives(), 0)) << "sweep " << sweep;
  }
  EXPECT_EQ(1, countLogLines(c.line));
  const auto said = warnings();
  ASSERT_EQ(1u, said.size());
  // Without a readable ledger, only the message's general wording is checked, not the task, path
  // or original.
  const bool ledger_lost = c.world == World::kLedgerAFifo || c.world == World::kLedgerDeleted;
  if (!ledger_lost) {
    EXPECT_EQ(static_cast<int>(kMovedBy), said[0].first);
    EXPECT_EQ(c.path, said[0].second["path"].asString());
    EXPECT_EQ("C:\\stick\\docs", said[0].second["original"].asString());
    if (c.world == World::kNameTaken) {
      EXPECT_NE(std::string::npos, said[0].second["message"].asString().find("may remove it"));
    }
  } else {
    EXPECT_NE(std::string::npos, said[0].second["message"].asString().find("(kept by restore"));
    EXPECT_NE(std::string::npos, said[0].second["message"].asString().find(".harbrix-restore-' and 16 hex digits"));
  }
  // A folder given back or left visible clears the record, while one whose folder is away keeps
  // it.
  EXPECT_EQ(c.recorded_after, recorded());
  if (ledger_lost) {
    EXPECT_EQ("the user's", testsupport::readFile(drive_.file("stick/" + name + "/a.txt"))) << "visible where it was";
  }
}

// Each instantiated test is named from its row's name field.
INSTANTIATE_TEST_SUITE_P(
    Table, RestoreSweepSays,
    ::testing::Values(SayCase{"GivenBack", World::kNameFree, "is back at 'C:\\stick\\docs'", "C:\\stick\\docs", false},
                      SayCase{"LeftVisible", World::kNameTaken, "stands as 'C:\\stick\\docs (kept by restore)'",
                              "C:\\stick\\docs (kept by restore)", false},
                      SayCase{"FolderAway", World::kFolderAway, "waits: its folder, its drive or its file system",
                              "C:\\stick\\docs (kept by restore)", true},
                      SayCase{"LedgerAFifo", World::kLedgerAFifo, "it is set aside as", "", false},
                      SayCase{"LedgerDeleted", World::kLedgerDeleted,
                              "it is gone, cut short or replaced by something other", "", false}),
    [](const ::testing::TestParamInfo<SayCase>& param_info) { return param_info.param.name; });

}  // namespace
