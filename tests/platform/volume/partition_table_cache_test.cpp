// A partition table read again must show the disk as it is now: the parse kept from an earlier
// read may only come back while the bytes it came from are unchanged. Each case reads a disk
// image, changes its table with sfdisk or sgdisk (or by hand where no tool writes the state),
// and reads it again on the same thread; a read on a fresh thread, which has kept nothing, is
// the uncached answer to compare with.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/base/error_code.h"
#include "platform/volume/partition_table.h"
#include "platform/volume/volume.h"
#include "tests/support/process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/settled_file.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using testsupport::TempDir;

constexpr uint64_t kSector = 512;
constexpr uint64_t kMiB = 1 << 20;
constexpr uint64_t kDiskBytes = 64 * kMiB;
// sgdisk's backup GPT: 32 sectors of entries and the header in the last sector.
constexpr uint64_t kGptBackupSectors = 33;

bool runTool(const std::vector<std::string>& args, const std::string& input = "") {
  testsupport::RunOptions options;
  options.input = input;
  return testsupport::runProgram(args, options) == 0;
}

std::string makeImage(const std::string& path) {
  std::ofstream(path).close();
  std::filesystem::resize_file(path, kDiskBytes);
  return path;
}

bool sfdisk(const std::string& disk, const std::string& script) {
  return runTool({"sfdisk", "-q", "--no-reread", "--no-tell-kernel", disk}, script);
}

bool sgdisk(const std::string& disk, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"sgdisk"};
  argv.insert(argv.end(), args.begin(), args.end());
  argv.push_back(disk);
  return runTool(argv);
}

std::vector<unsigned char> readBytes(const std::string& path, uint64_t offset, uint64_t length) {
  std::vector<unsigned char> bytes(length);
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const ssize_t got = fd >= 0 ? pread(fd, bytes.data(), length, static_cast<off_t>(offset)) : -1;
  if (fd >= 0) close(fd);
  if (got != static_cast<ssize_t>(length)) bytes.clear();
  return bytes;
}

bool writeBytes(const std::string& path, uint64_t offset, const std::vector<unsigned char>& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  const ssize_t put = fd >= 0 ? pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)) : -1;
  if (fd >= 0) close(fd);
  return put == static_cast<ssize_t>(bytes.size());
}

// What a table says, in a form that compares and prints.
struct Layout {
  int result = ERR_IO;
  std::vector<std::string> partitions;  // "number offset length type guid"
  bool operator==(const Layout& o) const { return result == o.result && partitions == o.partitions; }
  bool operator!=(const Layout& o) const { return !(*this == o); }
};

std::ostream& operator<<(std::ostream& out, const Layout& layout) {
  out << "result " << layout.result << ":";
  for (const std::string& p : layout.partitions) out << " [" << p << "]";
  return out;
}

Layout readLayout(const std::string& disk) {
  Layout layout;
  PartitionTable table;
  layout.result = ReadPartitionTable(disk, &table);
  for (const PartitionEntry& p : table.partitions) {
    layout.partitions.push_back(std::to_string(p.number) + " " + std::to_string(p.offset) + " " +
                                std::to_string(p.length) + " " + std::to_string(p.mbrType) + " " +
                                p.uniqueGuid);
  }
  return layout;
}

// The same read on a thread of its own, which has no table kept from before.
Layout readUncached(const std::string& disk) {
  Layout layout;
  std::thread([&] { layout = readLayout(disk); }).join();
  return layout;
}

// Offsets and lengths in sectors, in table order.
std::vector<std::pair<uint64_t, uint64_t>> extents(const Layout& layout) {
  std::vector<std::pair<uint64_t, uint64_t>> out;
  for (const std::string& p : layout.partitions) {
    unsigned long long number = 0, offset = 0, length = 0;
    std::sscanf(p.c_str(), "%llu %llu %llu", &number, &offset, &length);
    out.emplace_back(offset / kSector, length / kSector);
  }
  return out;
}

constexpr const char* kMbrLayout =
    "label: dos\nlabel-id: 0x0badcafe\n"
    "start=2048, size=16384, type=7\n"
    "start=20480, size=81920, type=5\n"
    "start=22528, size=16384, type=7\n";
constexpr const char* kGptPartitions[] = {"-n", "1:2048:+8M", "-n", "2:0:+16M"};

class PartitionTableCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testsupport::haveProgram("sfdisk") && testsupport::haveProgram("sgdisk"))
        << "sfdisk and sgdisk are needed";
  }
  std::string mbrDisk(const std::string& name) {
    const std::string disk = makeImage(dir_.file(name));
    EXPECT_TRUE(sfdisk(disk, kMbrLayout));
    return disk;
  }
  std::string gptDisk(const std::string& name) {
    const std::string disk = makeImage(dir_.file(name));
    EXPECT_TRUE(sgdisk(disk, {std::begin(kGptPartitions), std::end(kGptPartitions)}));
    return disk;
  }

  TempDir dir_;
};

