#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/base/error_code.h"
#include "platform/paths/data_directory.h"
#include "platform/volume/machine_description.h"
#include "platform/volume/partition_table.h"
#include "platform/volume/volume.h"
#include "platform/volume/volume_name.h"
#include "tests/support/process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/settled_file.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using testsupport::ScopedEnv;
using testsupport::TempDir;

constexpr uint64_t kImageSector = 512;
constexpr uint64_t kImageMiB = 1 << 20;

// Runs a partitioning tool by argument list, feeding `input` on standard input.
bool runPartitionTool(const std::vector<std::string>& args, const std::string& input = "") {
  testsupport::RunOptions options;
  options.input = input;
  return testsupport::runProgram(args, options) == 0;
}

std::string makeImage(const std::string& path, uint64_t size) {
  std::ofstream(path).close();
  std::filesystem::resize_file(path, size);
  return path;
}

// The disk images are made once for the suite: the partitioning tools take their time.
class VolumeListTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir();
    gpt_ = makeImage(dir_->file("gpt.img"), 64 * kImageMiB);
    ready_ = runPartitionTool({"sgdisk", "-n", "1:2048:+8M", "-u", "1:6E4A0A7B-1C2D-4E5F-8091-A2B3C4D5E6F7",
                      "-t", "1:0700", "-n", "2:0:+16M", "-u",
                      "2:11111111-2222-4333-8444-555555555555", "-t", "2:0700", gpt_});
    mbr_ = makeImage(dir_->file("mbr.img"), 64 * kImageMiB);
    ready_ = ready_ && runPartitionTool({"sfdisk", "-q", mbr_},
                               "label: dos\nlabel-id: 0x12345678\n"
                               "start=2048, size=8M, type=7\n"
                               "start=18432, size=40M, type=5\n"
                               "start=20480, size=8M, type=7\n"
                               "start=40960, size=8M, type=c\n");
    bare_ = makeImage(dir_->file("bare.img"), 4 * kImageMiB);
    std::ofstream(dir_->file("machine.json"))
        << "{\"disks\": [{\"path\": \"" << gpt_ << "\"}, {\"path\": \"" << bare_ << "\"}, "
        << "{\"path\": \"" << dir_->path() << "/missing.img\"}, {\"path\": \"" << mbr_ << "\"}]}";
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(ready_) << "sgdisk or sfdisk failed";
    machine_ = std::make_unique<ScopedEnv>("WARDEN_MACHINE", dir_->file("machine.json"));
  }

  static TempDir* dir_;
  static std::string gpt_, mbr_, bare_;
  static bool ready_;
  std::unique_ptr<ScopedEnv> machine_;
};

TempDir* VolumeListTest::dir_ = nullptr;
std::string VolumeListTest::gpt_, VolumeListTest::mbr_, VolumeListTest::bare_;
bool VolumeListTest::ready_ = false;

TEST_F(VolumeListTest, ListsGptAndMbrVolumesWithStableNames) {
  std::vector<Volume> volumes;
  ASSERT_EQ(ListVolumes(&volumes), ERR_OK);
  ASSERT_EQ(volumes.size(), 5u);
  struct Expect {
    std::string name;
    int disk, number;
    uint64_t offset, length;
  } expected[] = {
      {"\\\\?\\Volume{6e4a0a7b-1c2d-4e5f-8091-a2b3c4d5e6f7}\\", 0, 1, 2048 * kImageSector, 8 * kImageMiB},
      {"\\\\?\\Volume{11111111-2222-4333-8444-555555555555}\\", 0, 2, 2048 * kImageSector + 8 * kImageMiB, 16 * kImageMiB},
      {MbrVolumeName(0x12345678, 2048 * kImageSector), 3, 1, 2048 * kImageSector, 8 * kImageMiB},
      // Logical partitions of the extended chain; the container itself is no volume.
      {MbrVolumeName(0x12345678, 20480 * kImageSector), 3, 5, 20480 * kImageSector, 8 * kImageMiB},
      {MbrVolumeName(0x12345678, 40960 * kImageSector), 3, 6, 40960 * kImageSector, 8 * kImageMiB},
  };
  for (size_t i = 0; i < volumes.size(); ++i) {
    EXPECT_EQ(volumes[i].name, expected[i].name) << i;
    EXPECT_EQ(volumes[i].diskIndex, expected[i].disk) << i;
    EXPECT_EQ(volumes[i].partitionNumber, expected[i].number) << i;
    EXPECT_EQ(volumes[i].offset, expected[i].offset) << i;
    EXPECT_EQ(volumes[i].length, expected[i].length) << i;
  }
  // Names do not change from one listing to the next.
  std::vector<Volume> again;
  ASSERT_EQ(ListVolumes(&again), ERR_OK);
  EXPECT_EQ(again[3].name, volumes[3].name);
}

