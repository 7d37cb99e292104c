/*
 * Tests cleanupSnapshotRecord and the pieces it uses. For each interval of each disk image, a
 * shadow-copy interval deletes the snapshot from platform::SnapshotRegistry, meaning its record,
 * volume copy and digest file. A file-copy interval removes its file only if removeFileBelow
 * accepts it as lying below the data directory. The fixture opens the registry at its default
 * folder and removes the shadow and images folders after each test. Later tests drive ShadowCopy
 * directly: its COM flag and context, its error codes for deletes, and its path lookup.
 */
#include "warden/control/snapshot_cleanup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/snapshot/snapshot_registry.h"
#include "tests/warden/support/agent_fixture.h"
#include "warden/engine/snapshot/contained_file_remove.h"
#include "warden/engine/snapshot/shadow_copy.h"
#include "warden/log/text_convert.h"

namespace {

constexpr const char kSnapshotId[] = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
// The same identifier in upper case; the tests show identifiers match regardless of case.
constexpr const char kSnapshotIdUpper[] = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
constexpr const char kOtherSnapshotId[] = "11111111-2222-3333-4444-555555555555";
// Set identifier written into every test snapshot.
constexpr const char kSetId[] = "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee";

SnapshotInterval fileInterval(const std::string& path) {
  SnapshotInterval interval;
  interval.type = SnapshotInterval::kFileCopy;
  interval.path = path;
  return interval;
}

SnapshotInterval shadowInterval(const std::string& id) {
  SnapshotInterval interval;
  interval.type = SnapshotInterval::kShadowCopy;
  interval.snapshot_id = id;
  return interval;
}

// One disk image holding the given intervals.
SnapshotRecord recordWith(const std::vector<SnapshotInterval>& intervals) {
  SnapshotRecord record;
  DiskImage image;
  image.intervals = intervals;
  record.disk_images.push_back(image);
  return record;
}

class SnapshotCleanupTest : public agent_test::AgentTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first so the registry is built over the reset data directory.
    agent_test::AgentTest::SetUp();
    registry_ = std::make_unique<platform::SnapshotRegistry>(
        platform::SnapshotRegistry::DefaultFolder());
  }
  void TearDown() override {
    std::error_code ec;
    // Errors are ignored, since either folder may never have been made.
    std::filesystem::remove_all(dataDir() + "/shadow", ec);
    std::filesystem::remove_all(dataDir() + "/images", ec);
    agent_test::AgentTest::TearDown();
  }

  // A snapshot of the Linux provider: its record, its volume copy and its block digests.
  void makeSnapshot(const std::string& id) {
    platform::SnapshotRecord record;
    record.id = id;
    record.setId = kSetId;
    record.sourceVolume = "\\\\?\\Volume{01234567-89ab-cdef-0123-456789abcdef}\\";
    // The record's device path is the same volume file written below.
    record.devicePath = registry_->volumePath(id);
    record.creationTime = agent_test::kMonday10am;
    ASSERT_EQ(0, registry_->write(record));
    writeFile(registry_->volumePath(id), "volume bytes");
    writeFile(registry_->digestPath(id), "digests");
  }
  // True while any of the three parts remains, so false means the snapshot is fully gone.
  bool snapshotLeft(const std::string& id) const {
    platform::SnapshotRecord record;
    return registry_->find(id, &record) == 0 || exists(registry_->volumePath(id)) ||
           exists(registry_->digestPath(id));
  }
  std::string imageFile(const std::string& name) {
    const std::string folder = dataDir() + "/images";
    // mkdir's result is not checked, so later calls on the existing folder still write the file.
    mkdir(folder.c_str(), 0700);
    const std::string path = folder + "/" + name;
    writeFile(path, "disk range");
    return path;
  }

  std::unique_ptr<platform::SnapshotRegistry> registry_;
};

TEST_F(SnapshotCleanupTest, RemovesShadowCopiesAndImageFilesOfTheRecord) {
  makeSnapshot(kSnapshotId);
  makeSnapshot(kOtherSnapshotId);
  const std::string image = imageFile("disk0-area.img");
  const std::string kept = imageFile("disk1-area.img");

  // The shadow interval uses the upper-case identifier yet deletes the snapshot made in lower
  // case; the unlisted snapshot and image are kept.
  cleanupSnapshotRecord(recordWith({shadowInterval(kSnapshotIdUpper), fileInterval(image)}));

  EXPECT_FALSE(snapshotLeft(kSnapshotId));
  EXPECT_FALSE(exists(image));
  EXPECT_TRUE(snapshotLeft(kOtherSnapshotId));
  EXPECT_TRUE(exists(kept));
}

