// The status file that the desktop program reads: a replace that fails is returned and said once,
// never taken as written.
#include "warden/db/service_status_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "db_test_support.h"
#include "migration_checks.h"
#include "tests/support/file_text.h"
#include "warden/db/database_migration.h"

namespace service_status_file_test {

using db_test::TempDataDir;

// How many lines of `text` hold `part`.
size_t linesWith(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(ServiceStatusFile, WritesTheWordWholeForEveryoneToRead) {
  TempDataDir dir;
  EXPECT_EQ(0, writeServiceStatus(dir.path(), kServiceStatusUpdating));
  EXPECT_EQ(0, writeServiceStatus(dir.path(), kServiceStatusRunning));
  EXPECT_EQ("running", testsupport::readFile(dir.file("service-status")));
  EXPECT_EQ(0644u, db_test::modeOf(dir.file("service-status")));
}

// A folder holds the file's name (with something in it, so no rename can replace it): the write
// fails with the rename's errno, and neither the folder nor a temporary is left changed behind.
TEST(ServiceStatusFile, AReplaceThatFailsIsReturned) {
  TempDataDir dir;
  const std::string path = dir.file("service-status");
  ASSERT_EQ(0, ::mkdir(path.c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(path + "/kept", "x"));
  const int error = writeServiceStatus(dir.path(), kServiceStatusRunning);
  EXPECT_TRUE(error == EISDIR || error == ENOTEMPTY || error == EEXIST) << error;
  EXPECT_EQ("x", testsupport::readFile(path + "/kept"));
  EXPECT_FALSE(db_test::exists(path + ".tmp"));
}

// Before the first start the data directory does not exist: nothing is made.
TEST(ServiceStatusFile, NoDataDirectoryIsReturnedAndNothingIsMade) {
  TempDataDir dir;
  const std::string absent = dir.file("absent");
  EXPECT_EQ(ENOENT, writeServiceStatus(absent, kServiceStatusRunning));
  EXPECT_FALSE(db_test::exists(absent));
}

// The migration goes on without its status file, and its log says once for each status that it
// could not be written, naming the file.
TEST(ServiceStatusFile, TheMigrationSaysEachStatusItCouldNotWriteOnce) {
  TempDataDir dir;
  migration_checks::makeDatabases(dir, "v2_system.sql", "v2_log.sql");
  const std::string path = dir.file("service-status");
  ASSERT_EQ(0, ::mkdir(path.c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(path + "/kept", "x"));
  ASSERT_EQ(0, runDatabaseMigration());
  migration_checks::expectMigratedRows(dir, "1");
  const std::string log = testsupport::readFile(dir.file("log.txt"));
  const std::string named = "The service status file '" + path + "' cannot be set to ";
  EXPECT_EQ(1u, linesWith(log, named + "\"updating\"")) << log;
  EXPECT_EQ(1u, linesWith(log, named + "\"running\"")) << log;
}

}  // namespace service_status_file_test