TEST_F(VolumeListTest, FindsVolumesWithOrWithoutTheTrailingBackslashInAnyCase) {
  Volume v;
  ASSERT_EQ(FindVolume("\\\\?\\Volume{6E4A0A7B-1C2D-4E5F-8091-A2B3C4D5E6F7}", &v), ERR_OK);
  EXPECT_EQ(v.diskPath, gpt_);
  EXPECT_EQ(FindVolume("\\\\?\\Volume{00000000-0000-0000-0000-000000000000}\\", &v), ERR_NOENT);
  EXPECT_TRUE(SameVolumeName("\\\\?\\Volume{ab}\\", "\\\\?\\volume{AB}"));
  EXPECT_FALSE(SameVolumeName("\\\\?\\Volume{ab}", "\\\\?\\Volume{abc}"));
}

TEST_F(VolumeListTest, DiskWithoutPartitionTableHasNone) {
  PartitionTable table;
  EXPECT_EQ(ReadPartitionTable(bare_, &table), ERR_NOENT);
  EXPECT_EQ(ReadPartitionTable(dir_->file("missing.img"), &table), ERR_IO);
  ASSERT_EQ(ReadPartitionTable(mbr_, &table), ERR_OK);
  EXPECT_EQ(table.kind, PartitionTable::kMbr);
  EXPECT_EQ(table.mbrSignature, 0x12345678u);
}

