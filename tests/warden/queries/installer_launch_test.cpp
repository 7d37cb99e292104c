/*
 * Tests the platform code that starts the installer. The program comes from the installer
 * variable, or msiexec.exe when it is unset or empty, and other names are looked up on PATH. The
 * tests also cover detached starts with their error numbers and the private temporary folders used
 * for a package. Shell scripts written with mode 0700 stand in for programs, and ScopedEnv changes
 * a variable for one block only.
 */
#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/installer/detached_process.h"
#include "platform/installer/installer.h"
#include "platform/files/move_file.h"
#include "platform/installer/private_folder.h"
#include "tests/support/file_text.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr auto kWait = std::chrono::seconds(20);

// Polls every 10 ms for up to 20 s, because the started program runs detached and there is no
// process to wait on.
bool waitForFile(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  while (!platform::PathExists(path)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

void writeProgram(const std::string& path, const std::string& text) {
  ASSERT_TRUE(testsupport::writeFile(path, text));
  ASSERT_EQ(0, chmod(path.c_str(), 0700));
}

TEST(InstallerLaunch, ProgramComesFromTheEnvironment) {
  {
    testsupport::ScopedEnv unset(platform::kInstallerVariable, std::nullopt);
    EXPECT_EQ("msiexec.exe", platform::InstallerProgram());
  }
  {
    testsupport::ScopedEnv empty(platform::kInstallerVariable, "");
    EXPECT_EQ("msiexec.exe", platform::InstallerProgram());
  }
  testsupport::ScopedEnv set(platform::kInstallerVariable, "/opt/x/install");
  EXPECT_EQ("/opt/x/install", platform::InstallerProgram());
}

TEST(InstallerLaunch, FindsProgramsOnThePath) {
  testsupport::TempDir dir;
  writeProgram(dir.file("tool"), "#!/bin/sh\n");
  ASSERT_TRUE(testsupport::writeFile(dir.file("plain"), "not executable"));
  // The missing folder first on PATH must be skipped. Only executable files count, and a full path
  // is returned as given when it names one.
  testsupport::ScopedEnv path("PATH", "/nonexistent:" + dir.path());
  EXPECT_EQ(dir.file("tool"), platform::FindExecutable("tool"));
  EXPECT_EQ("", platform::FindExecutable("plain"));
  EXPECT_EQ("", platform::FindExecutable("missing"));
  EXPECT_EQ("", platform::FindExecutable(""));
  EXPECT_EQ(dir.file("tool"), platform::FindExecutable(dir.file("tool")));
  EXPECT_EQ("", platform::FindExecutable(dir.path())) << "a folder is no program";
}

TEST(InstallerLaunch, StartsWithTheInstallArguments) {
  testsupport::TempDir dir;
  const std::string out = dir.file("args");
  // The script writes a .tmp file and renames it, so the test never reads a half-written file. $0
  // is listed first, so the first line is the program path.
  writeProgram(dir.file("installer"),
               "#!/bin/sh\nfor a in \"$0\" \"$@\"; do echo \"$a\"; done > \"" + out + ".tmp\"\nmv \"" + out +
                   ".tmp\" \"" + out + "\"\n");
  testsupport::ScopedEnv set(platform::kInstallerVariable, dir.file("installer"));
  int error = -1;
  // A path with a space and quotes checks that the argument reaches the program whole, neither
  // split nor re-quoted.
  ASSERT_EQ(0, platform::StartInstaller("/var/tmp/with space/pkg \"q\".msi", &error));
  // error starts at -1 so the check shows that success sets it to 0.
  EXPECT_EQ(0, error);
  ASSERT_TRUE(waitForFile(out));
  EXPECT_EQ(dir.file("installer") + "\n/i\n/var/tmp/with space/pkg \"q\".msi\n/quiet\n", testsupport::readFile(out));
}

TEST(InstallerLaunch, FailedStartsAreReported) {
  testsupport::TempDir dir;
  int error = 0;
  EXPECT_EQ(-1, platform::StartDetached({dir.file("missing")}, &error));
  EXPECT_EQ(ENOENT, error);
  // Executable, but no format the system can run.
  writeProgram(dir.file("garbage"), "\x01\x02\x03 not a program");
  EXPECT_EQ(-1, platform::StartDetached({dir.file("garbage")}, &error));
  EXPECT_EQ(ENOEXEC, error);
  // An empty argument list is rejected with EINVAL.
  EXPECT_EQ(-1, platform::StartDetached({}, &error));
  EXPECT_EQ(EINVAL, error);
}

TEST(PrivateFolder, TempFolderFollowsTmpdir) {
  std::string folder;
  {
    testsupport::ScopedEnv tmpdir("TMPDIR", "/var/tmp/x");
    ASSERT_EQ(0, platform::TempFolder(&folder));
    EXPECT_EQ("/var/tmp/x/", folder);
  }
  {
    // A relative TMPDIR is not used; the result falls back to /tmp/, and every accepted result
    // ends with a slash.
    testsupport::ScopedEnv tmpdir("TMPDIR", "relative");
    ASSERT_EQ(0, platform::TempFolder(&folder));
    EXPECT_EQ("/tmp/", folder);
  }
  {
    testsupport::ScopedEnv tmpdir("TMPDIR", std::nullopt);
    ASSERT_EQ(0, platform::TempFolder(&folder));
    EXPECT_EQ("/tmp/", folder);
  }
  // A value longer than kMaxTempFolderLength makes TempFolder fail and leaves the output as it
  // was.
  testsupport::ScopedEnv tmpdir("TMPDIR", "/" + std::string(platform::kMaxTempFolderLength, 'a'));
  folder = "untouched";
  EXPECT_EQ(-1, platform::TempFolder(&folder));
  EXPECT_EQ("untouched", folder);
}

TEST(PrivateFolder, FoldersArePrivateAndNeverShared) {
  testsupport::TempDir dir;
  std::string first;
  std::string second;
  // The base is passed with a trailing slash, the form TempFolder returns. Two calls with the same
  // prefix must give different folders.
  ASSERT_EQ(0, platform::MakePrivateFolder(dir.path() + "/", "update-", &first));
  ASSERT_EQ(0, platform::MakePrivateFolder(dir.path() + "/", "update-", &second));
  EXPECT_NE(first, second);
  struct stat st;
  ASSERT_EQ(0, lstat(first.c_str(), &st));
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // Mode 0700 with no special bits means only the owner can enter.
  EXPECT_EQ(0700u, st.st_mode & 07777);

  // Removal takes files and links out without following a link.
  const std::string outside = dir.file("outside");
  ASSERT_TRUE(testsupport::writeFile(outside, "keep"));
  ASSERT_TRUE(testsupport::writeFile(first + "/package.msi", "bytes"));
  ASSERT_EQ(0, symlink(outside.c_str(), (first + "/link").c_str()));
  platform::RemovePrivateFolder(first);
  EXPECT_FALSE(platform::PathExists(first));
  EXPECT_EQ("keep", testsupport::readFile(outside));
  // Creation fails with -1 when the base folder does not exist.
  EXPECT_EQ(-1, platform::MakePrivateFolder(dir.file("missing") + "/", "update-", &first));
}

}  // namespace
