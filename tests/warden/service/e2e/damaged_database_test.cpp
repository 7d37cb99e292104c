// The real warden program after a crash or a failing disk left one of its databases unreadable:
// empty, without its tables, or not a database at all. Each start brings the service up, says
// what it found and what it did in one line, and keeps the damaged file beside the new one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/warden/db/damaged_database.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/service_process_fixture.h"

namespace damaged_database_e2e {

using platform::ServiceState;
using warden_test::RunResult;

constexpr const char kUuid[] = "5D1E0A77-3C42-4B8E-9F10-2A6B7C8D9E0F";
constexpr const char kAsideMark[] = ".damaged-";
constexpr auto kWait = std::chrono::seconds(30);
constexpr auto kStep = std::chrono::milliseconds(50);
// The names of the tables of the database file at `path` alone: opened read-only, with no WAL
// beside it taken into account (the file is copied first).
std::vector<std::string> tablesOfFileAlone(const std::string& path, const std::string& scratch) {
  std::error_code ignored;
  std::filesystem::remove(scratch, ignored);
  std::filesystem::copy_file(path, scratch, ignored);
  std::vector<std::string> tables;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(scratch.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;", -1, &st,
                           nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW) {
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
      }
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return tables;
}

// Whether one line of `text` holds every one of `parts`.
bool lineWithAll(const std::string& text, const std::vector<std::string>& parts) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    bool all = true;
    for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
    if (all) return true;
    start = end + 1;
  }
  return false;
}

using Damage = db_test::DatabaseDamage;

struct DamageCase {
  const char* name;
  const char* file;  // the database damaged
  Damage damage;
  bool set_aside;    // whether the file is set aside (a 0-byte system database counts as absent)
  const char* level;  // the level of the data log's line that names the file
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

const DamageCase kCases[] = {
    {"LogZeroBytes", "log-db.sqlite", Damage::kZeroBytes, true, "[WARNING]"},
    {"LogEmptyDatabase", "log-db.sqlite", Damage::kNoTables, true, "[WARNING]"},
    {"LogSchemaLost", "log-db.sqlite", Damage::kWalHeaderOnly, true, "[WARNING]"},
    {"LogGarbage", "log-db.sqlite", Damage::kGarbage, true, "[WARNING]"},
    {"SystemZeroBytes", "system-db.sqlite", Damage::kZeroBytes, false, "[WARNING]"},
    {"SystemGarbage", "system-db.sqlite", Damage::kGarbage, true, "[ERROR]"},
    {"SystemEmptyDatabase", "system-db.sqlite", Damage::kNoTables, true, "[ERROR]"},
};

class DamagedDatabaseStart : public warden_test::ServiceProcessTest, public ::testing::WithParamInterface<DamageCase> {
 protected:
  DamagedDatabaseStart() : ServiceProcessTest("dmgdb", kUuid) {}

  std::string path(const std::string& file) const { return data_ + "/" + file; }

  void firstStart() {
    RunResult run = warden("install");
    ASSERT_EQ(0, run.exit_status) << run.output;
    run = warden("start");
    ASSERT_EQ(0, run.exit_status) << run.output;
  }
  void startAgain() {
    const RunResult run = warden("start");
    ASSERT_EQ(0, run.exit_status) << run.output;
    ASSERT_EQ(ServiceState::kRunning, query().state);
    // It serves: a fresh or kept agent answers its status.
    const Json::Value status = send(R"({"action": "get_status", "log_id": 0})");
    EXPECT_TRUE(status.isObject()) << status;
  }
  void stop() {
    const RunResult run = warden("stop");
    ASSERT_EQ(0, run.exit_status) << run.output;
  }
  // The files of the data directory set aside from `file`.
  std::vector<std::string> setAside(const std::string& file) const {
    std::vector<std::string> names;
    for (const std::string& name : testsupport::folderNames(data_)) {
      if (name.rfind(file + kAsideMark, 0) == 0) names.push_back(name);
    }
    return names;
  }
  void damage(const std::string& target, Damage how) {
    ASSERT_TRUE(std::filesystem::exists(target)) << target;
    ASSERT_TRUE(db_test::damageDatabase(target, how)) << target;
  }
};

TEST_P(DamagedDatabaseStart, StartsTheServiceSaysSoAndKeepsTheFile) {
  const DamageCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(firstStart());
  ASSERT_NO_FATAL_FAILURE(stop());
  const std::string target = path(c.file);
  ASSERT_NO_FATAL_FAILURE(damage(target, c.damage));
  const std::string before = testsupport::readFile(target);

  ASSERT_NO_FATAL_FAILURE(startAgain());
  const std::string log = dataLog();
  const std::vector<std::string> aside = setAside(c.file);
  if (c.set_aside) {
    ASSERT_EQ(1u, aside.size()) << log;
    const std::string kept = path(aside.front());
    EXPECT_EQ(before, testsupport::readFile(kept)) << "the damaged file is kept as it was";
    EXPECT_TRUE(lineWithAll(log, {c.level, "'" + target + "'", "set aside as '" + kept + "'"})) << log;
  } else {
    EXPECT_TRUE(aside.empty()) << log;
    EXPECT_TRUE(lineWithAll(log, {c.level, "'" + target + "'", "0 bytes"})) << log;
  }
  if (std::string(c.file) == "system-db.sqlite") {
    // Not enrolled: it waits for its connection.
    EXPECT_TRUE(waitForStatus(4097, kWait, kStep));
    if (c.set_aside) {
      EXPECT_NE(std::string::npos, log.find("connection to the server must be made again")) << log;
    }
  }
  ASSERT_NO_FATAL_FAILURE(stop());
  EXPECT_EQ(aside, setAside(c.file)) << "nothing more is set aside at a clean stop";
}

std::string caseName(const ::testing::TestParamInfo<DamageCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, DamagedDatabaseStart, ::testing::ValuesIn(kCases), caseName);

// A service killed while running, with the log database's WAL lost afterwards (a disk that kept
// only what was synced): the schema made at its first start is in the database file itself, so
// the next start finds a sound database and sets nothing aside.
TEST_F(DamagedDatabaseStart, ALostWalAfterAKillLeavesTheSchemaInTheFile) {
  ASSERT_NO_FATAL_FAILURE(firstStart());
  const std::string log_db = path("log-db.sqlite");
  EXPECT_EQ((std::vector<std::string>{"config_table", "log_table", "sqlite_sequence"}),
            tablesOfFileAlone(log_db, dir_.path() + "/alone.sqlite"));
  const pid_t pid = servicePid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(0, ::kill(pid, SIGKILL));
  ASSERT_NO_FATAL_FAILURE(waitForKilledService(pid));
  for (const char* companion : {"-wal", "-shm"}) ::unlink((log_db + companion).c_str());

  ASSERT_NO_FATAL_FAILURE(startAgain());
  EXPECT_TRUE(setAside("log-db.sqlite").empty()) << dataLog();
  ASSERT_NO_FATAL_FAILURE(stop());
}

}  // namespace damaged_database_e2e
