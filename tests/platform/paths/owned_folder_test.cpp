#include "platform/paths/owned_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/paths/folder_mode.h"
#include "tests/support/temp_dir.h"

namespace {

// Sets the process umask for the life of the object.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : saved_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(saved_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t saved_;
};

mode_t modeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(0, ::lstat(path.c_str(), &st)) << path;
  return st.st_mode & 07777;
}

int openOwned(const std::string& path, mode_t mode, std::string* refused_at = nullptr) {
  platform::UniqueFd folder;
  const int rc = platform::OpenOwnedFolder(path, mode, nullptr, &folder, refused_at);
  EXPECT_EQ(rc == 0, folder.valid()) << path;
  return rc;
}

TEST(OpenOwnedFolder, TheModeIsExactWhateverTheUmaskAndAnExistingFolderIsCorrected) {
  testsupport::TempDir dir;
  struct Case {
    const char* name;
    mode_t umask;
    mode_t existing;  // 0: the folder is new
    mode_t mode;
  };
  const Case cases[] = {
      {"data folder under umask 000", 0000, 0, platform::kDataFolderMode},
      {"data folder under umask 077", 0077, 0, platform::kDataFolderMode},
      {"private folder under umask 000", 0000, 0, platform::kPrivateFolderMode},
      {"private folder under umask 777", 0777, 0, platform::kPrivateFolderMode},
      {"data folder left 0700", 0000, 0700, platform::kDataFolderMode},
      {"private folder left 0755", 0022, 0755, platform::kPrivateFolderMode},
      {"sticky and setgid bits go", 0022, 03755, platform::kDataFolderMode},
  };
  for (const Case& c : cases) {
    const std::string path = dir.file(std::string("f-") + std::to_string(&c - cases));
    if (c.existing != 0) {
      ASSERT_EQ(0, ::mkdir(path.c_str(), 0700));
      ASSERT_EQ(0, ::chmod(path.c_str(), c.existing));
    }
    {
      ScopedUmask mask(c.umask);
      EXPECT_EQ(0, openOwned(path, c.mode)) << c.name;
    }
    EXPECT_EQ(c.mode, modeOf(path)) << c.name;
  }
}

// What stands at the name, or on the way to it, that another could change: refused, named, and
// left as it was.
TEST(OpenOwnedFolder, WhatAnotherCouldChangeIsRefusedNamedAndLeftAlone) {
  testsupport::TempDir dir;
  const std::string target = dir.file("target");
  ASSERT_EQ(0, ::mkdir(target.c_str(), 0711));
  ASSERT_EQ(0, ::chmod(target.c_str(), 0711));
  const std::string link = dir.file("link");
  ASSERT_EQ(0, ::symlink(target.c_str(), link.c_str()));
  const std::string file = dir.file("file");
  FILE* f = std::fopen(file.c_str(), "w");
  ASSERT_NE(nullptr, f);
  std::fclose(f);
  const std::string open_to_all = dir.file("open");
  ASSERT_EQ(0, ::mkdir(open_to_all.c_str(), 0700));
  ASSERT_EQ(0, ::chmod(open_to_all.c_str(), 0777));
  const std::string sticky = dir.file("sticky");
  ASSERT_EQ(0, ::mkdir(sticky.c_str(), 0700));
  ASSERT_EQ(0, ::chmod(sticky.c_str(), 01777));

  struct Case {
    const char* name;
    std::string path;
    int rc;
    std::string refused_at;  // "" when nothing was refused
  };
  const Case cases[] = {
      {"a link at its name", link, -ENOTDIR, link},
      {"a file at its name", file, -ENOTDIR, file},
      {"a folder of ours others may write", open_to_all, -EPERM, open_to_all},
      {"a parent others may write", open_to_all + "/inner", -EPERM, open_to_all},
      {"no parent", dir.file("no/parent"), -ENOENT, ""},
      {"a sticky parent others may write", sticky + "/inner", 0, ""},
      {"a link of ours on the way", link + "/inner", 0, ""},
  };
  for (const Case& c : cases) {
    std::string refused_at;
    EXPECT_EQ(c.rc, openOwned(c.path, platform::kDataFolderMode, &refused_at)) << c.name;
    EXPECT_EQ(c.refused_at, refused_at) << c.name;
  }
  EXPECT_EQ(0711u, modeOf(target));
  EXPECT_EQ(0777u, modeOf(open_to_all));
  EXPECT_NE(0, ::access((open_to_all + "/inner").c_str(), F_OK));
}

}  // namespace