TEST_F(SnapshotCleanupTest, MissingPiecesDoNotStopTheRest) {
  const std::string image = imageFile("disk0-area.img");
  // A missing file, an unknown snapshot and a malformed identifier come before the second disk
  // image, whose file is still removed.
  SnapshotRecord record = recordWith({fileInterval(dataDir() + "/images/gone.img"),
                                      shadowInterval(kOtherSnapshotId), shadowInterval("not-a-guid")});
  DiskImage second;
  second.intervals.push_back(fileInterval(image));
  record.disk_images.push_back(second);

  cleanupSnapshotRecord(record);
  EXPECT_FALSE(exists(image));
}

TEST_F(SnapshotCleanupTest, OtherIntervalKindsAreLeftAlone) {
  const std::string image = imageFile("disk0.img");
  SnapshotInterval direct = fileInterval(image);
  // With type set to these raw values, neither interval removes the file.
  direct.type = 2;
  SnapshotInterval skipped = fileInterval(image);
  skipped.type = 4;
  cleanupSnapshotRecord(recordWith({direct, skipped}));
  EXPECT_TRUE(exists(image));
}

TEST_F(SnapshotCleanupTest, RefusesPathsOutsideTheDataDirectory) {
  const std::string outside = outsideDir();
  const std::string victim = outside + "/victim.img";
  writeFile(victim, "not ours");
  const std::string folder = dataDir() + "/images";
  mkdir(folder.c_str(), 0700);
  // One link points at the outside file and one at the outside folder, to check that links leading
  // out of the data directory are not followed.
  ASSERT_EQ(0, symlink(victim.c_str(), (folder + "/file-link.img").c_str()));
  ASSERT_EQ(0, symlink(outside.c_str(), (folder + "/folder-link").c_str()));

  // A relative path that climbs from the images folder up to the outside file.
  const std::string relative_up =
      std::filesystem::relative(victim, folder).string();  // "../../../.../victim.img"
  // Each path is refused: outside files, .. escapes, links out, a relative path, a doubled slash,
  // a . segment, the data directory itself and a folder.
  const std::vector<std::string> refused = {
      victim,
      dataDir() + "/../outside.img",
      folder + "/" + relative_up,
      folder + "/file-link.img",
      folder + "/folder-link/victim.img",
      "images/file-link.img",
      dataDir() + "//images/x.img",
      dataDir() + "/images/./x.img",
      dataDir(),
      dataDir() + "/images",
  };
  for (const std::string& path : refused) {
    // The direct calls log nothing under this message; the count below equals the list size, so
    // only the cleanup pass logs, once per path.
    EXPECT_EQ(CONTAINED_REMOVE_REFUSED, removeFileBelow(dataDir(), path)) << path;
  }
  std::vector<SnapshotInterval> intervals;
  for (const std::string& path : refused) intervals.push_back(fileInterval(path));
  cleanupSnapshotRecord(recordWith(intervals));

  EXPECT_TRUE(exists(victim));
  EXPECT_TRUE(exists(folder + "/file-link.img"));
  EXPECT_TRUE(exists(folder + "/folder-link"));
  EXPECT_EQ(static_cast<int>(refused.size()),
            countLogLines("not a file below the data directory"));
}

TEST_F(SnapshotCleanupTest, RemoveFileBelowResults) {
  const std::string image = imageFile("a.img");
  // A trailing slash on the root is accepted.
  EXPECT_EQ(CONTAINED_REMOVE_OK, removeFileBelow(dataDir() + "/", image));
  EXPECT_FALSE(exists(image));
  // Removing again reports missing, as does a file under a folder that does not exist.
  EXPECT_EQ(CONTAINED_REMOVE_MISSING, removeFileBelow(dataDir(), image));
  EXPECT_EQ(CONTAINED_REMOVE_MISSING, removeFileBelow(dataDir(), dataDir() + "/nowhere/a.img"));
  // A relative root is refused even when the path lies under it.
  EXPECT_EQ(CONTAINED_REMOVE_REFUSED, removeFileBelow("relative/root", "relative/root/a.img"));
}