// Windows gives a volume device only to partitions it mounts; the others (the Microsoft
// reserved partition, Linux file systems, swap, unknown types) are no volumes, though device
// numbers still count them so the volumes' names stay where they were.
TEST(VolumeClassTest, ListsOnlyPartitionsThatWindowsGivesAVolume) {
  TempDir dir;
  const std::string gpt = makeImage(dir.file("gpt.img"), 64 * kImageMiB);
  const std::string mbr = makeImage(dir.file("mbr.img"), 64 * kImageMiB);
  struct Part {
    const char* gptType;  // sgdisk type code or GUID
    bool listed;
  } gptParts[] = {
      {"ef00", true},    // EFI system
      {"0c01", false},   // Microsoft reserved
      {"0700", true},    // basic data
      {"2700", true},    // Windows recovery
      {"8300", false},   // Linux file system
      {"8200", false},   // Linux swap
      {"0FC63DAF-8483-4772-8E79-3D69D8477DE5", false},  // Linux file system, by GUID
      {"12345678-9ABC-4DEF-8123-456789ABCDEF", false},  // a type nobody knows
  };
  std::vector<std::string> sgdisk = {"sgdisk"};
  for (size_t i = 0; i < std::size(gptParts); ++i) {
    const std::string n = std::to_string(i + 1);
    sgdisk.insert(sgdisk.end(), {"-n", n + ":0:+4M", "-t", n + ":" + gptParts[i].gptType});
  }
  sgdisk.push_back(gpt);
  ASSERT_TRUE(runPartitionTool(sgdisk));
  // MBR: 1 Windows recovery 0x27, 2 Linux 0x83, 3 FAT32 LBA 0x0c, 4 extended holding
  // 5 swap 0x82, 6 NTFS 0x07, 7 NTFS of a fault-tolerant set 0x87, 8 hidden NTFS 0x17.
  ASSERT_TRUE(runPartitionTool({"sfdisk", "-q", mbr},
                      "label: dos\nlabel-id: 0x0badf00d\n"
                      "start=2048, size=4M, type=27\n"
                      "size=4M, type=83\n"
                      "size=4M, type=c\n"
                      "size=40M, type=5\n"
                      "size=4M, type=82\n"
                      "size=4M, type=7\n"
                      "size=4M, type=87\n"
                      "size=4M, type=17\n"));
  std::ofstream(dir.file("machine.json"))
      << "{\"disks\": [{\"path\": \"" << gpt << "\"}, {\"path\": \"" << mbr << "\"}]}";
  ScopedEnv machine("WARDEN_MACHINE", dir.file("machine.json"));

  PartitionTable gptTable, mbrTable;
  ASSERT_EQ(ReadPartitionTable(gpt, &gptTable), ERR_OK);
  ASSERT_EQ(ReadPartitionTable(mbr, &mbrTable), ERR_OK);
  ASSERT_EQ(gptTable.partitions.size(), std::size(gptParts));
  ASSERT_EQ(mbrTable.partitions.size(), 7u);  // the extended container is no partition here
  // disk, partition number, device number
  std::vector<std::vector<int>> expected = {{0, 1, 1}, {0, 3, 3}, {0, 4, 4},
                                            {1, 1, 9}, {1, 3, 11}, {1, 6, 13}, {1, 7, 14}};
  for (const VolumeDetail detail : {VolumeDetail::kExtents, VolumeDetail::kFull}) {
    std::vector<Volume> volumes;
    ASSERT_EQ(ListVolumes(&volumes, detail), ERR_OK);
    std::vector<std::vector<int>> got;
    for (const Volume& v : volumes) {
      const std::string prefix = "\\Device\\HarddiskVolume";
      ASSERT_EQ(v.deviceName.compare(0, prefix.size(), prefix), 0) << v.deviceName;
      got.push_back({v.diskIndex, v.partitionNumber, std::stoi(v.deviceName.substr(prefix.size()))});
    }
    EXPECT_EQ(got, expected);
  }
  // A partition without a volume cannot be opened as one by its name either.
  for (size_t i = 0; i < std::size(gptParts); ++i) {
    Volume v;
    const std::string name = GptVolumeName(gptTable.partitions[i].uniqueGuid);
    EXPECT_EQ(FindVolume(name, &v, VolumeDetail::kExtents), gptParts[i].listed ? ERR_OK : ERR_NOENT)
        << gptParts[i].gptType;
  }
  Volume linux;
  EXPECT_EQ(FindVolume(MbrVolumeName(0x0badf00d, mbrTable.partitions[1].offset), &linux),
            ERR_NOENT);
}

TEST(MachineDescriptionTest, AcceptsOnlyAListOfDiskPaths) {
  struct Case {
    const char* text;
    int result;
    size_t disks;
  } cases[] = {
      {"{\"disks\": []}", ERR_OK, 0},
      {"{\"disks\": [{\"path\": \"/a.img\"}, {\"path\": \"/dev/sdb\"}]}", ERR_OK, 2},
      {"{\"disks\": [{\"path\": \"\"}]}", ERR_INVAL, 0},
      {"{\"disks\": [{\"file\": \"/a.img\"}]}", ERR_INVAL, 0},
      {"{\"disks\": {}}", ERR_INVAL, 0},
      {"[]", ERR_INVAL, 0},
      {"not json", ERR_INVAL, 0},
  };
  for (const Case& c : cases) {
    MachineDescription d;
    EXPECT_EQ(ParseMachineDescription(c.text, &d), c.result) << c.text;
    if (c.result == ERR_OK) {
      EXPECT_EQ(d.disks.size(), c.disks) << c.text;
    }
  }
}

TEST(MachineDescriptionTest, ComesFromTheDataDirectoryUnlessNamed) {
  TempDir dir;
  ScopedEnv programData("PROGRAMDATA", dir.path());
  ScopedEnv noMachine("WARDEN_MACHINE", std::nullopt);
  EXPECT_EQ(DataDirectory(), dir.file("HarbrixAgent"));
  EXPECT_EQ(MachineDescriptionPath(), dir.file("HarbrixAgent/machine.json"));
  MachineDescription d;
  EXPECT_EQ(LoadMachineDescription(&d), ERR_NOENT);
  ScopedEnv machine("WARDEN_MACHINE", dir.file("m.json"));
  EXPECT_EQ(MachineDescriptionPath(), dir.file("m.json"));
}

