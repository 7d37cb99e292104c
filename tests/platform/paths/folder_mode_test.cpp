/*
 * Checks that MakeFolder leaves exactly the requested permission bits whatever the process umask,
 * including on a folder that already existed with other bits or with setgid and sticky set. A
 * symbolic link or a regular file at the name is refused with -ENOTDIR and left alone, and a
 * missing parent gives -ENOENT.
 */
#include "platform/paths/folder_mode.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

// Sets the process umask for the life of the object.
class ScopedUmask {
 public:
  // umask returns the previous mask; it is saved here and put back on destruction, so later cases
  // and tests start from the umask they had.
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
  // Keeps the permission, setuid, setgid and sticky bits and drops the file type, so 03777 and
  // 0777 compare as different modes.
  return st.st_mode & 07777;
}

TEST(MakeFolder, TheModeIsExactWhateverTheUmaskAndAnExistingFolderIsCorrected) {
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
      {"data folder left 0777", 0000, 0777, platform::kDataFolderMode},
      {"private folder left 0755", 0022, 0755, platform::kPrivateFolderMode},
      {"sticky and setgid bits go", 0022, 03777, platform::kDataFolderMode},
  };
  for (const Case& c : cases) {
    // Each case gets its own folder named from its index in the array, f-0 to f-6.
    const std::string path = dir.file(std::string("f-") + std::to_string(&c - cases));
    if (c.existing != 0) {
      // mkdir's mode is filtered by the umask and chmod's is not, so chmod is what gives the case
      // its exact starting bits, such as 03777.
      ASSERT_EQ(0, ::mkdir(path.c_str(), 0700));
      ASSERT_EQ(0, ::chmod(path.c_str(), c.existing));
    }
    {
      ScopedUmask mask(c.umask);
      // The mask is restored before modeOf runs, so only MakeFolder works under the case's umask.
      EXPECT_EQ(0, platform::MakeFolder(path, c.mode)) << c.name;
    }
    EXPECT_EQ(c.mode, modeOf(path)) << c.name;
  }
}

TEST(MakeFolder, ALinkOrAFileIsRefusedAndLeftAlone) {
  testsupport::TempDir dir;
  const std::string target = dir.file("target");
  ASSERT_EQ(0, ::mkdir(target.c_str(), 0711));
  ASSERT_EQ(0, ::chmod(target.c_str(), 0711));
  const std::string link = dir.file("link");
  ASSERT_EQ(0, ::symlink(target.c_str(), link.c_str()));
  // Refused without following the link: the target keeps its 0711 rather than taking the data
  // folder mode.
  EXPECT_EQ(-ENOTDIR, platform::MakeFolder(link, platform::kDataFolderMode));
  EXPECT_EQ(0711u, modeOf(target));

  const std::string file = dir.file("file");
  FILE* f = fopen(file.c_str(), "w");
  ASSERT_NE(nullptr, f);
  fclose(f);
  EXPECT_EQ(-ENOTDIR, platform::MakeFolder(file, platform::kDataFolderMode));
  EXPECT_EQ(-ENOENT, platform::MakeFolder(dir.file("no/parent"), platform::kDataFolderMode));
}

}  // namespace
