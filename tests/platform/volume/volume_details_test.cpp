/*
 * Checks the volume listing, lookups and disk listing against what sfdisk and blkid report for two
 * test images, and checks how the machine description is parsed and how mount paths are
 * normalized. The suite fixture builds a GPT and an MBR image once and writes a description naming
 * them, with mount paths for two GPT partitions and the MBR disk marked removable. Each fixture
 * test points WARDEN_MACHINE at that file before it calls the listing functions. Tool output is
 * gathered into ToolView records, which serve as the expected values.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/base/error_code.h"
#include "platform/volume/file_system_probe.h"
#include "platform/volume/machine_description.h"
#include "platform/volume/volume.h"
#include "tests/support/disk_images.h"
#include "tests/support/process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using testsupport::ScopedEnv;
using testsupport::TempDir;

// One partition as the partitioning and probing tools report it: the oracle of these tests.
struct ToolView {
  int number = 0;
  // Both are in 512-byte sectors, so they are multiplied by 512 before being compared with the
  // byte offsets and lengths of a Volume.
  uint64_t start = 0, size = 0;  // sectors
  std::string type;              // GPT type GUID, or the MBR type in hexadecimal
  bool bootable = false;
  // A key that blkid does not print is absent from the map. Reading it through operator[] yields
  // "", which is how a range with no file system compares equal to an empty type.
  std::map<std::string, std::string> blkid;  // `blkid -p -o export` of the range
};

// Runs blkid in probe mode over a byte range of the image and splits each output line at its first
// '='. A value that itself contains '=' therefore stays whole, and lines without '=' are dropped.
std::map<std::string, std::string> blkidOf(const std::string& disk, uint64_t offset,
                                           uint64_t size) {
  std::string out;
  testsupport::runProgram({"blkid", "-p", "-O", std::to_string(offset), "-S",
                           std::to_string(size), "-o", "export", disk},
                          &out);
  std::map<std::string, std::string> values;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

// EXPECT rather than ASSERT is used because ASSERT cannot return from a function that returns a
// value. Each sfdisk partition is probed over its own range; for example, start 2048 and size
// 16384 sectors probe bytes 1048576 through 9437183.
std::vector<ToolView> toolView(const std::string& disk) {
  std::string out;
  EXPECT_EQ(testsupport::runProgram({"sfdisk", "--json", disk}, &out), 0);
  Json::Value root;
  std::istringstream(out) >> root;
  std::vector<ToolView> views;
  for (const Json::Value& part : root["partitiontable"]["partitions"]) {
    ToolView view;
    const std::string node = part["node"].asString();
    // The partition number is the node name's suffix after the disk path; a node of "<disk>3"
    // gives 3.
    view.number = std::stoi(node.substr(disk.size()));
    view.start = part["start"].asUInt64();
    view.size = part["size"].asUInt64();
    view.type = part["type"].asString();
    // Non-bootable entries carry no "bootable" key, so the default of false stands in for them.
    view.bootable = part.get("bootable", false).asBool();
    view.blkid = blkidOf(disk, view.start * 512, view.size * 512);
    views.push_back(view);
  }
  return views;
}

std::string lower(std::string text) {
  // The cast to unsigned char keeps a negative char value out of tolower, which would be
  // undefined.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

class VolumeDetailsTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite. error_ starts as "not made" and is cleared only when both
  // images are made, so SetUp fails every test otherwise. When the tools are missing, the function
  // returns before it writes the description.
  static void SetUpTestSuite() {
    dir_ = new TempDir();
    if (!testsupport::haveDiskTools()) {
      error_ = "sgdisk, sfdisk, mkfs.vfat or mkntfs is not installed";
      return;
    }
    gpt_ = dir_->file("gpt.img");
    mbr_ = dir_->file("mbr.img");
    // Short-circuit evaluation means the MBR image is made only after the GPT one succeeds, and
    // either failure leaves its message in error_.
    if (testsupport::makeGptTestDisk(gpt_, &error_) && testsupport::makeMbrTestDisk(mbr_, &error_)) {
      error_.clear();
    }
    // The C++ escapes yield JSON strings such as "C:\\data", which decode to C:\data. Partitions 3
    // and 4 of the GPT image get mount paths, and drive c maps to /srv/c.
    std::ofstream(dir_->file("machine.json"))
        << "{\"disks\": [{\"path\": \"" << gpt_ << "\", \"partitions\": ["
        << "{\"number\": 3, \"mount_paths\": [\"c:/\"]}, {\"number\": 4, \"mount_paths\": "
        << "[\"C:\\\\data\", \"E:\\\\\"]}]}, {\"path\": \"" << mbr_ << "\", \"removable\": true}],"
        << " \"drives\": {\"c\": \"/srv/c\"}}";
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  // The ScopedEnv is held by the fixture, so the variable setting lasts exactly as long as one
  // test.
  void SetUp() override {
    ASSERT_TRUE(error_.empty()) << error_;
    machine_ = std::make_unique<ScopedEnv>("WARDEN_MACHINE", dir_->file("machine.json"));
  }

  static TempDir* dir_;
  static std::string gpt_, mbr_, error_;
  std::unique_ptr<ScopedEnv> machine_;
};

TempDir* VolumeDetailsTest::dir_ = nullptr;
// Only error_ gets the initializer; gpt_ and mbr_ start empty.
std::string VolumeDetailsTest::gpt_, VolumeDetailsTest::mbr_, VolumeDetailsTest::error_ = "not made";

TEST_F(VolumeDetailsTest, PartitionsAndFileSystemsMatchTheTools) {
  std::vector<Volume> volumes;
  ASSERT_EQ(ListVolumes(&volumes), ERR_OK);
  // Device names count partitions in disk then partition order, the Microsoft reserved one
  // too, though Windows gives it no volume: it is not listed.
  std::vector<std::pair<ToolView, int>> tools;  // with its device number
  // device counts every partition except the extended container, in disk and then partition order,
  // the way device numbers are expected to be assigned. tools keeps only the partitions that
  // should be listed, paired with that number.
  int device = 0;
  for (const std::string& disk : {gpt_, mbr_}) {
    for (const ToolView& view : toolView(disk)) {
      if (view.type == "5") continue;  // the extended container is no partition of its own
      ++device;
      if (view.type != "E3C9E316-0B5C-4DB8-817D-F92DF00215AE") tools.emplace_back(view, device);
    }
  }
  // Nine devices but eight volumes means exactly one partition takes a device number without
  // becoming a volume.
  ASSERT_EQ(device, 9);
  ASSERT_EQ(volumes.size(), tools.size());
  ASSERT_EQ(volumes.size(), 8u);
  for (size_t i = 0; i < volumes.size(); ++i) {
    const Volume& v = volumes[i];
    // The reference is non-const because blkid lookups below use map operator[].
    ToolView& t = tools[i].first;
    SCOPED_TRACE(v.diskPath + " partition " + std::to_string(v.partitionNumber));
    EXPECT_EQ(v.partitionNumber, t.number);
    EXPECT_EQ(v.offset, t.start * 512);
    EXPECT_EQ(v.length, t.size * 512);
    EXPECT_EQ(v.diskLength, 128 * testsupport::kImageMiB);
    EXPECT_EQ(v.fileSystem.type, t.blkid["TYPE"]);
    EXPECT_EQ(v.fileSystem.label, t.blkid["LABEL"]);
    EXPECT_EQ(v.fileSystem.version, t.blkid["VERSION"]);
    if (v.isMbr) {
      EXPECT_EQ(v.partitionType, "");
      std::ostringstream hex;
      // std::hex prints the type without a prefix or padding; for example 0x7 gives "7" and 0xc
      // gives "c", which is the form sfdisk uses.
      hex << std::hex << v.mbrType;
      EXPECT_EQ(hex.str(), t.type);
      EXPECT_EQ(v.bootable, t.bootable);
      // MBR numbering gives primary partitions 1 to 4 and logical ones 5 and up.
      EXPECT_EQ(v.logical, v.partitionNumber > 4);
    } else {
      EXPECT_EQ(v.partitionType, lower(t.type));
      EXPECT_FALSE(v.bootable);
      EXPECT_FALSE(v.logical);
    }
    EXPECT_EQ(v.deviceName, "\\Device\\HarddiskVolume" + std::to_string(tools[i].second));
  }
  EXPECT_EQ(WindowsFileSystemName(volumes[0].fileSystem), "FAT32");
  EXPECT_EQ(WindowsFileSystemName(volumes[1].fileSystem), "NTFS");
  // The fourth volume has no file system, so both its probed type and its Windows name are empty.
  EXPECT_EQ(WindowsFileSystemName(volumes[3].fileSystem), "");
  EXPECT_EQ(WindowsFileSystemName(volumes[5].fileSystem), "FAT");
  EXPECT_EQ(volumes[3].fileSystem.type, "");
}

TEST_F(VolumeDetailsTest, NamesAndDeviceNamesAreTheSameOnASecondRun) {
  std::vector<Volume> first, second;
  ASSERT_EQ(ListVolumes(&first), ERR_OK);
  ASSERT_EQ(ListVolumes(&second), ERR_OK);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].name, second[i].name);
    EXPECT_EQ(first[i].deviceName, second[i].deviceName);
  }
}

// The extents-only listing and the lookup by name give what the full listing gives, but for the
// file systems, which only the full forms probe.
TEST_F(VolumeDetailsTest, ExtentsOnlyListingAndLookupAgreeWithTheFullListing) {
  std::vector<Volume> full, extents;
  ASSERT_EQ(ListVolumes(&full), ERR_OK);
  // kExtents does not probe file systems, so only the extents, names and mount paths can be
  // compared with the full listing.
  ASSERT_EQ(ListVolumes(&extents, VolumeDetail::kExtents), ERR_OK);
  ASSERT_EQ(full.size(), extents.size());
  for (size_t i = 0; i < full.size(); ++i) {
    SCOPED_TRACE(full[i].name);
    EXPECT_EQ(extents[i].name, full[i].name);
    EXPECT_EQ(extents[i].deviceName, full[i].deviceName);
    EXPECT_EQ(extents[i].diskPath, full[i].diskPath);
    EXPECT_EQ(extents[i].offset, full[i].offset);
    EXPECT_EQ(extents[i].length, full[i].length);
    EXPECT_EQ(extents[i].mountPaths, full[i].mountPaths);
    EXPECT_EQ(extents[i].fileSystem.type, "");
    for (VolumeDetail detail : {VolumeDetail::kFull, VolumeDetail::kExtents}) {
      Volume found;
      // The name is lowered before the lookup, so a match shows that lookup ignores case.
      ASSERT_EQ(FindVolume(lower(full[i].name), &found, detail), ERR_OK);
      EXPECT_EQ(found.name, full[i].name);
      EXPECT_EQ(found.deviceName, full[i].deviceName);
      EXPECT_EQ(found.offset, full[i].offset);
      EXPECT_EQ(found.mountPaths, full[i].mountPaths);
      EXPECT_EQ(found.fileSystem.type,
                detail == VolumeDetail::kFull ? full[i].fileSystem.type : "");
      EXPECT_EQ(found.fileSystem.label,
                detail == VolumeDetail::kFull ? full[i].fileSystem.label : "");
    }
  }
  EXPECT_EQ(full[2].fileSystem.type, "ntfs");
  Volume none;
  EXPECT_EQ(FindVolume("\\\\?\\Volume{00000000-0000-0000-0000-000000000000}\\", &none,
                       VolumeDetail::kExtents),
            ERR_NOENT);
}

TEST_F(VolumeDetailsTest, MountPathsAndRemovableDisksComeFromTheDescription) {
  std::vector<Volume> volumes;
  ASSERT_EQ(ListVolumes(&volumes), ERR_OK);
  // The description's "c:/" comes back upper-cased, with a backslash and a trailing separator.
  // "C:\\data" gains a trailing backslash.
  EXPECT_EQ(volumes[1].mountPaths, std::vector<std::string>{"C:\\"});
  EXPECT_EQ(volumes[2].mountPaths, (std::vector<std::string>{"C:\\data\\", "E:\\"}));
  EXPECT_TRUE(volumes[0].mountPaths.empty());
  EXPECT_FALSE(volumes[0].diskRemovable);
  // The GPT disk gives four volumes, indexes 0 to 3, so index 4 is the first on the removable MBR
  // disk.
  EXPECT_TRUE(volumes[4].diskRemovable);

  std::vector<Disk> disks;
  ASSERT_EQ(ListDisks(&disks), ERR_OK);
  ASSERT_EQ(disks.size(), 2u);
  EXPECT_FALSE(disks[0].isMbr);
  EXPECT_TRUE(disks[1].isMbr);
  EXPECT_TRUE(disks[1].removable);
  EXPECT_TRUE(disks[1].readable);
  EXPECT_EQ(disks[1].length, 128 * testsupport::kImageMiB);
}

TEST_F(VolumeDetailsTest, APathBelongsToTheVolumeWithTheLongestMountPath) {
  struct Case {
    const char* path;
    int result;
    int volume;  // index in the listing
    const char* mount;
  } cases[] = {
      {"C:\\Windows\\system32", ERR_OK, 1, "C:\\"},
      {"c:/data/reports/q1.txt", ERR_OK, 2, "C:\\data\\"},
      {"C:\\data", ERR_OK, 2, "C:\\data\\"},
      {"C:\\database\\x", ERR_OK, 1, "C:\\"},
      {"e:\\", ERR_OK, 2, "E:\\"},
      {"D:\\", ERR_NOENT, 0, ""},
      {"relative\\path", ERR_INVAL, 0, ""},
  };
  std::vector<Volume> volumes;
  ASSERT_EQ(ListVolumes(&volumes), ERR_OK);
  for (const Case& c : cases) {
    Volume v;
    std::string mount;
    ASSERT_EQ(FindVolumeForPath(c.path, &v, &mount), c.result) << c.path;
    if (c.result == ERR_OK) {
      EXPECT_EQ(v.name, volumes[c.volume].name) << c.path;
      EXPECT_EQ(mount, c.mount) << c.path;
    }
  }
}

TEST(MachineDescriptionDetailsTest, ReadsRemovableMountPathsAndDriveFolders) {
  MachineDescription d;
  ASSERT_EQ(ParseMachineDescription(
                "{\"disks\": [{\"path\": \"/a.img\", \"removable\": true, \"partitions\": "
                "[{\"number\": 2, \"mount_paths\": [\"c:\", \"D:/x/y/\"]}, {\"number\": 3}]}],"
                " \"drives\": {\"c\": \"/srv/c\", \"D\": \"/srv/d\"}}",
                &d),
            ERR_OK);
  ASSERT_EQ(d.disks.size(), 1u);
  // Drive keys are upper-cased, "c" to 'C', and each mount path is normalized the way
  // NormalizeMountPath does it.
  EXPECT_TRUE(d.disks[0].removable);
  EXPECT_EQ(d.disks[0].mountPaths[2], (std::vector<std::string>{"C:\\", "D:\\x\\y\\"}));
  EXPECT_TRUE(d.disks[0].mountPaths[3].empty());
  EXPECT_EQ(d.driveFolders.at('C'), "/srv/c");
  EXPECT_EQ(d.driveFolders.at('D'), "/srv/d");

  // Without a disk's path or a partition's number the description cannot be read.
  for (const char* text : {"{\"disks\": [{\"path\": \"/a\", \"partitions\": [{\"number\": 0}]}]}",
                           "{\"disks\": [{\"removable\": true}]}", "{\"drives\": {}}"}) {
    // The third text lacks "disks", so that key is required, unlike "drives".
    EXPECT_EQ(ParseMachineDescription(text, &d), ERR_INVAL) << text;
  }
}

// A malformed value of an optional key is refused alone: the key keeps its default and the
// rest of the description serves.
TEST(MachineDescriptionDetailsTest, MalformedOptionalKeyIsRefusedAlone) {
  // The first disk is valid in every case, and its mount path must still be read after the
  // refusal.
  const std::string disk = "{\"path\": \"/a\", \"partitions\": [{\"number\": 2, \"mount_paths\": [\"C:\"]}]}";
  struct Case {
    const char* member;  // a top-level member, or a member of the second disk
    bool ofDisk;
    const char* key;     // as the refusal names it
    const char* value;   // as the refusal gives it
  } cases[] = {
      {"\"removable\": 1", true, "disks[1].removable", "1"},
      {"\"partitions\": [{\"number\": 1, \"mount_paths\": [\"x\"]}]", true, "disks[1].partitions[0].mount_paths", "[\"x\"]"},
      {"\"partitions\": [{\"number\": 1, \"mount_paths\": [\"C:\\\\..\\\\\"]}]", true,
       "disks[1].partitions[0].mount_paths", "[\"C:\\\\..\\\\\"]"},
      {"\"drives\": {\"CD\": \"/srv\"}", false, "drives", "{\"CD\":\"/srv\"}"},
      {"\"drives\": {\"C\": \"relative\"}", false, "drives", "{\"C\":\"relative\"}"},
      {"\"drives\": []", false, "drives", "[]"},
      {"\"system_drive\": 3", false, "system_drive", "3"},
  };
  for (const Case& c : cases) {
    // For example, "system_drive": 3 gives {"disks": [<disk>, {"path": "/b"}], "system_drive": 3}.
    // A disk member is placed inside the second disk instead.
    const std::string second = c.ofDisk ? std::string("{\"path\": \"/b\", ") + c.member + "}" : "{\"path\": \"/b\"}";
    const std::string text = "{\"disks\": [" + disk + ", " + second + "]" +
                             (c.ofDisk ? std::string() : std::string(", ") + c.member) + "}";
    MachineDescription d;
    ASSERT_EQ(ParseMachineDescription(text, &d), ERR_OK) << text;
    // Exactly one refusal is recorded. Its value is the offending JSON re-serialized compactly,
    // which is why the expected values carry no spaces.
    ASSERT_EQ(d.refused.size(), 1u) << text;
    EXPECT_EQ(d.refused[0].key, c.key) << text;
    EXPECT_EQ(d.refused[0].value, c.value) << text;
    ASSERT_EQ(d.disks.size(), 2u) << text;
    EXPECT_EQ(d.disks[0].mountPaths[2], std::vector<std::string>{"C:\\"}) << text;
    // Every refused key keeps its default: not removable, no drive folders, and a system drive of
    // 0.
    EXPECT_FALSE(d.disks[1].removable) << text;
    EXPECT_TRUE(d.driveFolders.empty()) << text;
    EXPECT_EQ(d.systemDrive, 0) << text;
  }
}

TEST(MachineDescriptionDetailsTest, SystemDriveIsOneDriveLetter) {
  struct Case {
    const char* value;
    char drive;  // 0: the value is refused
  } cases[] = {{"\"C\"", 'C'}, {"\"d:\"", 'D'}, {"\"E:\\\\\"", 'E'}, {"\"\"", 0},
               {"\"CD\"", 0},   {"\"1:\"", 0},   {"\"C:\\\\x\"", 0}, {"3", 0}};
  for (const Case& c : cases) {
    MachineDescription d;
    const std::string text = std::string("{\"disks\": [], \"system_drive\": ") + c.value + "}";
    ASSERT_EQ(ParseMachineDescription(text, &d), ERR_OK) << text;
    EXPECT_EQ(d.systemDrive, c.drive) << text;
    EXPECT_EQ(d.refused.size(), c.drive == 0 ? 1u : 0u) << text;
  }
  MachineDescription unnamed;
  ASSERT_EQ(ParseMachineDescription("{\"disks\": []}", &unnamed), ERR_OK);
  // An absent key also gives 0, without a refusal.
  EXPECT_EQ(unnamed.systemDrive, 0);
}

TEST(MachineDescriptionDetailsTest, MountPathsTakeOneWindowsForm) {
  struct Case {
    const char* text;
    const char* normal;
  } cases[] = {
      {"C:", "C:\\"},         {"c:\\", "C:\\"},          {"C:/", "C:\\"},
      {"C:\\dir", "C:\\dir\\"}, {"c:/a/b/", "C:\\a\\b\\"}, {"C:dir", ""},
      {"C:\\\\dir", ""},      {"C:\\.\\", ""},           {"C:\\a\\..", ""},
      {"1:\\", ""},           {"", ""},                  {"\\\\?\\Volume{x}\\", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormalizeMountPath(c.text), c.normal) << c.text;
  }
}

TEST(MachineDescriptionDetailsTest, ReadsTheShadowStorageBoundAPositiveCountOfBytes) {
  MachineDescription d;
  ASSERT_EQ(ParseMachineDescription("{\"disks\": []}", &d), ERR_OK);
  EXPECT_EQ(d.shadowStorageMaxBytes, 0u);  // not given
  ASSERT_EQ(ParseMachineDescription("{\"disks\": [], \"shadow_storage_max_bytes\": 21474836480}", &d),
            ERR_OK);
  // 21474836480 is 20 × 1073741824, larger than 32 bits can hold, so the bound must be read as a
  // 64-bit count.
  EXPECT_EQ(d.shadowStorageMaxBytes, 21474836480u);
  // Refused alone: the default bound, the disks as described.
  for (const char* bound : {"0", "-1", "\"10G\"", "1.5", "true", "1e30", "null", "{}"}) {
    const std::string text =
        std::string("{\"disks\": [{\"path\": \"/a\"}], \"shadow_storage_max_bytes\": ") + bound + "}";
    MachineDescription refused;
    ASSERT_EQ(ParseMachineDescription(text, &refused), ERR_OK) << text;
    EXPECT_EQ(refused.shadowStorageMaxBytes, 0u) << text;
    ASSERT_EQ(refused.refused.size(), 1u) << text;
    EXPECT_EQ(refused.refused[0].key, "shadow_storage_max_bytes");
    EXPECT_EQ(refused.disks.size(), 1u) << text;
  }
}

}  // namespace
}  // namespace platform
