/*
 * Checks ProxySetting: clearing, the PObject map form, lenient reading of flags and port, and the
 * stored JSON text. In the JSON text the password is enciphered with encryptProxyPassword, and the
 * address and port are dropped when the system proxy is used. The password from filledProxy holds
 * quotes and an SQL-like fragment, which exercises JSON escaping and gives a piece of clear text
 * the tests can search for.
 */
#include "warden/connection/settings/proxy_setting.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>

#include "warden/connection/settings/proxy_password.h"

namespace {

// Every member differs from the default except use_sys_proxy, which the system-proxy test sets on
// its own.
ProxySetting filledProxy() {
  ProxySetting p;
  p.use_proxy = true;
  p.active_auth = true;
  p.proxy_ip = "proxy.example";
  p.proxy_port = 50000;
  p.user_name = "bob";
  p.password = "p@ss'w\"0rd ' OR '1'='1";
  p.domain = "CORP";
  p.host = "WS1";
  p.auth_type = 3;
  return p;
}

// A parse failure is a test failure, but the root is still returned as it was left.
Json::Value parse(const std::string& text) {
  Json::Value root;
  Json::Reader reader;
  EXPECT_TRUE(reader.parse(text, root)) << text;
  return root;
}

}  // namespace

TEST(ProxySetting, ClearedEqualsDefault) {
  ProxySetting p = filledProxy();
  p.clear();
  EXPECT_EQ(ProxySetting(), p);
}

TEST(ProxySetting, RoundTripsThroughPObject) {
  ProxySetting p = filledProxy();
  PObject map = p.toPObject();
  // Ten keys, with flags written as integers, as use_proxy = 1 shows.
  EXPECT_EQ(10u, map.asMap().size());
  EXPECT_EQ(50000u, map["proxy_port"].asInteger()) << "the port stays positive";
  EXPECT_EQ(1u, map["use_proxy"].asInteger());
  EXPECT_EQ(p, ProxySetting::fromPObject(map));
}

TEST(ProxySetting, ReadsFlagsAndPortLeniently) {
  struct Case {
    PObject use_proxy;
    bool expected;
  };
  // Text that is not empty reads as true, even "0"; an integer reads as true when it is not zero;
  // null and empty text read as false.
  const Case cases[] = {{PObject("0"), true}, {PObject(0), false}, {PObject(2), true},
                        {PObject(), false},   {PObject(""), false}};
  for (const Case& c : cases) {
    PObject map;
    map["use_proxy"] = c.use_proxy;
    EXPECT_EQ(c.expected, ProxySetting::fromPObject(map).use_proxy) << c.use_proxy.toString();
  }
  PObject map;
  // 0x1C350 is 115536; keeping the low 16 bits drops 0x10000 and leaves 0xC350, which is 50000.
  map["proxy_port"] = 0x1'C350ULL;  // low 16 bits: 50000
  EXPECT_EQ(50000, ProxySetting::fromPObject(map).proxy_port);
  EXPECT_EQ(ProxySetting(), ProxySetting::fromPObject(PObject()));
}

TEST(ProxySetting, StoredJsonRoundTripsWithEncipheredPassword) {
  ProxySetting p = filledProxy();
  std::string text = p.toJsonText();
  Json::Value root = parse(text);
  EXPECT_EQ(50000u, root["proxy_port"].asUInt());
  EXPECT_EQ(encryptProxyPassword(p.password), root["password"].asString());
  // "0rd" occurs only in the clear password, so its absence from the text shows the password was
  // not written in clear.
  EXPECT_EQ(std::string::npos, text.find("0rd")) << "the clear password is never stored";
  ProxySetting back;
  ASSERT_EQ(0, back.fromJsonText(text));
  EXPECT_EQ(p, back);
}

TEST(ProxySetting, EmptyPasswordIsStoredEmpty) {
  ProxySetting p = filledProxy();
  p.password.clear();
  Json::Value root = parse(p.toJsonText());
  EXPECT_EQ("", root["password"].asString());
  ProxySetting back;
  ASSERT_EQ(0, back.fromJsonText(p.toJsonText()));
  EXPECT_EQ("", back.password);
}

TEST(ProxySetting, SystemProxyStoresNoAddress) {
  ProxySetting p = filledProxy();
  p.use_sys_proxy = true;
  // filledProxy has both an address and a port, yet with use_sys_proxy set the text keeps neither,
  // and reading it back gives empty values.
  Json::Value root = parse(p.toJsonText());
  EXPECT_EQ("", root["proxy_ip"].asString());
  EXPECT_EQ(0, root["proxy_port"].asInt());
  ProxySetting back;
  ASSERT_EQ(0, back.fromJsonText(p.toJsonText()));
  EXPECT_TRUE(back.use_sys_proxy);
  EXPECT_EQ("", back.proxy_ip);
  EXPECT_EQ(0, back.proxy_port);
}

TEST(ProxySetting, FromJsonTextHandlesBadInput) {
  ProxySetting p = filledProxy();
  EXPECT_EQ(-1, p.fromJsonText("{not json"));
  EXPECT_EQ(filledProxy(), p) << "nothing changes on a parse failure";

  // Not Base64: the password is empty, the rest is read.
  ASSERT_EQ(0, p.fromJsonText("{\"password\": \"abc\", \"proxy_port\": 65537, \"use_proxy\": 1}"));
  EXPECT_EQ("", p.password);
  // 65537 is 0x10001, and its low 16 bits give 1.
  EXPECT_EQ(1, p.proxy_port) << "low 16 bits of the stored integer";
  EXPECT_TRUE(p.use_proxy);

  // Members of unexpected kinds read as defaults rather than failing.
  ASSERT_EQ(0, p.fromJsonText("{\"proxy_ip\": [1], \"auth_type\": \"x\", \"active_auth\": {}}"));
  EXPECT_EQ("", p.proxy_ip);
  EXPECT_EQ(0, p.auth_type);
  EXPECT_FALSE(p.active_auth);
  // A JSON value that is not an object still parses, and it resets every member to its default,
  // unlike the parse failure above, which left the setting alone.
  ASSERT_EQ(0, p.fromJsonText("42"));
  EXPECT_EQ(ProxySetting(), p);

  // A text nested 5000 arrays deep fails to parse and returns -1.
  std::string deep(5000, '[');
  EXPECT_EQ(-1, p.fromJsonText(deep + std::string(5000, ']')));
}
