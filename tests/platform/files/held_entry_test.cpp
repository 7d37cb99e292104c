/*
 * Tests IsHeldEntry, which tells whether a name in an open folder is the same entry that a
 * separately held descriptor refers to. The entry is held with an O_PATH descriptor, and the test
 * then changes the names around it: a hard link gives it a second name that must match, a rename
 * moves it away while a new folder takes the old name, and a symbolic link points at it. Only
 * names that are the held entry itself match; a link is never followed to find it.
 */
#include "platform/files/held_entry.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace held_entry_test {

// O_PATH holds the entry without opening it for reading, and O_NOFOLLOW holds a link as the link
// itself.
platform::UniqueFd openHeld(const std::string& path) {
  return platform::UniqueFd(open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
}

// The entry held is known under any name it has; whatever else takes its name is not it.
TEST(HeldEntry, KnowsTheHeldEntryUnderItsNamesAndNothingElse) {
  testsupport::TempDir dir;
  const platform::UniqueFd root(open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(root.valid());
  ASSERT_EQ(0, mkdir(dir.file("docs").c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(dir.file("file"), "x"));
  const platform::UniqueFd docs = openHeld(dir.file("docs"));
  const platform::UniqueFd file = openHeld(dir.file("file"));
  ASSERT_TRUE(docs.valid() && file.valid());

  EXPECT_TRUE(platform::IsHeldEntry(docs.get(), root.get(), "docs"));
  EXPECT_FALSE(platform::IsHeldEntry(docs.get(), root.get(), "file"));
  EXPECT_FALSE(platform::IsHeldEntry(docs.get(), root.get(), "missing"));
  ASSERT_EQ(0, link(dir.file("file").c_str(), dir.file("linked").c_str()));
  // A hard link is the same entry under a second name, so it matches.
  EXPECT_TRUE(platform::IsHeldEntry(file.get(), root.get(), "linked"));

  // The descriptor still holds the folder after the rename, so the new folder under the old name
  // must not match while the new name does.
  ASSERT_EQ(0, rename(dir.file("docs").c_str(), dir.file("moved").c_str()));
  ASSERT_EQ(0, mkdir(dir.file("docs").c_str(), 0755));
  EXPECT_FALSE(platform::IsHeldEntry(docs.get(), root.get(), "docs")) << "another folder under the name";
  EXPECT_TRUE(platform::IsHeldEntry(docs.get(), root.get(), "moved"));
  ASSERT_EQ(0, symlink("moved", dir.file("pointer").c_str()));
  EXPECT_FALSE(platform::IsHeldEntry(docs.get(), root.get(), "pointer")) << "a link is not followed";
}

}  // namespace held_entry_test