// The description is read whole up to 1 MiB: a larger file is refused, a small one parses.
TEST(MachineDescriptionTest, LoadsAFileOfUpToOneMebibyte) {
  TempDir dir;
  ScopedEnv machine("WARDEN_MACHINE", dir.file("m.json"));
  const std::string disks = "{\"disks\": [{\"path\": \"/tmp/disk.img\"}]}";
  struct Case {
    size_t padding;
    int result;
  };
  for (const Case& c : {Case{0, 0}, Case{kImageMiB - disks.size(), 0}, Case{kImageMiB - disks.size() + 1, ERR_INVAL}}) {
    std::ofstream(dir.file("m.json"), std::ios::binary | std::ios::trunc) << disks << std::string(c.padding, ' ');
    MachineDescription d;
    EXPECT_EQ(LoadMachineDescription(&d), c.result) << c.padding;
    if (c.result == 0) {
      ASSERT_EQ(d.disks.size(), 1u);
    }
  }
}

// Every volume lookup loads the description: each load gives what the file holds then, also
// after a rewrite in place that keeps the size.
TEST(MachineDescriptionTest, EachLoadReadsTheFileAsItIsNow) {
  TempDir dir;
  ScopedEnv machine("WARDEN_MACHINE", dir.file("m.json"));
  for (const char* path : {"/tmp/disk1.img", "/tmp/disk2.img", "/tmp/disk1.img"}) {
    std::ofstream(dir.file("m.json"), std::ios::trunc) << "{\"disks\": [{\"path\": \"" << path << "\"}]}";
    MachineDescription d;
    ASSERT_EQ(LoadMachineDescription(&d), ERR_OK);
    ASSERT_EQ(d.disks.size(), 1u);
    EXPECT_EQ(d.disks[0].path, path);
  }
  std::ofstream(dir.file("m.json"), std::ios::trunc) << "{\"disks\": 1}";
  MachineDescription d;
  EXPECT_EQ(LoadMachineDescription(&d), ERR_INVAL);
}

// A load of a description that has not changed for a while reads only its status; a change made
// then, in place and keeping the size, is still seen at the next load.
TEST(MachineDescriptionTest, ALoadSeesAChangeMadeLongAfterTheLastWrite) {
  TempDir dir;
  ScopedEnv machine("WARDEN_MACHINE", dir.file("m.json"));
  for (const char* path : {"/tmp/disk1.img", "/tmp/disk2.img"}) {
    std::ofstream(dir.file("m.json"), std::ios::trunc)
        << "{\"disks\": [{\"path\": \"" << path << "\"}]}";
    for (int settled = 0; settled < 2; ++settled) {
      MachineDescription d;
      ASSERT_EQ(LoadMachineDescription(&d), ERR_OK);
      ASSERT_EQ(d.disks.size(), 1u);
      EXPECT_EQ(d.disks[0].path, path);
      ASSERT_TRUE(testsupport::waitUntilSettled(dir.file("m.json")));
    }
  }
  std::filesystem::remove(dir.file("m.json"));
  MachineDescription d;
  EXPECT_EQ(LoadMachineDescription(&d), ERR_NOENT);
}

TEST(VolumeNameTest, MbrNamesAreVersion5GuidsOfSignatureAndOffset) {
  const std::string a = MbrVolumeName(0x74091d91, 1048576);
  EXPECT_EQ(a, MbrVolumeName(0x74091d91, 1048576));
  EXPECT_NE(a, MbrVolumeName(0x74091d91, 1048576 + 512));
  EXPECT_NE(a, MbrVolumeName(0x74091d92, 1048576));
  ASSERT_EQ(a.size(), std::string("\\\\?\\Volume{}\\").size() + 36);
  const std::string guid = a.substr(11, 36);
  EXPECT_TRUE(IsGuidText(guid));
  EXPECT_EQ(guid[14], '5');
  EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos);
  EXPECT_EQ(GptVolumeName("not a guid"), "");
}

}  // namespace
}  // namespace platform
