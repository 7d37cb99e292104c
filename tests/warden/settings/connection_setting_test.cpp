/*
 * Checks the ConnectionSetting value type: clearing back to the default, copying, writing to a
 * PObject map and reading it back, and lenient reading of mistyped, missing or non-map input. The
 * defaults of TunnelSetting and AgentIdentity are checked alongside. Tests start from
 * filledConnection, so any member that clear or a round trip leaves behind shows up as an
 * inequality with ConnectionSetting().
 */
#include "warden/connection/settings/connection_setting.h"

#include <gtest/gtest.h>

#include "warden/connection/settings/agent_identity.h"
#include "warden/connection/settings/tunnel_setting.h"

namespace {

// Every member is set away from its default, including the nested version.
ConnectionSetting filledConnection() {
  ConnectionSetting s;
  s.server_name = "backup.example:5001";
  s.server_ip = "192.0.2.10";
  s.server_port = 5001;
  s.username = "operator";
  s.password = "secret";
  s.cb_id = "cb-01";
  s.token = "tok";
  s.status = 3;
  s.error = -7;
  s.version = {2, 0, 4, 621};
  return s;
}

}  // namespace

TEST(ConnectionSetting, ClearedEqualsDefault) {
  ConnectionSetting s = filledConnection();
  ASSERT_NE(ConnectionSetting(), s);
  s.clear();
  EXPECT_EQ(ConnectionSetting(), s);
  TunnelSetting tunnel;
  EXPECT_FALSE(tunnel.enabled);
  EXPECT_EQ(0, tunnel.port);
  AgentIdentity identity;
  EXPECT_TRUE(identity.token.empty() && identity.device_uuid.empty() && identity.cb_id.empty());
}

TEST(ConnectionSetting, CopyIsIndependent) {
  ConnectionSetting source = filledConnection();
  ConnectionSetting copy = source;
  copy.server_name = "other";
  copy.version.build_number = 1;
  EXPECT_EQ("backup.example:5001", source.server_name);
  EXPECT_EQ(621, source.version.build_number);
  const ConnectionSetting& same = copy;
  // Assigning the object to itself through a const reference must not clear or change it.
  copy = same;  // self-assignment leaves it as it is
  EXPECT_EQ("other", copy.server_name);
}

TEST(ConnectionSetting, RoundTripsThroughPObject) {
  ConnectionSetting s = filledConnection();
  PObject map = s.toPObject();
  // One key per member, ten in all, with version written as a nested map.
  EXPECT_EQ(10u, map.asMap().size()) << "every key is written";
  EXPECT_EQ(621u, map["version"]["build_number"].asInteger());
  EXPECT_EQ(s, ConnectionSetting::fromPObject(map));
  // Empty texts and zeros are written too.
  EXPECT_EQ(10u, ConnectionSetting().toPObject().asMap().size());
}

TEST(ConnectionSetting, ReadsLeniently) {
  PObject map;
  map["server_port"] = "5001";  // text is never parsed
  map["cb_id"] = 12;            // an integer reads as its decimal text
  // The value has bit 32 set; keeping only the low 32 bits gives 2.
  map["status"] = 0x1'0000'0002ULL;
  map["error"] = -1;
  ConnectionSetting s = ConnectionSetting::fromPObject(map);
  EXPECT_EQ(0, s.server_port);
  EXPECT_EQ("12", s.cb_id);
  EXPECT_EQ(2, s.status) << "low 32 bits";
  EXPECT_EQ(-1, s.error);
  // A null value, an empty map and a plain string each read as the default setting rather than
  // failing.
  EXPECT_EQ(ConnectionSetting(), ConnectionSetting::fromPObject(PObject()));
  PObject empty_map;
  // asMap is called only for its effect of making the value an empty map, so this case differs
  // from the null one above.
  empty_map.asMap();
  EXPECT_EQ(ConnectionSetting(), ConnectionSetting::fromPObject(empty_map));
  EXPECT_EQ(ConnectionSetting(), ConnectionSetting::fromPObject(PObject("not a map")));
}
