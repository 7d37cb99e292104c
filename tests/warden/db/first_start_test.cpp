#include <gtest/gtest.h>

#include "tests/support/file_text.h"
#include "warden/db/database_migration.h"
#include "warden/db/log_db.h"
#include "warden/db/system_db.h"
#include "db_test_support.h"

using db_test::TempDataDir;

// A first start that ended after the system database was made but before the log database:
// the next start must not be stuck in a migration that can never find the log's version.
TEST(FirstStart, InterruptedBeforeTheLogDatabaseStartsCleanly) {
  TempDataDir dir;
  {
    SystemDB system_db;
    ASSERT_EQ(0, system_db.init(dir.file("system-db.sqlite")));
    ASSERT_EQ(0, system_db.setSystemValue("device_uuid", "kept"));
  }
  ASSERT_EQ(0, runDatabaseMigration());
  EXPECT_EQ("running", testsupport::readFile(dir.file("service-status")));
  EXPECT_EQ((std::vector<std::string>{"kept"}),
            db_test::query(dir.file("system-db.sqlite"),
                           "SELECT value FROM system_table WHERE key='device_uuid'"));
  LogDB log_db;
  EXPECT_EQ(0, log_db.init(dir.file("log-db.sqlite")));
}
