// The test server's own side of enrolment: the account read from the script and the tokens it
// issues.
#include <gtest/gtest.h>

#include <string>

#include "testserver/core/account_settings.h"
#include "testserver/core/account_tokens.h"
#include "testserver/core/script.h"

namespace {

using testserver::AccountSettings;
using testserver::AccountTokens;

// The account comes from the "answer" of the "account" pseudo-action. A missing password leaves
// the optional empty, and the OTP, auth_type and temp_device are copied across. An empty script
// gives no username, kDefaultAuthType and an empty OTP.
TEST(TestServerAccount, SettingsComeFromThePseudoActionOfTheScript) {
  testserver::Script script;
  std::string error;
  ASSERT_TRUE(testserver::Script::fromText(R"({"actions": {"account": {"answer": {"username": "alice",
      "otp": "1234", "auth_type": 5, "temp_device": {"user_name": "x"}}}}})", script, error)) << error;
  const AccountSettings account = AccountSettings::fromScript(script);
  ASSERT_TRUE(account.username.has_value());
  EXPECT_EQ("alice", *account.username);
  EXPECT_FALSE(account.password.has_value()) << "any password";
  EXPECT_EQ("1234", account.otp);
  EXPECT_EQ(5, account.auth_type);
  ASSERT_TRUE(account.temp_device.has_value());
  EXPECT_EQ("x", (*account.temp_device)["user_name"].asString());

  const AccountSettings defaults = AccountSettings::fromScript(testserver::Script());
  EXPECT_FALSE(defaults.username.has_value());
  EXPECT_EQ(AccountSettings::kDefaultAuthType, defaults.auth_type);
  EXPECT_TRUE(defaults.otp.empty());
}

TEST(TestServerAccount, TokensAreIssuedRevokedAndCapped) {
  AccountTokens tokens;
  // Two issues with an empty argument give two different tokens, and an empty token is never
  // valid.
  const std::string first = tokens.issue("");
  const std::string second = tokens.issue("");
  EXPECT_NE(first, second);
  EXPECT_TRUE(tokens.isValid(first, ""));
  EXPECT_FALSE(tokens.isValid("", ""));
  // A token equal to the second argument is accepted even though it was never issued.
  EXPECT_TRUE(tokens.isValid("fixed", "fixed"));
  // Revoking one token leaves the others valid.
  tokens.revoke(first);
  EXPECT_FALSE(tokens.isValid(first, ""));
  EXPECT_TRUE(tokens.isValid(second, ""));

  // Once "first" is revoked, "second" is the oldest token left, and issuing kMaxTokens more pushes
  // it out.
  for (size_t i = 0; i < AccountTokens::kMaxTokens; ++i) tokens.issue("");
  EXPECT_FALSE(tokens.isValid(second, "")) << "the oldest token goes first";
}

}  // namespace
