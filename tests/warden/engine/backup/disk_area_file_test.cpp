/*
 * Tests copyDiskArea, which copies a byte range of a numbered disk into a new file in the data
 * directory, named from the task uuid, a number, a time, the disk and the range. The fixture
 * writes a 40 MiB patterned disk, and each test must point WARDEN_MACHINE at a machine description
 * listing it as disk 0 before copying. A RunStopCheck built over the service state and the
 * running-task list decides whether a copy stops. When a copy stops or fails, no file is left
 * behind, and resolveIntervals turns the disk-file interval into a raw read of the drive. The
 * file-name recogniser, uuid refusal, link handling and the free-space and shadow-copy rules of
 * the resolution are checked as well.
 */
#include "warden/engine/backup/disk_area_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/log/logger.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/backup/layout_disks.h"
#include "warden/engine/backup/interval_resolution.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace {

using enginetest::kMiB;

constexpr uint64_t kRunningTaskId = 5;
constexpr uint64_t kDiskBytes = 40 * kMiB;

class DiskAreaFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir_.file("log.txt"), "", 5,
                                    Logger::ThreadSafe));
    mkdir(dir_.file("data").c_str(), 0700);
    disk_ = dir_.file("disk.raw");
    std::string bytes(kDiskBytes, '\0');
    // Each byte depends on its offset, and every 4 KiB block shifts the pattern. A copy taken from
    // the wrong offset therefore differs from readRange of the intended one.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 13 + i / 4096);
    std::ofstream(disk_, std::ios::binary) << bytes;
    RunningTask task;
    task.id = kRunningTaskId;
    task.status = RUNNING_TASK_STATUS_START;
    // A task with the fixture's id at START status lets copies run to completion.
    tasks_.replaceAll({task});
  }
  void TearDown() override { Logger::Destroy(); }

  DiskAreaFileNaming naming(const std::string& uuid = "0f2a-task_uuid") const {
    // The 12 and 1700000123 appear in the file name after the uuid, as
    // uuid_12_1700000123_disk_start_end.
    return DiskAreaFileNaming{dir_.file("data"), uuid, 12, 1700000123u};
  }
  std::vector<std::string> dataFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.file("data"))) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  testsupport::TempDir dir_;
  std::string disk_;
  ServiceState state_;
  RunningTaskList tasks_;
  // WARDEN_MACHINE is held unset for the fixture, so only a test that sets its own description
  // exposes a disk.
  testsupport::ScopedEnv machine_{"WARDEN_MACHINE", std::nullopt};
};

