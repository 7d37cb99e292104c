/*
 * Checks LogData's defaults and how LogData::fromPObject fills the id, time, type and event fields
 * from a PObject's members, including members that are absent or hold another kind of value. A
 * default LogData and one read from an empty PObject differ only in type.
 */
#include "common/activity/log_data.h"

#include <gtest/gtest.h>

TEST(LogData, DefaultsToInternalError) {
  LogData data;
  EXPECT_EQ(0, data.id);
  EXPECT_EQ(0u, data.time);
  EXPECT_EQ(velmhbx::INTERNAL_ERROR, data.type);
  EXPECT_TRUE(data.event.empty());
}

TEST(LogData, FromPObjectReadsTheFourMembers) {
  PObject source;
  source["id"] = 7;
  source["time"] = 60;
  source["type"] = static_cast<int>(velmhbx::PC_COLLECT_DEVICE_SPEC);
  source["event"] = "{\"task_name\": \"daily\"}";
  // The type is kept as its number, so the enum member reads back as 7001.
  LogData data = LogData::fromPObject(source);
  EXPECT_EQ(7, data.id);
  EXPECT_EQ(60u, data.time);
  EXPECT_EQ(7001, data.type);
  EXPECT_EQ("{\"task_name\": \"daily\"}", data.event);
}

TEST(LogData, FromPObjectIsLenient) {
  LogData empty = LogData::fromPObject(PObject());
  EXPECT_EQ(0, empty.id);
  EXPECT_EQ(0u, empty.time);
  EXPECT_EQ(0, empty.type) << "a missing type reads as 0, not INTERNAL_ERROR";
  EXPECT_TRUE(empty.event.empty());

  PObject odd;
  odd["type"] = "7001";                        // text is never parsed
  odd["id"] = 0x1'0000'0005ULL;                 // only the low 32 bits stay
  odd["time"] = 0xFFFF'FFFF'FFFF'FFFFULL;       // all 64 bits stay
  odd["event"] = 12;                            // an integer reads as its decimal text
  LogData data = LogData::fromPObject(odd);
  EXPECT_EQ(0, data.type);
  EXPECT_EQ(5, data.id);
  EXPECT_EQ(0xFFFF'FFFF'FFFF'FFFFULL, data.time);
  EXPECT_EQ("12", data.event);
}