TEST_F(PartitionTableCacheTest, ReadingAnUnchangedTableAgainGivesTheSameTable) {
  for (const std::string& disk : {mbrDisk("mbr.img"), gptDisk("gpt.img")}) {
    const Layout first = readLayout(disk);
    ASSERT_EQ(first.result, ERR_OK) << disk;
    EXPECT_EQ(readLayout(disk), first) << disk;
    EXPECT_EQ(readLayout(disk), first) << disk;
    EXPECT_EQ(readUncached(disk), first) << disk;
  }
  PartitionTable table;
  ASSERT_EQ(ReadPartitionTable(dir_.file("mbr.img"), &table), ERR_OK);
  EXPECT_EQ(table.mbrSignature, 0x0badcafeu);
  EXPECT_EQ(table.diskSize, kDiskBytes);
}

// Each change rewrites a different part of the table: the first sector, only an extended boot
// record, or the GPT entries.
struct TableChange {
  const char* name;
  bool gpt;
  std::function<bool(const std::string&)> change;
  std::vector<std::pair<uint64_t, uint64_t>> before, after;  // sectors
  bool firstSectorKept;  // the change leaves sector 0 as it was
};

std::vector<TableChange> tableChanges() {
  return {
      {"primary resized", false,
       [](const std::string& d) {
         return sfdisk(d, "label: dos\nlabel-id: 0x0badcafe\nstart=2048, size=8192, type=7\n"
                          "start=20480, size=81920, type=5\nstart=22528, size=16384, type=7\n");
       },
       {{2048, 16384}, {22528, 16384}}, {{2048, 8192}, {22528, 16384}}, false},
      {"logical resized", false,
       [](const std::string& d) {
         return sfdisk(d, "label: dos\nlabel-id: 0x0badcafe\nstart=2048, size=16384, type=7\n"
                          "start=20480, size=81920, type=5\nstart=22528, size=32768, type=7\n");
       },
       {{2048, 16384}, {22528, 16384}}, {{2048, 16384}, {22528, 32768}}, true},
      {"logical added", false,
       [](const std::string& d) {
         return sfdisk(d, "label: dos\nlabel-id: 0x0badcafe\nstart=2048, size=16384, type=7\n"
                          "start=20480, size=81920, type=5\nstart=22528, size=16384, type=7\n"
                          "start=40960, size=8192, type=83\n");
       },
       {{2048, 16384}, {22528, 16384}}, {{2048, 16384}, {22528, 16384}, {40960, 8192}}, true},
      {"gpt partition resized", true,
       [](const std::string& d) { return sgdisk(d, {"-d", "2", "-n", "2:0:+4M"}); },
       {{2048, 16384}, {18432, 32768}}, {{2048, 16384}, {18432, 8192}}, true},
      {"gpt partition moved", true,
       [](const std::string& d) { return sgdisk(d, {"-d", "1", "-n", "1:4096:+4M"}); },
       {{2048, 16384}, {18432, 32768}}, {{4096, 8192}, {18432, 32768}}, true},
  };
}

TEST_F(PartitionTableCacheTest, AChangedTableIsParsedAnew) {
  for (const TableChange& c : tableChanges()) {
    SCOPED_TRACE(c.name);
    const std::string disk = c.gpt ? gptDisk("changed.img") : mbrDisk("changed.img");
    const Layout before = readLayout(disk);
    ASSERT_EQ(extents(before), c.before);
    const std::vector<unsigned char> sector0 = readBytes(disk, 0, kSector);
    ASSERT_TRUE(c.change(disk));
    ASSERT_EQ(readBytes(disk, 0, kSector) == sector0, c.firstSectorKept);
    const Layout after = readLayout(disk);
    EXPECT_EQ(extents(after), c.after);
    EXPECT_EQ(after, readUncached(disk));
    std::filesystem::remove(disk);
  }
}

