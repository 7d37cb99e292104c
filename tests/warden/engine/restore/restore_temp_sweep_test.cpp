#include "warden/engine/restore/restore_temp_sweep.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "platform/files/hidden/hidden_looks.h"
#include "platform/files/hidden/hidden_names.h"
#include "platform/files/move_file.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/agent_fixture.h"
#include "warden/db/log_db.h"
#include "warden/db/log_report_queue.h"
#include "warden/engine/restore/restore_file_writer.h"
#include "warden/records/json_text.h"

namespace {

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
  resume.temp_path = data_.file("aaaaaaaa");  // the same name, in another folder
  EXPECT_EQ(0, sweepRestoreTempFiles(data_.path(), resume));
  EXPECT_FALSE(platform::PathExists(in("aaaaaaaa")));
  EXPECT_EQ(0, sweepRestoreTempFiles(data_.file("missing"), FileRestoreResumePoint()));
}

// A record whose looks missed long enough (30 separate days over 30 days, each its drive walked
// whole) is let go at a sweep with a last WARNING line, and for a user's entry a last
// RESTORE_WARNING naming the drive path, the original path and the hidden name, sent as the task's
// that hid it. A user's entry is struck only once the server has heard that report: until then it
// stays in the ledger (a stop says it again at the next start). Short of that, or on a record's
// own time, it is said as waiting, and kept.
constexpr uint64_t kDay = platform::kNsPerDay;
constexpr int kDays = static_cast<int>(platform::kLetGoAfterDays);

struct LetGoCase {
  const char* name;
  platform::HiddenKind kind;
  int missed_days;      // days of misses before the sweep, one a day up to yesterday
  uint64_t written_ns;  // how long before the sweep its record was written
  bool let_go;
};

void PrintTo(const LetGoCase& c, std::ostream* out) { *out << c.name; }

class RestoreLetGo : public agent_test::AgentTest, public ::testing::WithParamInterface<LetGoCase> {
 protected:
  void SetUp() override {
    agent_test::AgentTest::SetUp();
    drainReports();
  }
  std::string ledger() const { return data_.file(RestoreFileWriter::kHiddenNamesFileName); }
  DriveFolderLookup drives() const {
    const std::string folder = drive_.path();
    return [folder](const std::string& letter, std::string* out) {
      *out = folder;
      return letter == "C";
    };
  }
  // (running task, event) of each RESTORE_WARNING, oldest first.
  std::vector<std::pair<int, Json::Value>> warnings() const {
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
  // The server heard every report queued: a report taken, then a take that finds none.
  static void drainReports() {
    std::vector<LogData> taken;
    LogReportQueue::instance().takeAll(&taken);
    LogReportQueue::instance().takeAll(&taken);
  }
  bool recorded() const { return platform::PathExists(ledger()) && !testsupport::readFile(ledger()).empty(); }

  static constexpr uint64_t kHidBy = 41;
  static constexpr uint64_t kRunning = 0;  // the service's start
  testsupport::TempDir data_;
  testsupport::TempDir drive_;
};

TEST_P(RestoreLetGo, IsSaidALastTimeThenStruckOnceHeard) {
  const LetGoCase& c = GetParam();
  const uint64_t now = platform::RecordTimeNow();
  std::string name;
  {
    const uint64_t written = now - c.written_ns;
    platform::HiddenNameLedger hidden(ledger(), [written] { return written; });
    hidden.setTask(kHidBy);
    platform::UniqueFd root(open(drive_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(0, hidden.reserveStandIn(root.get(), {drive_.path(), ""}, "docs", 1, 0, &name, c.kind));
  }
  {
    platform::HiddenRecord key;
    key.folder = {drive_.path(), ""};
    key.name = name;
    platform::HiddenLooks looks(ledger() + platform::kLooksSuffix);
    for (int day = c.missed_days; day > 0; --day) looks.note(platform::HiddenRecordKey(key), now - day * kDay, true);
    ASSERT_EQ(0, looks.save());
  }
  EXPECT_EQ(HIDDEN_SWEEP_OK, sweepRestoreHiddenNames(data_.path(), drives(), kRunning));
  const bool users = platform::HoldsUsersEntry(c.kind);
  const auto said = warnings();
  ASSERT_EQ(users ? 1u : 0u, said.size());
  if (users) {
    EXPECT_EQ(static_cast<int>(kHidBy), said[0].first);
    EXPECT_EQ("C:\\docs", said[0].second["original"].asString());
    EXPECT_EQ("C:\\" + name, said[0].second["hidden"].asString());
    EXPECT_EQ(name, said[0].second["name"].asString());
  }
  const std::string last = "no longer looks for it";
  EXPECT_EQ(c.let_go ? 1 : 0, countLogLines(last));
  if (c.let_go && users) {
    EXPECT_EQ(1, countLogLines("'C:\\docs', which a restore set aside as 'C:\\" + name +
                               "', has not been found on its drive at looks on 30 separate days"));
    EXPECT_NE(std::string::npos, said[0].second["message"].asString().find("no longer looked for"));
  }
  if (c.let_go && !users) {
    EXPECT_EQ(1, countLogLines("staging folder 'C:\\" + name + "'"));
  }
  EXPECT_EQ(users && !c.let_go ? 1 : 0, countLogLines("waits to be given back"));
  // A staging folder's last word is a log line: struck at once. A user's waits for the server.
  EXPECT_EQ(!c.let_go || users, recorded());

  // Not heard yet: kept, and not said again by this service.
  EXPECT_EQ(HIDDEN_SWEEP_OK, sweepRestoreHiddenNames(data_.path(), drives(), kRunning));
  EXPECT_EQ(c.let_go ? 1 : 0, countLogLines(last));
  EXPECT_EQ(!c.let_go || users, recorded());
  // Heard: struck at the next sweep, and nothing of it said again.
  drainReports();
  EXPECT_EQ(HIDDEN_SWEEP_OK, sweepRestoreHiddenNames(data_.path(), drives(), kRunning));
  EXPECT_EQ(users && !c.let_go ? 3u : said.size(), warnings().size());
  EXPECT_EQ(c.let_go ? 1 : 0, countLogLines(last));
  EXPECT_EQ(!c.let_go, recorded());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RestoreLetGo,
    ::testing::Values(LetGoCase{"SetAside", platform::HiddenKind::kSetAside, kDays, 0, true},
                      LetGoCase{"StandIn", platform::HiddenKind::kStandIn, kDays, 0, true},
                      LetGoCase{"Staging", platform::HiddenKind::kStaging, kDays, 0, true},
                      LetGoCase{"ADayShort", platform::HiddenKind::kSetAside, kDays - 1, 0, false},
                      LetGoCase{"WrittenLongAgo", platform::HiddenKind::kSetAside, 0, 400 * kDay, false}),
    [](const ::testing::TestParamInfo<LetGoCase>& param_info) { return param_info.param.name; });

}  // namespace