TEST_F(SnapshotCleanupTest, ShadowCopyDeleteResults) {
  makeSnapshot(kSnapshotId);
  ShadowCopy shadow_copy;
  // The context starts at 0 and COM starts uninitialised; a second initializeCOM leaves it
  // initialised.
  EXPECT_EQ(0u, shadow_copy.context());
  EXPECT_FALSE(shadow_copy.comInitialized());
  shadow_copy.initializeCOM();
  shadow_copy.initializeCOM();
  EXPECT_TRUE(shadow_copy.comInitialized());
  shadow_copy.setContext(VSS_CTX_ALL);
  // VSS_CTX_ALL reads back as 0xffffffff.
  EXPECT_EQ(0xffffffffu, shadow_copy.context());

  // A short braced identifier is refused as an invalid argument.
  EXPECT_FALSE(shadow_copy.deleteSnapshot(L"{" + std::wstring(L"0f1e2d3c") + L"}"));
  EXPECT_EQ(ShadowCopy::kErrorInvalidArgument, shadow_copy.lastError());
  // A well-formed identifier with no snapshot reports not found and logs one line.
  EXPECT_FALSE(shadow_copy.deleteSnapshot(L"11111111-2222-3333-4444-555555555555"));
  EXPECT_EQ(ShadowCopy::kErrorObjectNotFound, shadow_copy.lastError());
  EXPECT_EQ(1, countLogLines("Fail on backup_comp->DeleteSnapshots(vss_id, VSS_OBJECT_SNAPSHOT, TRUE, "
                             "&deleted_count, &NondeletedSnapshotID), err = 80042308"));

  // Upper case deletes the snapshot made in lower case, so the following delete fails because it
  // is gone.
  EXPECT_TRUE(shadow_copy.deleteSnapshot(L"0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"));
  EXPECT_FALSE(snapshotLeft(kSnapshotId));
  EXPECT_FALSE(shadow_copy.deleteSnapshot(L"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"));

  shadow_copy.destroyCOM();
  EXPECT_FALSE(shadow_copy.comInitialized());
}

TEST_F(SnapshotCleanupTest, SnapshotPathComesFromTheRegistry) {
  makeSnapshot(kSnapshotId);
  ShadowCopy shadow_copy;
  // The path is the registry's volume path widened from UTF-8; unknown and braced identifiers give
  // an empty path, and lastError stays 0.
  EXPECT_EQ(utf8ToWide(registry_->volumePath(kSnapshotId)),
            shadow_copy.GetSnapshotPath(L"0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"));
  EXPECT_EQ(L"", shadow_copy.GetSnapshotPath(L"11111111-2222-3333-4444-555555555555"));
  EXPECT_EQ(L"", shadow_copy.GetSnapshotPath(L"{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"));
  EXPECT_EQ(0, shadow_copy.lastError());
}

TEST_F(SnapshotCleanupTest, TextThatIsNoIdentifierDeletesNothing) {
  makeSnapshot(kSnapshotId);
  ShadowCopy shadow_copy;
  // A truncated and a braced identifier both delete nothing.
  EXPECT_FALSE(shadow_copy.deleteSnapshot(L"0f1e2d3c-4b5a-6978-8796"));
  EXPECT_FALSE(shadow_copy.deleteSnapshot(L"{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"));
  EXPECT_TRUE(snapshotLeft(kSnapshotId));
}

TEST_F(SnapshotCleanupTest, SnapshotWhoseCopyIsNotAFileKeepsItsRecord) {
  makeSnapshot(kSnapshotId);
  // The volume copy is replaced by a folder of the same name.
  ASSERT_EQ(0, unlink(registry_->volumePath(kSnapshotId).c_str()));
  ASSERT_EQ(0, mkdir(registry_->volumePath(kSnapshotId).c_str(), 0700));

  ShadowCopy shadow_copy;
  EXPECT_FALSE(shadow_copy.deleteSnapshot(L"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"));
  // The delete fails as unexpected and the registry record survives.
  EXPECT_EQ(ShadowCopy::kErrorUnexpected, shadow_copy.lastError());
  platform::SnapshotRecord record;
  EXPECT_EQ(0, registry_->find(kSnapshotId, &record));
}

}  // namespace
