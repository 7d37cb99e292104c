/*
 * Checks getSystemValue's answers: 1 and a cleared output for a missing key, 0 with the latest
 * stored value, and -1 when init was never called.
 */
#include <gtest/gtest.h>

#include "warden/db/system_db.h"
#include "db_test_support.h"

TEST(SystemValue, ReadsWhatWasStoredAndTellsAMissingKey) {
  db_test::TempDataDir dir;
  SystemDB db;
  ASSERT_EQ(0, db.init(dir.file("system-db.sqlite")));
  std::string value = "left over";
  EXPECT_EQ(1, db.getSystemValue("server_signature.a'b", &value));
  EXPECT_EQ("", value);
  ASSERT_EQ(0, db.setSystemValue("server_signature.a'b", "' OR '1'='1"));
  ASSERT_EQ(0, db.setSystemValue("server_signature.a'b", "AB:CD"));
  EXPECT_EQ(0, db.getSystemValue("server_signature.a'b", &value));
  EXPECT_EQ("AB:CD", value);
  // release_version was never set here, so init itself stores it, as "3".
  EXPECT_EQ(0, db.getSystemValue("release_version", &value));
  EXPECT_EQ("3", value);
}

TEST(SystemValue, AClosedDatabaseIsAnError) {
  SystemDB db;
  std::string value;
  EXPECT_EQ(-1, db.getSystemValue("release_version", &value));
}
