/*
 * Tests the pair that shows a proxy password as a fixed placeholder and maps an edited form value
 * back. The placeholder sent back keeps the stored password and anything else replaces it. An
 * empty stored password is never masked, so a placeholder the user typed is kept as typed.
 */
#include "warden/control/proxy_password_placeholder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProxyPasswordPlaceholderTest, DisplayNeverShowsTheStoredPassword) {
  EXPECT_EQ(kProxyPasswordPlaceholder, proxyPasswordForDisplay("s3cret"));
  EXPECT_EQ("", proxyPasswordForDisplay(""));
}

struct EditCase {
  const char* sent;
  const char* stored;
  const char* kept;
};

TEST(ProxyPasswordPlaceholderTest, PlaceholderSentBackKeepsTheStoredPassword) {
  const std::string placeholder = kProxyPasswordPlaceholder;
  // The c_str pointers point into placeholder, which outlives the array.
  const EditCase cases[] = {
      {placeholder.c_str(), "s3cret", "s3cret"},     // form left untouched
      {"new-password", "s3cret", "new-password"},    // changed
      {"", "s3cret", ""},                            // cleared
      {placeholder.c_str(), "", placeholder.c_str()},  // never shown: typed as it stands
      {"typed", "", "typed"},
  };
  for (const EditCase& c : cases) {
    EXPECT_EQ(c.kept, resolveEditedProxyPassword(c.sent, c.stored))
        << "sent '" << c.sent << "' stored '" << c.stored << "'";
  }
}

TEST(ProxyPasswordPlaceholderTest, RoundTripThroughTheForm) {
  const std::string stored = "proxy-pw";
  EXPECT_EQ(stored, resolveEditedProxyPassword(proxyPasswordForDisplay(stored), stored));
}

}  // namespace