TEST_F(DiskAreaFileTest, CopiesTheAreaIntoAFileNamedByTaskVersionTimeDiskAndRange) {
  testsupport::ScopedEnv machine("WARDEN_MACHINE",
                                 enginetest::writeMachineDescription(dir_.path(), {{disk_, {}}}));
  const RunStopCheck stop(state_, tasks_, kRunningTaskId);
  struct Case {
    uint64_t start, end;
  } cases[] = {{0, kMiB}, {3 * kMiB + 512, 20 * kMiB}, {kDiskBytes - kMiB, kDiskBytes}};
  for (const Case& c : cases) {
    std::string path;
    ASSERT_EQ(kDiskAreaCopied, copyDiskArea(naming(), 0, c.start, c.end, stop, &path));
    EXPECT_EQ(path, dir_.file("data") + "/0f2a-task_uuid_12_1700000123_0_" +
                        std::to_string(c.start) + "_" + std::to_string(c.end));
    EXPECT_TRUE(enginetest::readWhole(path) == enginetest::readRange(disk_, c.start, c.end));
    struct stat st {};
    ASSERT_EQ(0, stat(path.c_str(), &st));
    // The created file must be readable and writable by its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
}

TEST_F(DiskAreaFileTest, AreaPastTheDiskEndGivesAShorterFile) {
  testsupport::ScopedEnv machine("WARDEN_MACHINE",
                                 enginetest::writeMachineDescription(dir_.path(), {{disk_, {}}}));
  const RunStopCheck stop(state_, tasks_, kRunningTaskId);
  std::string path;
  ASSERT_EQ(kDiskAreaCopied,
            copyDiskArea(naming(), 0, kDiskBytes - 4096, kDiskBytes + kMiB, stop, &path));
  EXPECT_EQ(enginetest::readWhole(path).size(), 4096u);
}

TEST_F(DiskAreaFileTest, StopOrFailureLeavesNoFileAndTheIntervalIsReadRaw) {
  testsupport::ScopedEnv machine("WARDEN_MACHINE",
                                 enginetest::writeMachineDescription(dir_.path(), {{disk_, {}}}));
  struct Case {
    const char* what;
    bool stopping, aborted;
    int status;
    bool unknown_disk;
    int expected;
  } cases[] = {
      {"service stopping", true, false, RUNNING_TASK_STATUS_START, false, kDiskAreaStopped},
      {"tasks aborted", false, true, RUNNING_TASK_STATUS_START, false, kDiskAreaStopped},
      {"task at status 3", false, false, RUNNING_TASK_STATUS_NO_REPORT, false, kDiskAreaStopped},
      {"task at status 5", false, false, RUNNING_TASK_STATUS_STOP, false, kDiskAreaStopped},
      {"no such disk", false, false, RUNNING_TASK_STATUS_START, true, kDiskAreaFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh state and task list for each case, so one case's stop flag or task status cannot reach
    // the next.
    ServiceState state;
    state.setStopFlag(c.stopping);
    state.setRunningTaskAborted(c.aborted);
    RunningTaskList tasks;
    RunningTask task;
    task.id = kRunningTaskId;
    task.status = c.status;
    tasks.replaceAll({task});
    const RunStopCheck stop(state, tasks, kRunningTaskId);
    // Disk 3 is not in the machine description, so that case fails rather than stops.
    const int disk = c.unknown_disk ? 3 : 0;
    std::string path;
    EXPECT_EQ(c.expected, copyDiskArea(naming(), disk, 0, kMiB, stop, &path));
    // The path is filled in even when nothing is copied.
    EXPECT_FALSE(path.empty());
    // A stopped or failed copy leaves the data directory empty.
    EXPECT_TRUE(dataFiles().empty());

    // Through the resolution the area becomes a raw range of the drive.
    DiskImage image;
    image.disk_number = disk;
    SnapshotInterval area;
    area.disk_start = area.destination_start = 0;
    area.disk_end = area.destination_end = kMiB;
    area.source_end = kMiB;
    area.type = kIntervalDiskFile;
    image.intervals.push_back(area);
    std::vector<DiskImage> images{image};
    // The copy callback stops or fails just as above. A disk-file interval then becomes a raw read
    // of \\.\PhysicalDrive<n> over the same 0 to 1 MiB, and no file is reported.
    const ResolutionOutcome outcome = resolveIntervals(
        &images, [](const std::string&) { return ShadowCopyRef(); },
        [&](int n, uint64_t start, uint64_t end, std::string* out) {
          return copyDiskArea(naming(), n, start, end, stop, out);
        });
    ASSERT_EQ(images[0].intervals.size(), 1u);
    EXPECT_EQ(images[0].intervals[0].type, kIntervalRawDisk);
    EXPECT_EQ(images[0].intervals[0].path, "\\\\.\\PhysicalDrive" + std::to_string(disk));
    EXPECT_EQ(images[0].intervals[0].source_end, kMiB);
    EXPECT_TRUE(outcome.files.empty());
    EXPECT_TRUE(dataFiles().empty());
  }
}

TEST_F(DiskAreaFileTest, TaskUuidThatCannotNameAFileIsRefused) {
  testsupport::ScopedEnv machine("WARDEN_MACHINE",
                                 enginetest::writeMachineDescription(dir_.path(), {{disk_, {}}}));
  const RunStopCheck stop(state_, tasks_, kRunningTaskId);
  // The rejected uuids contain a path separator, a space, a dot or a backslash, are empty, or
  // contain bytes outside ASCII.
  for (const std::string uuid : {"../escape", "a/b", "a b", "", "x\\y", "uuid.1", "\xc3\xa9t\xc3\xa9"}) {
    SCOPED_TRACE(uuid);
    EXPECT_FALSE(isSafeTaskUuid(uuid));
    std::string path;
    // A refused uuid makes the copy fail before any file is created.
    EXPECT_EQ(kDiskAreaFailed, copyDiskArea(naming(uuid), 0, 0, kMiB, stop, &path));
  }
  EXPECT_TRUE(dataFiles().empty());
  // The ../ uuid must not have written a file into the directory above data either.
  EXPECT_FALSE(std::filesystem::exists(dir_.file("escape_12_1700000123_0_0_1048576")));
  // Letters of both cases, digits, hyphens and underscores are accepted.
  EXPECT_TRUE(isSafeTaskUuid("6F9619FF-8B86-D011-b42d-00C04FC964FF_x"));
}

TEST(DiskAreaFileName, OnlyTheFormOfADiskAreaFileIsRecognised) {
  DiskAreaFileNaming naming{"/data", "6F9619FF-8B86-D011_x", 12, 1700000123};
  const std::string made = diskAreaFileName(naming, 0, 0, 1048576);
  // Only the file name after the last '/' is tested, not the directory.
  EXPECT_TRUE(isDiskAreaFileName(made.substr(made.rfind('/') + 1)));
  // The uuid may contain underscores, as only the trailing five numeric fields are split off, and
  // the fourth field (the disk) may be negative.
  for (const char* name : {"u_1_2_-1_4_5", "a_b_1_2_3_4_5"}) EXPECT_TRUE(isDiskAreaFileName(name)) << name;
  // The rejected names have only four numbers, an empty uuid, an empty or non-numeric last field,
  // a negative second field, or a dot in the uuid. Names of other files are rejected too.
  for (const char* name : {"u_1_2_3_4", "_1_2_3_4_5", "u_1_2_3_4_", "u_1_2_3_4_5x", "u_1_-2_3_4_5", "a.b_1_2_3_4_5",
                           "notes.txt", "system-db.sqlite", ""}) {
    EXPECT_FALSE(isDiskAreaFileName(name)) << name;
  }
}

TEST_F(DiskAreaFileTest, FileIsCreatedAfreshWithoutFollowingALink) {
  testsupport::ScopedEnv machine("WARDEN_MACHINE",
                                 enginetest::writeMachineDescription(dir_.path(), {{disk_, {}}}));
  const RunStopCheck stop(state_, tasks_, kRunningTaskId);
  const std::string victim = dir_.file("victim");
  std::ofstream(victim) << "keep me";
  const std::string name = diskAreaFileName(naming(), 0, 0, kMiB);
  // The target name is planted as a link to another file before the copy.
  ASSERT_EQ(0, symlink(victim.c_str(), name.c_str()));
  std::string path;
  ASSERT_EQ(kDiskAreaCopied, copyDiskArea(naming(), 0, 0, kMiB, stop, &path));
  // The link's target keeps its contents, and the path now names a regular file holding the disk
  // bytes.
  EXPECT_EQ(enginetest::readWhole(victim), "keep me");
  struct stat st {};
  ASSERT_EQ(0, lstat(path.c_str(), &st));
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_TRUE(enginetest::readWhole(path) == enginetest::readRange(disk_, 0, kMiB));

  // A stale longer file of the same name is replaced, not written over in part.
  std::ofstream(path, std::ios::binary | std::ios::app) << std::string(kMiB, 'x');
  ASSERT_EQ(kDiskAreaCopied, copyDiskArea(naming(), 0, 0, kMiB, stop, &path));
  EXPECT_EQ(enginetest::readWhole(path).size(), kMiB);
}

TEST(IntervalResolutionTest, OnlyGapsOverOneGibibyteAreFreeSpace) {
  testsupport::TempDir dir;
  ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir.file("log.txt"), "", 5,
                                  Logger::ThreadSafe));
  const uint64_t big = 2ull * 1024 * kMiB;
  DiskImage image;
  image.disk_number = 1;
  SnapshotInterval system;  // a FAT32 system partition of 2 GiB, read raw
  system.file_system = "FAT32";
  system.is_system = true;
  system.type = kIntervalShadowCopy;
  system.disk_start = system.destination_start = kMiB;
  system.disk_end = system.destination_end = kMiB + big;
  system.source_end = big;
  SnapshotInterval gap;  // a 2 GiB gap after it
  gap.type = kIntervalDiskFile;
  gap.disk_start = gap.destination_start = kMiB + big;
  gap.disk_end = gap.destination_end = kMiB + 2 * big;
  gap.source_end = big;
  image.intervals = {system, gap};
  std::vector<DiskImage> images{image};
  // The copy callback always fails, so any gap kept as a disk area would turn into a raw interval.
  resolveIntervals(
      &images, [](const std::string&) { return ShadowCopyRef(); },
      [](int, uint64_t, uint64_t, std::string*) { return kDiskAreaFailed; });
  // The 2 GiB gap is dropped altogether as free space, leaving only the system partition.
  ASSERT_EQ(images[0].intervals.size(), 1u);
  EXPECT_EQ(images[0].intervals[0].type, kIntervalRawDisk);
  // The system partition is read raw at its disk offsets, 1 MiB to 1 MiB + 2 GiB.
  EXPECT_EQ(images[0].intervals[0].source_start, kMiB);
  EXPECT_EQ(images[0].intervals[0].source_end, kMiB + big);
  Logger::Destroy();
}