// An image file whose status has not changed since its table was last read is not read again;
// a change made long after the image was written must still be seen.
TEST_F(PartitionTableCacheTest, AChangeToAnImageUnwrittenForAWhileIsSeen) {
  const std::vector<TableChange> changes = tableChanges();
  std::vector<std::string> disks;
  for (size_t i = 0; i < changes.size(); ++i) {
    const std::string name = "settled" + std::to_string(i) + ".img";
    disks.push_back(changes[i].gpt ? gptDisk(name) : mbrDisk(name));
    ASSERT_EQ(extents(readLayout(disks[i])), changes[i].before) << changes[i].name;
  }
  for (const std::string& disk : disks) {
    ASSERT_TRUE(testsupport::waitUntilSettled(disk));
  }
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(changes[i].name);
    const Layout settled = readLayout(disks[i]);
    ASSERT_EQ(extents(settled), changes[i].before);
    EXPECT_EQ(readLayout(disks[i]), settled);
    ASSERT_TRUE(changes[i].change(disks[i]));
    const Layout after = readLayout(disks[i]);
    EXPECT_EQ(extents(after), changes[i].after);
    EXPECT_EQ(after, readUncached(disks[i]));
  }
}

TEST_F(PartitionTableCacheTest, AChangedPartitionGuidIsSeen) {
  const std::string disk = gptDisk("guid.img");
  const Layout before = readLayout(disk);
  ASSERT_EQ(before.result, ERR_OK);
  ASSERT_TRUE(sgdisk(disk, {"-u", "2:11111111-2222-4333-8444-555555555555"}));
  const Layout after = readLayout(disk);
  ASSERT_EQ(after.partitions.size(), 2u);
  EXPECT_NE(after.partitions[1].find("11111111-2222-4333-8444-555555555555"), std::string::npos);
  EXPECT_EQ(extents(after), extents(before));
}

// With the primary GPT header destroyed the parse comes from the backup at the disk's end; a
// backup changed afterwards (here: the backup of another disk of the same size, laid out
// differently) must be seen, though nothing at the disk's start changed.
TEST_F(PartitionTableCacheTest, AChangedBackupGptIsSeenWhenThePrimaryIsDamaged) {
  const std::string disk = gptDisk("damaged.img");
  const std::string other = makeImage(dir_.file("other.img"));
  ASSERT_TRUE(sgdisk(other, {"-n", "1:2048:+4M", "-n", "2:0:+4M", "-n", "3:0:+4M"}));
  ASSERT_TRUE(writeBytes(disk, kSector, std::vector<unsigned char>(kSector, 0)));
  const Layout fromBackup = readLayout(disk);
  ASSERT_EQ(extents(fromBackup), (std::vector<std::pair<uint64_t, uint64_t>>{{2048, 16384}, {18432, 32768}}))
      << "libblkid no longer falls back on the backup GPT";

  const uint64_t backupAt = kDiskBytes - kGptBackupSectors * kSector;
  ASSERT_TRUE(writeBytes(disk, backupAt, readBytes(other, backupAt, kGptBackupSectors * kSector)));
  const Layout after = readLayout(disk);
  EXPECT_EQ(extents(after), extents(readUncached(other)));
  EXPECT_EQ(after, readUncached(disk));
}

TEST_F(PartitionTableCacheTest, ADiskReplacedByAnotherFileOfTheSameNameIsReadAnew) {
  const std::string disk = mbrDisk("disk.img");
  const std::string replacement = gptDisk("replacement.img");
  const Layout before = readLayout(disk);
  ASSERT_EQ(before.result, ERR_OK);
  const Layout expected = readUncached(replacement);
  std::filesystem::rename(replacement, disk);
  EXPECT_EQ(readLayout(disk), expected);
  EXPECT_NE(readLayout(disk), before);

  // And a table wiped out is no table, not the one kept.
  ASSERT_TRUE(writeBytes(disk, 0, std::vector<unsigned char>(34 * kSector, 0)));
  ASSERT_TRUE(writeBytes(disk, kDiskBytes - kGptBackupSectors * kSector,
                         std::vector<unsigned char>(kGptBackupSectors * kSector, 0)));
  EXPECT_EQ(readLayout(disk).result, ERR_NOENT);
}

TEST_F(PartitionTableCacheTest, VolumeListingsFollowTheChangedTable) {
  const std::string disk = mbrDisk("listed.img");
  std::ofstream(dir_.file("machine.json")) << "{\"disks\": [{\"path\": \"" << disk << "\"}]}";
  testsupport::ScopedEnv machine("WARDEN_MACHINE", dir_.file("machine.json"));
  std::vector<Volume> volumes;
  ASSERT_EQ(ListVolumes(&volumes, VolumeDetail::kExtents), ERR_OK);
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_EQ(volumes[1].length, 16384 * kSector);
  ASSERT_TRUE(sfdisk(disk, "label: dos\nlabel-id: 0x0badcafe\nstart=2048, size=16384, type=7\n"
                           "start=20480, size=81920, type=5\nstart=22528, size=32768, type=7\n"));
  ASSERT_EQ(ListVolumes(&volumes, VolumeDetail::kExtents), ERR_OK);
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_EQ(volumes[1].length, 32768 * kSector);
}

}  // namespace
}  // namespace platform
