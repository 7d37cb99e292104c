/*
 * Checks three things: how Windows path text parses into a drive letter and names, how errno
 * values map to Windows error codes, and how drive letters reach real folders. For the drive
 * letters, the fixture writes a machine file that maps C: and D: to folders and points
 * WARDEN_MACHINE at it. The tests then list, open and measure paths on those drives. A folder
 * beside C:'s folder holds a secret file, and no path or link on the drive may reach it.
 */
#include "platform/winpath/windows_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/base/error_code.h"
#include "platform/winpath/directory_listing.h"
#include "platform/winpath/path_open.h"
#include "platform/winpath/windows_error.h"
#include "tests/support/process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using testsupport::ScopedEnv;
using testsupport::TempDir;

// The letter is stored in upper case, and "." and empty names are dropped. ".." removes the name
// before it and stops at the root, so "C:\..\..\etc" gives {"etc"}. Text with no root after the
// colon, a server share, a non-letter drive and empty text all return -1.
TEST(WindowsPathTest, PathsResolveByTextAsOnWindows) {
  struct Case {
    const char* text;
    int result;
    char drive;
    std::vector<std::string> names;
  } cases[] = {
      {"C:", 0, 'C', {}},
      {"c:\\", 0, 'C', {}},
      {"C:\\Users\\bob", 0, 'C', {"Users", "bob"}},
      {"C:/Users/bob/", 0, 'C', {"Users", "bob"}},
      {"C:\\a\\.\\b\\\\c", 0, 'C', {"a", "b", "c"}},
      {"C:\\a\\..\\b", 0, 'C', {"b"}},
      {"C:\\..\\..", 0, 'C', {}},
      {"C:\\..\\..\\etc", 0, 'C', {"etc"}},
      {"C:dir", -1, 0, {}},
      {"\\\\server\\share", -1, 0, {}},
      {"1:\\", -1, 0, {}},
      {"", -1, 0, {}},
  };
  for (const Case& c : cases) {
    WindowsPath path;
    ASSERT_EQ(ParseWindowsPath(c.text, &path), c.result) << c.text;
    if (c.result == 0) {
      EXPECT_EQ(path.drive, c.drive) << c.text;
      EXPECT_EQ(path.names, c.names) << c.text;
    }
  }
  WindowsPath path;
  // The std::string length of 6 keeps the zero byte after 'a', which a plain C string would cut
  // off. The parser must reject the embedded zero rather than parse "C:\a".
  EXPECT_EQ(ParseWindowsPath(std::string("C:\\a\0b", 6), &path), -1);
}

TEST(WindowsPathTest, ErrnoValuesBecomeWindowsCodes) {
  struct Case {
    int error, code;
  } cases[] = {
      {0, 0},       {ENOENT, 3},   {ENOTDIR, 3},   {EACCES, 5},    {EPERM, 5},
      {EMFILE, 4},  {ENOMEM, 8},   {ENAMETOOLONG, 206}, {ELOOP, 1921}, {EIO, 31},
  };
  // Some errno values share a code: ENOENT and ENOTDIR give the same one, and so do EACCES and
  // EPERM. Zero stays zero.
  for (const Case& c : cases) EXPECT_EQ(WindowsErrorFromErrno(c.error), c.code) << c.error;
}

