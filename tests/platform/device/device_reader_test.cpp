/*
 * Tests how platform::OpenDevice resolves a name. A physical-drive name opens the matching disk
 * listed in the machine file that WARDEN_MACHINE points to; a shadow-copy device path opens the
 * copy a snapshot record names; any other name opens an existing file of that name. The fixture
 * writes two pattern-filled disk images and the machine file into a temp directory, and
 * addShadowCopy adds a registry record with its copy. The lock tests check flock locks on the copy
 * file while it is read or being removed.
 */
#include "platform/device/device_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/snapshot/snapshot_registry.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::DeviceRead;
using platform::DeviceReader;

// Fills `bytes` bytes with seed + 3*i, wrapped to char, so every offset has a known value:
// pattern(3, 'a') is "adg".
std::string pattern(size_t bytes, char seed) {
  std::string data(bytes, '\0');
  for (size_t i = 0; i < bytes; ++i) data[i] = static_cast<char>(seed + i * 3);
  return data;
}

std::string readAll(DeviceReader& reader, uint64_t at, size_t size, DeviceRead* last) {
  std::string out(size, '\0');
  size_t got = 0;
  int error = 0;
  // Seeks, then makes one read call; `got` counts the bytes that came back, and the string is cut
  // to that count.
  reader.seek(at);
  *last = reader.read(&out[0], size, &got, &error);
  out.resize(got);
  return out;
}

class DeviceReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    disk0_ = dir_.file("disk0.raw");
    disk1_ = dir_.file("disk1.raw");
    // Disk 0 holds 8192 bytes from 'a' and disk 1 holds 4096 bytes from 'q'. The machine file
    // lists them in that order, giving drive numbers 0 and 1.
    std::ofstream(disk0_, std::ios::binary) << pattern(8192, 'a');
    std::ofstream(disk1_, std::ios::binary) << pattern(4096, 'q');
    std::ofstream(dir_.file("machine.json"))
        << "{\"disks\": [{\"path\": \"" << disk0_ << "\"}, {\"path\": \"" << disk1_ << "\"}]}";
  }

  // Registers a snapshot of the Linux provider whose copy holds 2048 pattern bytes; `tag`
  // tells its identifiers and device path from another's.
  static void addShadowCopy(const platform::SnapshotRegistry& registry, char tag, platform::SnapshotRecord* record) {
    // The tag character is spliced into the ids and the device path, so each test's record has its
    // own names.
    record->id = std::string("0123abcd-0000-4000-8000-0000000000") + tag + "a";
    record->setId = std::string("0123abcd-0000-4000-8000-0000000000") + tag + "b";
    record->sourceVolume = std::string("\\\\?\\Volume{0123abcd-0000-4000-8000-0000000000c") + tag + "}\\";
    record->devicePath = std::string("\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy7") + tag;
    record->creationTime = 1700000000;
    // ASSERT only returns from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    ASSERT_EQ(0, registry.write(*record));
    std::ofstream(registry.volumePath(record->id), std::ios::binary) << pattern(2048, 's');
  }

  testsupport::TempDir dir_;
  std::string disk0_, disk1_;
  // dir_ is declared first because these initializers use it. Members are built before SetUp runs,
  // and the variables are restored when the fixture is destroyed.
  testsupport::ScopedEnv machine_{"WARDEN_MACHINE", dir_.file("machine.json")};
  testsupport::ScopedEnv data_{"PROGRAMDATA", dir_.path()};
};

TEST_F(DeviceReaderTest, PhysicalDriveNamesOpenTheDisksOfTheMachine) {
  struct Case {
    int disk;
    std::string bytes;
  } cases[] = {{0, pattern(8192, 'a')}, {1, pattern(4096, 'q')}};
  for (const Case& c : cases) {
    std::unique_ptr<DeviceReader> reader;
    ASSERT_EQ(0, platform::OpenDevice(platform::PhysicalDrivePath(c.disk), &reader));
    EXPECT_EQ(reader->length(), c.bytes.size());
    DeviceRead last;
    EXPECT_EQ(readAll(*reader, 100, 50, &last), c.bytes.substr(100, 50));
    EXPECT_EQ(last, DeviceRead::kData);
    EXPECT_EQ(reader->position(), 150u);
    uint64_t length = 0;
    EXPECT_EQ(0, platform::DiskLength(c.disk, &length));
    EXPECT_EQ(length, c.bytes.size());
  }
  EXPECT_EQ(platform::PhysicalDrivePath(12), "\\\\.\\PhysicalDrive12");
  std::unique_ptr<DeviceReader> reader;
  EXPECT_EQ(ENOENT, platform::OpenDevice("\\\\.\\PhysicalDrive2", &reader));
  uint64_t length = 0;
  EXPECT_EQ(ENOENT, platform::DiskLength(2, &length));
  // Trailing characters after the number make the name fail, with some nonzero error.
  EXPECT_NE(0, platform::OpenDevice("\\\\.\\PhysicalDrive1x", &reader));
}