TEST(IntervalResolutionTest, NtfsVolumeWithoutShadowCopyIsSkippedAndMakesTheRunPartial) {
  DiskImage image;
  SnapshotInterval c;
  c.file_system = "NTFS";
  c.volume_name = "\\\\?\\Volume{c}\\";
  c.type = kIntervalShadowCopy;
  c.source_end = kMiB;
  SnapshotInterval d = c;
  d.volume_name = "\\\\?\\Volume{d}\\";
  image.intervals = {c, d};
  std::vector<DiskImage> images{image};
  // Only volume c has a shadow copy. The lookup returns an empty reference for d.
  const ResolutionOutcome outcome = resolveIntervals(
      &images,
      [](const std::string& name) {
        return name == "\\\\?\\Volume{c}\\" ? ShadowCopyRef{"sid", "dev"} : ShadowCopyRef();
      },
      [](int, uint64_t, uint64_t, std::string*) { return kDiskAreaFailed; });
  // The skipped NTFS volume marks the run partial. Volume c keeps its shadow-copy type with that
  // copy's id and path.
  EXPECT_TRUE(outcome.partial);
  EXPECT_EQ(images[0].intervals[0].type, kIntervalShadowCopy);
  EXPECT_EQ(images[0].intervals[0].path, "dev");
  EXPECT_EQ(images[0].intervals[0].snapshot_id, "sid");
  EXPECT_EQ(images[0].intervals[1].type, kIntervalSkipped);
}

}  // namespace
