/*
 * Checks that opening an owned folder leaves exact permission bits whatever the umask, and that
 * anything another user could change at the name or on the way to it is refused. A link or file at
 * the name, or a folder or parent others may write without the sticky bit, is refused; so is a
 * link owned by another user anywhere on the way, even when it is reached through our own links or
 * passed on the way up with "..". A refusal returns a negative errno, reports the offending path
 * through refused_at, and leaves nothing made or changed. Cases that need another user's link run
 * only as root, which alone can lchown a link away.
 */
#include "platform/paths/owned_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

// The third argument is passed as nullptr; whatever the result, the returned descriptor must be
// valid exactly when the call returns 0.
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
  // The folder others may write is refused both as the folder itself and as a parent, and is named
  // either way; a sticky parent writable by all passes, as does our own link on the way.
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
  // The refused cases changed nothing: target keeps 0711, the open folder keeps 0777, and no inner
  // folder was made in it.
  EXPECT_EQ(0711u, modeOf(target));
  EXPECT_EQ(0777u, modeOf(open_to_all));
  EXPECT_NE(0, ::access((open_to_all + "/inner").c_str(), F_OK));
}

}  // namespace

namespace {

constexpr uid_t kForeignUid = 65534;

// A link made by another user (root gives it away; others cannot) in the folder of `at`.
bool foreignLink(const std::string& target, const std::string& at) {
  // lchown changes the link itself rather than what it leads to, and fails unless the process may
  // give files away, so the helper then returns false.
  return ::symlink(target.c_str(), at.c_str()) == 0 && ::lchown(at.c_str(), kForeignUid, kForeignUid) == 0;
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Every link on the way counts as the first does, wherever a link before it leads: a link of
// another user's in a sticky folder is refused and named, and nothing is made where it leads.
TEST(OpenOwnedFolder, EveryLinkOnTheWayIsCheckedAsTheFirst) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  testsupport::TempDir dir;
  const std::string root_only = dir.file("root-only");
  const std::string sticky = dir.file("sticky");
  const std::string ours = dir.file("ours");
  ASSERT_EQ(0, ::mkdir(root_only.c_str(), 0700));
  ASSERT_EQ(0, ::mkdir(sticky.c_str(), 0700));
  ASSERT_EQ(0, ::chmod(sticky.c_str(), 01777));
  ASSERT_EQ(0, ::mkdir(ours.c_str(), 0755));
  // The one foreign link: owned by another user, in a sticky folder, and leading to a folder only
  // root can enter.
  ASSERT_TRUE(foreignLink(root_only, sticky + "/theirs"));
  ASSERT_EQ(0, ::symlink((sticky + "/theirs").c_str(), dir.file("to-theirs").c_str()));
  ASSERT_EQ(0, ::symlink("sticky/theirs", dir.file("relative-to-theirs").c_str()));
  ASSERT_EQ(0, ::symlink("ours", dir.file("to-ours").c_str()));
  ASSERT_EQ(0, ::symlink("to-ours", dir.file("to-to-ours").c_str()));
  // This way goes through theirs and back up with "..", so later steps such as ours are reached
  // only after passing the foreign link.
  ASSERT_EQ(0, ::symlink((sticky + "/theirs/..").c_str(), dir.file("up-through-theirs").c_str()));

  struct Case {
    const char* name;
    std::string path;
    int rc;
    std::string refused_at;
  };
  // Every refused way reaches theirs only after other steps: through our absolute or relative
  // link, after ".." from ours, or on the way back up; refused_at names theirs each time. A chain
  // of two of our own links passes and makes the folder in ours.
  const Case cases[] = {
      {"our link to their link", dir.file("to-theirs/made"), -EPERM, sticky + "/theirs"},
      {"our relative link to their link", dir.file("relative-to-theirs/made"), -EPERM, sticky + "/theirs"},
      {"their link named after ours", dir.file("to-ours/../sticky/theirs/made"), -EPERM, sticky + "/theirs"},
      {"up through their link", dir.file("up-through-theirs/ours/made"), -EPERM, sticky + "/theirs"},
      {"a chain of our own links", dir.file("to-to-ours/made"), 0, ""},
  };
  for (const Case& c : cases) {
    std::string refused_at;
    EXPECT_EQ(c.rc, openOwned(c.path, platform::kDataFolderMode, &refused_at)) << c.name;
    EXPECT_EQ(c.refused_at, refused_at) << c.name;
    // Checked after every case: nothing is made inside root_only, where theirs leads.
    EXPECT_FALSE(exists(root_only + "/made")) << c.name;
  }
  EXPECT_TRUE(exists(ours + "/made"));
  EXPECT_EQ(0700u, modeOf(root_only));
}

// The folders missing on the way are made one at a time, each once its parent passed; a link
// that fails its check leaves nothing made where it leads.
TEST(OpenOwnedFolderMakingWay, MakesEachMissingFolderAfterItsParentsCheck) {
  testsupport::TempDir dir;
  platform::UniqueFd folder;
  std::string refused_at;
  // a, b and c are all missing; c takes the requested mode while the folder made on the way, a/b,
  // is expected at 0755.
  ASSERT_EQ(0, platform::OpenOwnedFolderMakingWay(dir.file("a/b/c"), platform::kDataFolderMode, &folder, &refused_at));
  EXPECT_TRUE(folder.valid());
  EXPECT_EQ(platform::kDataFolderMode, modeOf(dir.file("a/b/c")));
  EXPECT_EQ(0755u, modeOf(dir.file("a/b")));
  // A relative path is refused with -EINVAL.
  EXPECT_EQ(-EINVAL, platform::OpenOwnedFolderMakingWay("relative/c", platform::kDataFolderMode, &folder, &refused_at));

  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  const std::string root_only = dir.file("root-only");
  ASSERT_EQ(0, ::mkdir(root_only.c_str(), 0700));
  ASSERT_TRUE(foreignLink(root_only, dir.file("theirs")));
  // Refused at the foreign link itself, before anything below it is made: neither x nor its child
  // appears in root_only.
  EXPECT_EQ(-EPERM, platform::OpenOwnedFolderMakingWay(dir.file("theirs/x/y"), platform::kDataFolderMode, &folder,
                                                       &refused_at));
  EXPECT_EQ(dir.file("theirs"), refused_at);
  EXPECT_FALSE(exists(root_only + "/x"));
}

// An administrator's own link (a folder moved to a larger disk) resolves to where it leads; a
// way through another user's link does not resolve at all.
TEST(ResolveOwnedPath, GivesTheWayWithoutLinksOnlyWhenEveryLinkPasses) {
  testsupport::TempDir dir;
  const std::string moved = dir.file("moved");
  ASSERT_EQ(0, ::mkdir(moved.c_str(), 0755));
  ASSERT_EQ(0, ::symlink("moved", dir.file("link").c_str()));
  std::string real;
  // Compared with realpath of the target, so links in the temporary folder's own path are resolved
  // on both sides alike.
  ASSERT_EQ(0, platform::ResolveOwnedPath(dir.file("link"), &real));
  char* expected = ::realpath(moved.c_str(), nullptr);
  ASSERT_NE(nullptr, expected);
  EXPECT_EQ(std::string(expected), real);
  std::free(expected);

  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  ASSERT_TRUE(foreignLink(moved, dir.file("theirs")));
  // The same folder reached through another user's link does not resolve and gives -EPERM.
  EXPECT_EQ(-EPERM, platform::ResolveOwnedPath(dir.file("theirs"), &real));
}

}  // namespace
