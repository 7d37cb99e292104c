/*
 * Checks the pure helpers around the update package: the file name built from a version object and
 * an architecture, the check that a path sits directly inside a folder, and the placement that
 * moves a received file onto the package name. Each name case pairs a version with whether it is
 * accepted and the expected name, and refused versions must leave the output untouched. Placement
 * runs in a temporary folder and covers both the replacing move and the fallback to the received
 * file.
 */
#include "warden/events/update_agent_package.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/files/move_file.h"
#include "platform/installer/private_folder.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

// version_json_hint only labels failures; a null name means the name is accepted but not compared.
struct NameCase {
  const char* version_json_hint;
  PObject version;
  bool accepted;
  const char* name;
};

PObject version(const PObject& major, const PObject& minor, const PObject& mini, const PObject& build) {
  PObject v;
  v["major"] = major;
  v["minor"] = minor;
  v["mini"] = mini;
  v["build"] = build;
  return v;
}

TEST(UpdatePackageName, FollowsTheVersion) {
  // Text numbers count as 0 ("2" gives 0), an integer build prints as it is, and an empty object
  // gives 0.0.0 with an empty build. Separators, a backslash, a line feed or more than
  // kMaxBuildLength characters are refused, while exactly kMaxBuildLength is accepted.
  const NameCase cases[] = {
      {"2.0.5-0700", version(2, 0, 5, "0700"), true, "Velmarin Harbrix Agent-2.0.5-0700-x64.msi"},
      {"texts for numbers", version("2", 1, 7, "0621"), true, "Velmarin Harbrix Agent-0.1.7-0621-x64.msi"},
      {"integer build", version(3, 0, 0, 812), true, "Velmarin Harbrix Agent-3.0.0-812-x64.msi"},
      {"nothing", PObject(), true, "Velmarin Harbrix Agent-0.0.0--x64.msi"},
      {"separator", version(2, 0, 5, "../../etc/x"), false, ""},
      {"backslash", version(2, 0, 5, "..\\x"), false, ""},
      {"line feed", version(2, 0, 5, "07\n00"), false, ""},
      {"too long", version(2, 0, 5, std::string(kMaxBuildLength + 1, '7')), false, ""},
      {"longest", version(2, 0, 5, std::string(kMaxBuildLength, '7')), true,
       nullptr},
  };
  for (const NameCase& c : cases) {
    // The pre-filled value proves that a refusal writes nothing.
    std::string name = "untouched";
    EXPECT_EQ(c.accepted, updatePackageFileName(c.version, "x64", &name)) << c.version_json_hint;
    if (!c.accepted) {
      EXPECT_EQ("untouched", name) << c.version_json_hint;
    } else if (c.name != nullptr) {
      EXPECT_EQ(c.name, name) << c.version_json_hint;
    }
  }
}

TEST(UpdatePackageName, InsideFolder) {
  EXPECT_TRUE(isDirectlyInside("/tmp/f/-abc", "/tmp/f"));
  // A trailing slash names nothing, a nested path is two levels deep, /tmp/fx only shares a
  // prefix, and the folder itself or an empty path is not inside.
  EXPECT_FALSE(isDirectlyInside("/tmp/f/", "/tmp/f"));
  EXPECT_FALSE(isDirectlyInside("/tmp/f/a/b", "/tmp/f"));
  EXPECT_FALSE(isDirectlyInside("/tmp/fx/a", "/tmp/f"));
  EXPECT_FALSE(isDirectlyInside("/tmp/f", "/tmp/f"));
  EXPECT_FALSE(isDirectlyInside("", ""));
}

TEST(UpdatePackagePlacement, OlderPackageMakesWay) {
  testsupport::TempDir dir;
  const std::string received = dir.file("-received");
  const std::string package = dir.file("Velmarin Harbrix Agent-2.0.5-0700-x64.msi");
  ASSERT_TRUE(testsupport::writeFile(received, "new package"));
  ASSERT_TRUE(testsupport::writeFile(package, "older package"));
  // An existing file at the package path is replaced, the package path is returned, and the
  // received file is gone.
  EXPECT_EQ(package, placeUpdatePackage(received, package, dir.path()));
  EXPECT_EQ("new package", testsupport::readFile(package));
  EXPECT_FALSE(platform::PathExists(received));
  // Nothing else is left in the folder.
  platform::DeleteFile(package);
  // rmdir succeeds only on an empty folder, which proves nothing else was left; mkdir then
  // restores the folder for TempDir's cleanup.
  EXPECT_EQ(0, rmdir(dir.path().c_str()));
  EXPECT_EQ(0, mkdir(dir.path().c_str(), 0700));
}

TEST(UpdatePackagePlacement, FailedMoveRunsFromTheReceivedFile) {
  testsupport::TempDir dir;
  const std::string received = dir.file("-received");
  ASSERT_TRUE(testsupport::writeFile(received, "package"));
  const std::string package = dir.file("no-such-folder/package.msi");
  // The destination lies in a missing subfolder, so the move fails and the received path is
  // returned with its content intact.
  EXPECT_EQ(received, placeUpdatePackage(received, package, dir.path()));
  EXPECT_EQ("package", testsupport::readFile(received));
}

}  // namespace
