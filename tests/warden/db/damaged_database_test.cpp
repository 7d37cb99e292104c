/*
 * Tests damaged_database::examine and setAside. A table of cases each leaves something at the
 * database path and names the Condition that examine should report for the two tables in kTables.
 * The parameterised test also checks that examining does not change the file's bytes. The setAside
 * tests check that the file moves together with its -wal and -shm companions under a name
 * beginning with the path plus ".damaged-", and that repeated moves never overwrite an earlier
 * one.
 */
#include "warden/db/damaged_database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "db_test_support.h"

namespace damaged_database_test {

using damaged_database::Condition;
using db_test::TempDataDir;

// These are the tables a sound database must hold; kSchema creates exactly these.
const std::vector<std::string> kTables = {"config_table", "log_table"};
constexpr const char* kSchema =
    "CREATE TABLE config_table (key VARCHAR PRIMARY KEY, value VARCHAR);"
    "CREATE TABLE log_table (id INTEGER PRIMARY KEY, event TEXT);";

struct ExamineCase {
  const char* name;
  // Leaves the file (or what stands at the name) to examine at `path`.
  void (*make)(const std::string& path);
  Condition condition;
};

// gtest uses PrintTo to show a case by its name in failure messages.
void PrintTo(const ExamineCase& c, std::ostream* out) { *out << c.name; }

// OneTableMissing creates only config_table, so a database lacking one of the two tables reports
// kNoTables, the same as one with none.
const ExamineCase kExamineCases[] = {
    {"Absent", [](const std::string&) {}, Condition::kAbsent},
    {"ZeroBytes", [](const std::string& path) { ASSERT_TRUE(testsupport::writeFile(path, "")); }, Condition::kEmpty},
    {"NoTables", [](const std::string& path) { db_test::execSql(path, "PRAGMA user_version = 3;"); },
     Condition::kNoTables},
    {"OneTableMissing",
     [](const std::string& path) { db_test::execSql(path, "CREATE TABLE config_table (key VARCHAR);"); },
     Condition::kNoTables},
    {"Garbage", [](const std::string& path) { ASSERT_TRUE(testsupport::writeFile(path, std::string(8192, 'x'))); },
     Condition::kNotDatabase},
    // SQLite's header, then bytes that are not its pages.
    {"HeaderThenGarbage",
     [](const std::string& path) {
       // The header is given an explicit length so its trailing NUL is kept; 16 + 8176 makes 8192
       // bytes, the same size as the Garbage case.
       ASSERT_TRUE(testsupport::writeFile(path, std::string("SQLite format 3\0", 16) + std::string(8176, '\x7f')));
     },
     Condition::kNotDatabase},
    {"Sound", [](const std::string& path) { db_test::execSql(path, kSchema); }, Condition::kSound},
    // Not a file: left for its open to say what it is.
    {"AFolder", [](const std::string& path) { ASSERT_EQ(0, ::mkdir(path.c_str(), 0700)); }, Condition::kUnknown},
};

class Examine : public ::testing::TestWithParam<ExamineCase> {};

TEST_P(Examine, TellsWhatTheFileHolds) {
  TempDataDir dir;
  const std::string path = dir.file("log-db.sqlite");
  // An ASSERT inside make's lambda only returns from the lambda, so ASSERT_NO_FATAL_FAILURE is
  // needed to stop the test as well.
  ASSERT_NO_FATAL_FAILURE(GetParam().make(path));
  // Bytes are read only when something exists and is not the folder case; an absent or zero-byte
  // file gives an empty string, which skips the unchanged check.
  const std::string before = db_test::exists(path) && GetParam().condition != Condition::kUnknown
                                 ? testsupport::readFile(path)
                                 : std::string();
  EXPECT_EQ(GetParam().condition, damaged_database::examine(path, kTables).condition);
  if (!before.empty()) {
    EXPECT_EQ(before, testsupport::readFile(path)) << "looking changed the file";
  }
}

// Names each instantiated test after its case, e.g. Files/Examine.TellsWhatTheFileHolds/Garbage.
std::string caseName(const ::testing::TestParamInfo<ExamineCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Files, Examine, ::testing::ValuesIn(kExamineCases), caseName);

// A 0-byte database beside a WAL: the WAL may hold everything, so it is never opened (which
// would drop the WAL) and goes aside with it; so do the other companions.
TEST(SetAside, MovesTheCompanionsWithTheFileAndKeepsEveryByte) {
  TempDataDir dir;
  const std::string path = dir.file("log-db.sqlite");
  ASSERT_TRUE(testsupport::writeFile(path, ""));
  ASSERT_TRUE(testsupport::writeFile(path + "-wal", "frames"));
  ASSERT_TRUE(testsupport::writeFile(path + "-shm", "index"));
  // examine runs first so the test can show it leaves the -wal file in place.
  EXPECT_EQ(Condition::kEmpty, damaged_database::examine(path, kTables).condition);
  ASSERT_TRUE(db_test::exists(path + "-wal"));

  std::string aside;
  ASSERT_EQ(0, damaged_database::setAside(path, &aside));
  // A find result of 0 means the new name starts with path + ".damaged-".
  EXPECT_EQ(0u, aside.find(path + ".damaged-")) << aside;
  EXPECT_FALSE(db_test::exists(path));
  EXPECT_FALSE(db_test::exists(path + "-wal"));
  EXPECT_FALSE(db_test::exists(path + "-shm"));
  EXPECT_EQ("", testsupport::readFile(aside));
  EXPECT_EQ("frames", testsupport::readFile(aside + "-wal"));
  EXPECT_EQ("index", testsupport::readFile(aside + "-shm"));
}

// Set aside twice in the same second: the second takes a numbered name and replaces nothing.
TEST(SetAside, ATakenNameIsNeverReplaced) {
  TempDataDir dir;
  const std::string path = dir.file("system-db.sqlite");
  std::vector<std::string> asides;
  // Three quick set-asides of the same path must get three distinct names, each still holding its
  // own bytes.
  for (const char* bytes : {"first", "second", "third"}) {
    ASSERT_TRUE(testsupport::writeFile(path, bytes));
    std::string aside;
    ASSERT_EQ(0, damaged_database::setAside(path, &aside));
    asides.push_back(aside);
  }
  ASSERT_EQ(3u, asides.size());
  EXPECT_NE(asides[0], asides[1]);
  EXPECT_NE(asides[1], asides[2]);
  EXPECT_NE(asides[0], asides[2]);
  EXPECT_EQ("first", testsupport::readFile(asides[0]));
  EXPECT_EQ("second", testsupport::readFile(asides[1]));
  EXPECT_EQ("third", testsupport::readFile(asides[2]));
}

}  // namespace damaged_database_test
