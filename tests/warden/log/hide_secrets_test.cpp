/*
 * Checks hidePasswordAndOtp, which renders a PObject as text with the values of certain member
 * names replaced by asterisks. Shown here are password, proxy_password and token, masked with
 * eight asterisks, and otp, masked with six. A name is masked at any depth inside objects and
 * arrays, whatever its value's type, and only on an exact, case-sensitive match. The caller's
 * object stays as it was.
 */
#include "warden/log/hide_secrets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HidePasswordAndOtp, MasksSecretsOfAnAuthEvent) {
  PObject params;
  params["user"] = "alice";
  params["password"] = "s3cret";
  params["otp"] = "123456";
  params["proxy"]["proxy_password"] = "pp";
  params["proxy"]["proxy_user"] = "bob";
  params["token"] = 42u;
  const std::string text = hidePasswordAndOtp(params);
  EXPECT_EQ(std::string::npos, text.find("s3cret"));
  EXPECT_EQ(std::string::npos, text.find("123456"));
  EXPECT_EQ(std::string::npos, text.find("\"pp\""));
  EXPECT_EQ(std::string::npos, text.find("42"));
  // The expected object starts as a copy, so the comparison also proves that unmasked members such
  // as user and proxy_user, and the text layout, come through unchanged.
  PObject expected = params;
  expected["password"] = "********";
  expected["otp"] = "******";
  expected["proxy"]["proxy_password"] = "********";
  expected["token"] = "********";
  EXPECT_EQ(expected.toString(), text);
  // The caller's object is left alone.
  EXPECT_EQ("s3cret", static_cast<const PObject&>(params)["password"].asString());
}

TEST(HidePasswordAndOtp, MasksInsideArraysAtAnyDepth) {
  PObject inner;
  inner["token"] = "tok-1";
  inner["name"] = "n";
  PObject list;
  list.asArray().push_back(inner);
  list.asArray().push_back(PObject("token"));  // a string that reads "token" is no member
  PObject nested;
  nested.asArray().push_back(list);
  PObject message;
  message["content"]["list"] = nested;
  // Wraps the message 200 levels deep, each level with its own otp, so masking has to reach the
  // innermost token list.
  for (int i = 0; i < 200; ++i) {
    PObject wrapper;
    wrapper["level"] = message;
    wrapper["otp"] = "654321";
    message.swap(wrapper);
  }
  const std::string text = hidePasswordAndOtp(message);
  EXPECT_EQ(std::string::npos, text.find("tok-1"));
  EXPECT_EQ(std::string::npos, text.find("654321"));
  EXPECT_NE(std::string::npos, text.find("\"token\": \"********\""));
  EXPECT_NE(std::string::npos, text.find("\"otp\": \"******\""));
  EXPECT_NE(std::string::npos, text.find("\"token\""));
}

TEST(HidePasswordAndOtp, MessageWithoutSecretsIsUnchanged) {
  PObject cases[4];
  cases[0]["action"] = "routine";
  cases[1] = "password";
  cases[2] = 5u;
  // Masking applies to member names only, so a bare string or number passes through unchanged.
  cases[3]["Password"] = "case matters";  // only the exact names are secrets
  for (const PObject& c : cases) EXPECT_EQ(c.toString(), hidePasswordAndOtp(c));
}

}  // namespace