// C: stands for a folder of the test; D: for a folder that does not exist; outside it lies a
// folder the drive must never reach.
class DriveFolderTest : public ::testing::Test {
 protected:
  // Folders are made before the files and links inside them, and the machine file is written
  // before the variable names it. The three links test escape in different ways. absolute-link
  // holds the host's absolute path to outside. relative-link climbs from c/dir to outside on the
  // host. inside-link's "/dir" is meant to mean C:\dir.
  void SetUp() override {
    c_ = dir_.file("c");
    outside_ = dir_.file("outside");
    ASSERT_EQ(mkdir(c_.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(outside_.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((c_ + "/dir").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((c_ + "/dir/sub").c_str(), 0755), 0);
    std::ofstream(c_ + "/dir/a.txt") << "a";
    std::ofstream(c_ + "/root.txt") << "r";
    std::ofstream(outside_ + "/secret.txt") << "s";
    ASSERT_EQ(symlink(outside_.c_str(), (c_ + "/absolute-link").c_str()), 0);
    ASSERT_EQ(symlink("../../outside", (c_ + "/dir/relative-link").c_str()), 0);
    ASSERT_EQ(symlink("/dir", (c_ + "/inside-link").c_str()), 0);
    std::ofstream(dir_.file("machine.json"))
        << "{\"disks\": [], \"drives\": {\"C\": \"" << c_ << "\", \"D\": \"" << dir_.file("none")
        << "\"}}";
    // The variable stays set as long as the fixture lives, so every call in the test reads this
    // machine file.
    machine_ = std::make_unique<ScopedEnv>("WARDEN_MACHINE", dir_.file("machine.json"));
  }

  // Folders get a trailing "/" so each entry's kind is checked along with its name. Links show no
  // "/". Sorting makes the comparison ignore the order of the listing.
  static std::vector<std::string> names(const std::vector<DirectoryEntry>& entries) {
    std::vector<std::string> out;
    for (const DirectoryEntry& e : entries) out.push_back(e.name + (e.isDirectory ? "/" : ""));
    std::sort(out.begin(), out.end());
    return out;
  }

  TempDir dir_;
  std::string c_, outside_;
  std::unique_ptr<ScopedEnv> machine_;
};

TEST_F(DriveFolderTest, DriveLettersStandForTheirFolders) {
  std::string folder;
  EXPECT_EQ(DriveFolder('c', &folder), ERR_OK);
  EXPECT_EQ(folder, c_);
  EXPECT_EQ(DriveFolder('Q', &folder), ERR_NOENT);
}

TEST_F(DriveFolderTest, ListingsShowEntriesWithTheirKind) {
  std::vector<DirectoryEntry> entries;
  ASSERT_EQ(ListWindowsDirectory("C:\\dir", &entries), 0);
  // The listing includes "." and "..".
  EXPECT_EQ(names(entries),
            (std::vector<std::string>{"../", "./", "a.txt", "relative-link", "sub/"}));
  entries.clear();
  ASSERT_EQ(ListWindowsDirectory("c:/", &entries), 0);
  EXPECT_EQ(names(entries), (std::vector<std::string>{"../", "./", "absolute-link", "dir/",
                                                      "inside-link", "root.txt"}));
}

// In every case, no listed entry may contain "secret". "C:\..\.." and links must stay on C:, shown
// by root.txt or a.txt appearing. A file, a drive mapped to a missing folder, an unmapped letter
// and text that does not parse all give kErrorPathNotFound.
TEST_F(DriveFolderTest, NeitherDotsNorLinksLeadOutOfTheDrive) {
  struct Case {
    const char* path;
    int result;
    const char* holds;  // an entry the listing must show
  } cases[] = {
      {"C:\\..\\..", 0, "root.txt"},
      {"C:\\dir\\..\\..\\..", 0, "root.txt"},
      // Links resolve with the drive's folder as root: "/outside" and "../../outside" name
      // C:\outside, which does not exist.
      {"C:\\absolute-link", kErrorPathNotFound, nullptr},
      {"C:\\dir\\relative-link", kErrorPathNotFound, nullptr},
      {"C:\\inside-link", 0, "a.txt"},
      {"C:\\missing", kErrorPathNotFound, nullptr},
      {"C:\\root.txt", kErrorPathNotFound, nullptr},
      {"D:\\", kErrorPathNotFound, nullptr},
      {"Q:\\", kErrorPathNotFound, nullptr},
      {"not a path", kErrorPathNotFound, nullptr},
  };
  for (const Case& c : cases) {
    std::vector<DirectoryEntry> entries;
    ASSERT_EQ(ListWindowsDirectory(c.path, &entries), c.result) << c.path;
    for (const std::string& name : names(entries)) {
      EXPECT_EQ(name.find("secret"), std::string::npos) << c.path;
    }
    if (c.holds != nullptr) {
      const std::vector<std::string> listed = names(entries);
      EXPECT_NE(std::find(listed.begin(), listed.end(), c.holds), listed.end()) << c.path;
    }
  }
  // A file reached through the drive opens with flags 0 and gives a valid descriptor.
  OwnedFd fd;
  EXPECT_EQ(OpenWindowsPath("C:\\dir\\a.txt", 0, &fd), 0);
  EXPECT_GE(fd.get(), 0);
}

TEST_F(DriveFolderTest, FreeSpaceIsTheFolderFileSystems) {
  uint64_t total = 0, free = 0;
  ASSERT_EQ(WindowsFreeSpace("C:\\dir", &total, &free), 0);
  std::string out;
  // stat -f prints total blocks (%b), free blocks (%f) and the fundamental block size (%S) of the
  // file system holding the folder.
  ASSERT_EQ(testsupport::runProgram({"stat", "-f", "-c", "%b %f %S", c_ + "/dir"}, &out), 0);
  std::istringstream fields(out);
  uint64_t blocks = 0, free_blocks = 0, size = 0;
  fields >> blocks >> free_blocks >> size;
  EXPECT_EQ(total, blocks * size);
  // Other programs write to the same file system meanwhile: the free space only roughly agrees.
  const uint64_t expected_free = free_blocks * size;
  // The allowed difference is 64 MiB either way. The subtraction is ordered so that the unsigned
  // difference never wraps.
  EXPECT_LT(free > expected_free ? free - expected_free : expected_free - free, 64ull << 20);
  EXPECT_EQ(WindowsFreeSpace("C:\\missing", &total, &free), kErrorPathNotFound);
}

}  // namespace
}  // namespace platform
