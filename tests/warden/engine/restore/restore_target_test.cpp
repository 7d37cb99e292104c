/*
 * Checks resolveRestoreTarget, which splits a drive path such as "C:\dir\f" into the folder the
 * lookup gives for its letter and a relative path joined with '/'. Accepted targets keep spaces,
 * UTF-8 and dotted names, while empty and "." segments and trailing separators vanish. A ".."
 * segment, no drive root, a UNC or device prefix, a NUL, a control character or a forbidden
 * character makes a target MALFORMED. A letter the lookup refuses, or maps to a folder that is not
 * absolute, makes it UNMAPPED.
 */
#include "warden/engine/restore/restore_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Maps only "C" and "D". "D" gets a relative folder, so the resolver's own absolute-folder check
// is what refuses "D:\x", even though the lookup succeeds.
bool drives(const std::string& letter, std::string* folder) {
  if (letter == "C") *folder = "/srv/c";
  if (letter == "D") *folder = "relative/d";
  return letter == "C" || letter == "D";
}

TEST(RestoreTarget, MapsTheDriveAndKeepsTheNames) {
  struct Case {
    std::string target;
    std::string relative;
  };
  // "C:\a\\b\.\c" traces to "a/b/c": the empty segment between the two backslashes and the "."
  // segment are dropped, while "a..b" and "..." are kept as names.
  const std::vector<Case> cases = {
      {"C:\\Users\\a b\\\xc3\xa9t\xc3\xa9.txt", "Users/a b/\xc3\xa9t\xc3\xa9.txt"},
      {"C:", ""},
      {"C:\\", ""},
      {"C:\\dir\\", "dir"},
      {"C:\\a\\\\b\\.\\c", "a/b/c"},
      {"C:\\a..b\\...", "a..b/..."},
  };
  for (const Case& c : cases) {
    platform::ContainedPath out;
    // ASSERT rather than EXPECT, so a refused target stops before out is read.
    ASSERT_EQ(RESTORE_TARGET_OK, resolveRestoreTarget(c.target, drives, &out)) << c.target;
    EXPECT_EQ("/srv/c", out.root);
    EXPECT_EQ(c.relative, out.relative) << c.target;
  }
}

TEST(RestoreTarget, RefusesWhatCouldLeaveTheDrive) {
  struct Case {
    std::string target;
    RestoreTargetResult expected;
  };
  const std::vector<Case> cases = {
      {"C:\\..\\etc\\passwd", RESTORE_TARGET_MALFORMED},
      {"C:\\a\\..\\..\\b", RESTORE_TARGET_MALFORMED},
      {"C:\\a\\..", RESTORE_TARGET_MALFORMED},
      {"\\etc\\passwd", RESTORE_TARGET_MALFORMED},          // a leading '/' read as '\'
      {"\\\\server\\share\\f", RESTORE_TARGET_MALFORMED},   // UNC
      {"\\\\?\\C:\\f", RESTORE_TARGET_MALFORMED},           // device namespace
      {"\\\\.\\PhysicalDrive0", RESTORE_TARGET_MALFORMED},
      {"C:relative", RESTORE_TARGET_MALFORMED},
      {"1:\\x", RESTORE_TARGET_MALFORMED},
      {"file.txt", RESTORE_TARGET_MALFORMED},
      {"", RESTORE_TARGET_MALFORMED},
      {std::string("C:\\a\0b", 6), RESTORE_TARGET_MALFORMED},
      {std::string("C:\\r\\nul") + '\0' + "/../../../esc7.txt", RESTORE_TARGET_MALFORMED},
      {"C:\\a<b", RESTORE_TARGET_MALFORMED},               // characters Windows forbids in names
      {"C:\\a>b", RESTORE_TARGET_MALFORMED},
      {"C:\\a:b", RESTORE_TARGET_MALFORMED},
      {"C:\\a\"b", RESTORE_TARGET_MALFORMED},
      {"C:\\a|b", RESTORE_TARGET_MALFORMED},
      {"C:\\a?b", RESTORE_TARGET_MALFORMED},
      {"C:\\dir\\a*b", RESTORE_TARGET_MALFORMED},
      {"C:\\a\x01" "b", RESTORE_TARGET_MALFORMED},
      {"C:\\a\x1f", RESTORE_TARGET_MALFORMED},
      {"C:\\tab\there", RESTORE_TARGET_MALFORMED},
      {"E:\\x", RESTORE_TARGET_UNMAPPED},
      {"c:\\x", RESTORE_TARGET_UNMAPPED},                   // the lookup decides about case
      {"D:\\x", RESTORE_TARGET_UNMAPPED},                   // a folder that is not absolute
  };
  for (const Case& c : cases) {
    // Prefilled so the check below shows that each refusal leaves the output as it was.
    platform::ContainedPath out{"untouched", "untouched"};
    EXPECT_EQ(c.expected, resolveRestoreTarget(c.target, drives, &out)) << c.target;
    EXPECT_EQ("untouched", out.root);
  }
  platform::ContainedPath out;
  // An empty lookup gives UNMAPPED even for a target that is well formed.
  EXPECT_EQ(RESTORE_TARGET_UNMAPPED, resolveRestoreTarget("C:\\x", DriveFolderLookup(), &out));
}

}  // namespace