TEST_F(DeviceReaderTest, ReadsStopAtTheEndAndThenReportIt) {
  std::unique_ptr<DeviceReader> reader;
  ASSERT_EQ(0, platform::OpenDevice(platform::PhysicalDrivePath(1), &reader));
  DeviceRead last;
  // 4096 − 4000 = 96 bytes remain, so this read is short but still reports kData. At or past the
  // end, a read returns nothing and reports kEnd.
  EXPECT_EQ(readAll(*reader, 4000, 1000, &last).size(), 96u);  // short at the end
  EXPECT_EQ(last, DeviceRead::kData);
  EXPECT_EQ(readAll(*reader, 4096, 1000, &last), "");
  EXPECT_EQ(last, DeviceRead::kEnd);
  EXPECT_EQ(readAll(*reader, 9999, 10, &last), "");
  EXPECT_EQ(last, DeviceRead::kEnd);
}

TEST_F(DeviceReaderTest, ShadowCopyDevicePathsOpenTheProvidersCopy) {
  const platform::SnapshotRegistry registry(platform::SnapshotRegistry::DefaultFolder());
  platform::SnapshotRecord record;
  ASSERT_NO_FATAL_FAILURE(addShadowCopy(registry, '0', &record));
  std::unique_ptr<DeviceReader> reader;
  ASSERT_EQ(0, platform::OpenDevice(record.devicePath, &reader));
  DeviceRead last;
  // Asks for 4096 bytes from a 2048-byte copy and gets the whole copy.
  EXPECT_EQ(readAll(*reader, 0, 4096, &last), pattern(2048, 's'));

  // Anything else is a file of that name (disk-area image files), never created.
  ASSERT_EQ(0, platform::OpenDevice(disk1_, &reader));
  EXPECT_EQ(reader->length(), 4096u);
  EXPECT_EQ(ENOENT, platform::OpenDevice("\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy8",
                                         &reader));
  EXPECT_EQ(ENOENT, platform::OpenDevice(dir_.file("missing"), &reader));
}

// A copy being read holds the readers' shared lock, so the shadow storage's bound does not
// remove it; a copy being removed (its exclusive lock held) is not opened.
TEST_F(DeviceReaderTest, AShadowCopyIsHeldWhileReadAndNotOpenedWhileRemoved) {
  const platform::SnapshotRegistry registry(platform::SnapshotRegistry::DefaultFolder());
  platform::SnapshotRecord record;
  ASSERT_NO_FATAL_FAILURE(addShadowCopy(registry, '1', &record));
  {
    std::unique_ptr<DeviceReader> reader;
    ASSERT_EQ(0, platform::OpenDevice(record.devicePath, &reader));
    const int remover = ::open(registry.volumePath(record.id).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(remover, 0);
    // flock locks belong to open file descriptions, so this separate descriptor conflicts with the
    // reader's shared lock, and the nonblocking exclusive request must fail.
    EXPECT_NE(0, ::flock(remover, LOCK_EX | LOCK_NB)) << "the reader holds no lock";
    ::close(remover);
  }
  const int remover = ::open(registry.volumePath(record.id).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(remover, 0);
  // With the reader destroyed its lock is gone, so the test can now take the exclusive lock a
  // remover would hold. OpenDevice must then fail and leave `reader` empty.
  ASSERT_EQ(0, ::flock(remover, LOCK_EX | LOCK_NB));
  std::unique_ptr<DeviceReader> reader;
  EXPECT_NE(0, platform::OpenDevice(record.devicePath, &reader));
  EXPECT_FALSE(reader);
  ::close(remover);
}

// The provider's copy named by its own path is held whether or not a record names it (its
// record unreadable, or the folder not listable): it is never read without the readers' lock.
TEST_F(DeviceReaderTest, ACopyOpenedByItsPathIsHeldWithoutItsRecord) {
  const platform::SnapshotRegistry registry(platform::SnapshotRegistry::DefaultFolder());
  platform::SnapshotRecord record;
  ASSERT_NO_FATAL_FAILURE(addShadowCopy(registry, '2', &record));
  // Deleting the record leaves only the copy file, which is then opened by its own path.
  ASSERT_EQ(0, std::remove(registry.recordPath(record.id).c_str()));
  std::unique_ptr<DeviceReader> reader;
  ASSERT_EQ(0, platform::OpenDevice(registry.volumePath(record.id), &reader));
  const int remover = ::open(registry.volumePath(record.id).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(remover, 0);
  EXPECT_NE(0, ::flock(remover, LOCK_EX | LOCK_NB)) << "the reader holds no lock";
  ::close(remover);
}

}  // namespace
