/*
 * Checks velmhbx::LogLevelMap, which maps each log code to its level. The tests count the entries
 * at each level, look up a sample of codes with their levels, confirm that some numbers are not
 * codes, and pin the numeric values of two codes.
 */
#include "common/activity/log_type.h"

#include <gtest/gtest.h>

// Its own namespace, so the using-directive below stays in this source (the sources of a
// program share translation units).
namespace log_type_test {

using namespace velmhbx;

TEST(LogLevelMap, HoldsEveryCodeOnceWithItsLevel) {
  // There is one slot per level value. The asserts run before the increment, so the index stays
  // between ERROR and INFO.
  int counts[4] = {};
  for (const auto& entry : LogLevelMap) {
    ASSERT_GE(entry.second, ERROR);
    ASSERT_LE(entry.second, INFO) << "no code has the level DEBUG";
    ++counts[entry.second];
  }
  // 99 + 35 + 97 = 231, the map's size, so no entry has a level outside the three counted.
  EXPECT_EQ(231u, LogLevelMap.size());
  EXPECT_EQ(99, counts[ERROR]);
  EXPECT_EQ(35, counts[WARNING]);
  EXPECT_EQ(97, counts[INFO]);
}

TEST(LogLevelMap, SampleCodesAndGaps) {
  struct Case {
    int code;
    int level;  // -1: not a code
  };
  const Case cases[] = {
      {INTERNAL_ERROR, ERROR},   {TASK_START, INFO},           {TASK_CANCEL, WARNING},
      {RESTORE_START, INFO},     {DEVICE_CONNECT, INFO},       {PC_RESTORE_RETRY, WARNING},
      {PC_AUTH_ERROR, ERROR},    {FS_OLD_TASK_EDIT_BACKUP_FOLDER, INFO},
      {1100, -1},                {7029, -1},                   {3012, -1},
  };
  for (const Case& c : cases) {
    auto it = LogLevelMap.find(static_cast<LogType>(c.code));
    if (c.level < 0) {
      EXPECT_EQ(LogLevelMap.end(), it) << c.code;
    } else {
      ASSERT_NE(LogLevelMap.end(), it) << c.code;
      EXPECT_EQ(c.level, it->second) << c.code;
    }
  }
  EXPECT_EQ(1000, INTERNAL_ERROR);
  EXPECT_EQ(9906, FS_OLD_TASK_EDIT_BACKUP_FOLDER);
}

}  // namespace log_type_test
