/*
 * Tests TaskInfo's defaults, how fromPObject reads a server element, and how custom_volume is
 * written to JSON text and parsed back.
 */
#include "warden/records/task_info.h"

#include <gtest/gtest.h>

// Only members present in the element are read, so enabled keeps false. An id above 32 bits and
// names with apostrophes are kept intact, and only a non-zero integer sets a flag.
TEST(TaskInfo, DefaultsAndServerElement) {
  TaskInfo task;
  EXPECT_TRUE(task.enabled);
  EXPECT_EQ(velmhbx::BARE_METAL, task.source_type);

  PObject element;
  element["task_uuid"] = "3f1c-'uuid";
  element["id"] = 0x1'0000'0001ULL;
  element["name"] = "nightly ' OR '1'='1";
  element["source_type"] = static_cast<int>(velmhbx::CUSVOL);
  element["custom_volume"].asArray().push_back(PObject("C:\\"));
  element["custom_volume"].asArray().push_back(PObject("D:\\data"));
  element["trigger_type"] = 2;
  element["compression"] = "1";  // a string is not a set flag
  element["encryption"] = 2;     // any non-zero integer is
  element["sched_content"] = "{\"hour\": 3}";
  task.enabled = false;
  task.fromPObject(element);
  EXPECT_EQ("3f1c-'uuid", task.task_uuid);
  EXPECT_EQ(0x1'0000'0001ULL, task.id);
  EXPECT_EQ("nightly ' OR '1'='1", task.name);
  EXPECT_EQ(velmhbx::CUSVOL, task.source_type);
  EXPECT_EQ((std::vector<std::string>{"C:\\", "D:\\data"}), task.custom_volume);
  EXPECT_EQ(2, task.trigger_type);
  EXPECT_FALSE(task.compression);
  EXPECT_TRUE(task.encryption);
  EXPECT_FALSE(task.app_aware_bkp);
  EXPECT_EQ("{\"hour\": 3}", task.schedule_content);
  EXPECT_FALSE(task.enabled) << "not touched";
}

// An empty list is written as "[]\n", and quotes inside a volume name survive the round trip.
TEST(TaskInfo, SourcesRoundTrip) {
  TaskInfo task;
  EXPECT_EQ("[]\n", task.sourcesToJson());
  task.custom_volume = {"C:\\", "E:\\it's \"quoted\""};
  TaskInfo back;
  back.parseSources(task.sourcesToJson());
  EXPECT_EQ(task.custom_volume, back.custom_volume);
}

// Each case starts with "old" in the list, so non-array or unreadable text leaves it empty.
// Non-string elements are kept as their text, so 5 becomes "5".
TEST(TaskInfo, ParseSourcesEdgeCases) {
  struct Case {
    const char* text;
    size_t count;
  };
  const Case cases[] = {{"[]", 0}, {"{}", 0}, {"", 0}, {"null", 0}, {"7", 0},
                        {"[\"a\", 5]", 2}};
  for (const Case& c : cases) {
    TaskInfo task;
    task.custom_volume = {"old"};
    task.parseSources(c.text);
    EXPECT_EQ(c.count, task.custom_volume.size()) << c.text;
  }
  TaskInfo mixed;
  mixed.parseSources("[\"a\", 5, true]");
  EXPECT_EQ((std::vector<std::string>{"a", "5", "true"}), mixed.custom_volume);
}
