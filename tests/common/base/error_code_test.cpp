/*
 * Checks ErrorCodeText: known codes give their texts character for character, and codes with no
 * entry give the fallback text.
 */
#include "common/base/error_code.h"

#include <gtest/gtest.h>

#include <string>

TEST(ErrorCodeText, KnownCodesKeepTheirExactTexts) {
  struct Case {
    int code;
    const char* text;
  };
  const Case cases[] = {
      {ERR_OK, "Successful"},
      {ERR_PROTO, "Protocal error"},
      {ERR_PERMISS, "no permission "},
      {ERR_CH_CONNECTION_ABORT, "connection about by setting flag"},
      {ERR_WATCH_VOL_UMOUNT, "sync folder not mounted"},
      {ERR_SESSION_INITIAL, "sync folder not mounted"},
      {ERR_FILE_TOO_BIG, "file too big"},
      {ERR_SHARE_QUOTA_FULL, "Share quota full"},
  };
  for (const Case& c : cases) {
    // The comparison is exact, so changing any text, spaces included, fails this test.
    EXPECT_EQ(std::string(c.text), ErrorCodeText(c.code)) << c.code;
  }
}

TEST(ErrorCodeText, CodesPastTheTableAreUnknown) {
  // ERR_MAX, a negative value and 1 all have no entry here.
  for (int code : {static_cast<int>(ERR_MAX), -100, 1}) {
    EXPECT_STREQ("Unknown error", ErrorCodeText(code)) << code;
  }
}
