/*
 * Tests the read stage, BackupPrepareWorker. Each test builds one image of SnapshotIntervals over
 * files with a byte pattern, runs the stage into a sink and checks the emitted objects, log line
 * counts, activity entry types and the context status. The device opener is replaced so that
 * readers are wrapped in FlakyReader, which fails reads with error 5, or in StoppingReader, which
 * can stop the pipeline mid-read. The retry pause is replaced by a counter.
 */
#include "warden/engine/backup/backup_prepare_worker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/log/logger.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/backup/layout_disks.h"
#include "tests/warden/engine/backup/read_stage_harness.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/engine/pipeline/pipeline_manager.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace {

using enginetest::kMiB;
using enginetest::ObjectView;
using enginetest::viewOf;

constexpr uint64_t kReadTaskId = 0x100000021ull;  // reported as its low 32 bits: 33
constexpr const char* kImage = "0.img";

// A source that fails its first `failures` reads with EIO, then reads the file.
class FlakyReader : public platform::DeviceReader {
 public:
  // failures is a pointer so that one count is shared by every reader opened during a run and can
  // be set after the opener is installed.
  FlakyReader(std::unique_ptr<platform::DeviceReader> inner, int* failures)
      : inner_(std::move(inner)), failures_(failures) {}
  uint64_t length() const override { return inner_->length(); }
  uint64_t position() const override { return inner_->position(); }
  void seek(uint64_t offset) override { inner_->seek(offset); }
  platform::DeviceRead read(void* buffer, size_t size, size_t* got, int* error) override {
    // While failures remain, each read fails without touching the inner reader, so the position
    // stays where a retry expects it.
    if (*failures_ > 0) {
      --*failures_;
      *got = 0;
      *error = 5;
      return platform::DeviceRead::kFailed;
    }
    return inner_->read(buffer, size, got, error);
  }

 private:
  std::unique_ptr<platform::DeviceReader> inner_;
  int* failures_;
};

// A source that calls `before_read` before each read.
class StoppingReader : public platform::DeviceReader {
 public:
  // before_read runs before the inner read, so a stop issued there takes effect before that read's
  // data comes back.
  StoppingReader(std::unique_ptr<platform::DeviceReader> inner, std::function<void()> before_read)
      : inner_(std::move(inner)), before_read_(std::move(before_read)) {}
  uint64_t length() const override { return inner_->length(); }
  uint64_t position() const override { return inner_->position(); }
  void seek(uint64_t offset) override { inner_->seek(offset); }
  platform::DeviceRead read(void* buffer, size_t size, size_t* got, int* error) override {
    before_read_();
    return inner_->read(buffer, size, got, error);
  }

 private:
  std::unique_ptr<platform::DeviceReader> inner_;
  std::function<void()> before_read_;
};

class ReadStageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The debug file must exist before Logger::Initialize reads it.
    std::ofstream(dir_.file("service.debug")) << "running_task_backup = 7\n";
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir_.file("log.txt"),
                                    dir_.file("service.debug"), 5,
                                    Logger::ThreadSafe));
    ASSERT_EQ(0, db_.init(dir_.file("system-db.sqlite")));
    TaskInfo task;
    task.task_uuid = "uuid-1";
    task.id = 1;
    ASSERT_EQ(0, db_.updateTask(task));
    // Drains the process-wide activity queue so that each test sees only its own entries.
    enginetest::takeActivities();
  }
  void TearDown() override { Logger::Destroy(); }

  std::string log() const { return testsupport::readFile(dir_.file("log.txt")); }
  // Searching again from at + 1 counts overlapping matches too.
  size_t count(const std::string& line) const {
    const std::string text = log();
    size_t n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
  }

  // A source file of `bytes` with a pattern, returned by path.
  std::string source(const std::string& name, uint64_t bytes) {
    std::string data(bytes, '\0');
    // The i / 1000 term shifts the i * 7 pattern, so equal-sized chunks at different offsets
    // differ. For example, bytes 0 and kMiB differ by 1048 mod 256 = 24.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7 + i / 1000);
    const std::string path = dir_.file(name);
    std::ofstream(path, std::ios::binary) << data;
    return path;
  }

  // Disk and destination both span [at, at + length). The source starts at at only for raw-disk
  // intervals; otherwise the file is read from 0. volume_name is "vol:" + path, the key tests use
  // for FixedMapSource::changed.
  static SnapshotInterval interval(int type, const std::string& path, uint64_t at,
                                   uint64_t length, const std::string& alias = "") {
    SnapshotInterval i;
    i.type = type;
    i.path = path;
    i.volume_name = "vol:" + path;
    i.alias_name = alias;
    i.disk_start = i.destination_start = at;
    i.disk_end = i.destination_end = at + length;
    i.source_start = type == kIntervalRawDisk ? at : 0;
    i.source_end = i.source_start + length;
    return i;
  }

  // The task ids and uuid match the row inserted in SetUp, and resume becomes resume_info. Calling
  // prepare again replaces the task list and re-initialises the context, so each loop case starts
  // fresh.
  void prepare(const std::vector<SnapshotInterval>& intervals, const std::string& resume = "") {
    RunningTask task;
    task.id = kReadTaskId;
    task.status = RUNNING_TASK_STATUS_START;
    task.backup_task.task_id = 1;
    task.backup_task.task_uuid = "uuid-1";
    task.backup_task.version_id = 1;
    task.backup_task.resume_info = resume;
    tasks_.replaceAll({task});
    ASSERT_EQ(0, context_.init(task));
    SnapshotRecord snapshot;
    DiskImage image;
    image.image_name = kImage;
    image.intervals = intervals;
    snapshot.disk_images.push_back(image);
    context_.setSnapshot(snapshot);
    context_.setTotal(1ull << 40);
  }

  // A new stage is built per call. failures_left_ is set before the run starts, and every reader
  // opened during the run draws on that single count.
  std::vector<ObjectView> run(int failures = 0, int* pauses = nullptr) {
    BackupPrepareWorker stage(context_, maps_, state_, tasks_);
    int pause_count = 0;
    stage.setRetryPause([&] { ++pause_count; });
    stage.setDeviceOpener([&](const std::string& path,
                              std::unique_ptr<platform::DeviceReader>* out) {
      std::unique_ptr<platform::DeviceReader> inner;
      const int error = platform::OpenDevice(path, &inner);
      if (error == 0) out->reset(new FlakyReader(std::move(inner), &failures_left_));
      return error;
    });
    failures_left_ = failures;
    std::vector<ObjectView> views;
    for (const PObject& object : enginetest::runReadStage(stage)) views.push_back(viewOf(object));
    if (pauses) *pauses = pause_count;
    return views;
  }

  // Skip records carry no buffer. data() records have both reasons at zero.
  static ObjectView skip(uint64_t offset, uint64_t length, int unused, int unchanged) {
    return ObjectView{kImage, offset, length, unused, unchanged, false};
  }
  static ObjectView data(uint64_t offset, uint64_t length) {
    return ObjectView{kImage, offset, length, 0, 0, true};
  }

  // Compares the joined text so that a failure prints both full lists.
  void expectObjects(const std::vector<ObjectView>& got, const std::vector<ObjectView>& want) {
    std::string got_text, want_text;
    for (const auto& v : got) got_text += enginetest::toString(v) + "\n";
    for (const auto& v : want) want_text += enginetest::toString(v) + "\n";
    EXPECT_EQ(got_text, want_text);
  }

  std::vector<int> activityTypes() {
    std::vector<int> types;
    for (const LogData& entry : enginetest::takeActivities()) types.push_back(entry.type);
    return types;
  }

  testsupport::TempDir dir_;
  SystemDB db_;
  ServiceState state_;
  RunningTaskList tasks_;
  BackupContext context_{db_, state_};
  std::shared_ptr<enginetest::FixedMapSource> maps_ = std::make_shared<enginetest::FixedMapSource>();
  int failures_left_ = 0;
};

// Offsets are destination offsets, with the interval starting at 1 MiB. In case 2 the first two
// MiB are unused only and merge into one 2 MiB record, while the third is also unchanged (u1 c1)
// and stands alone. In case 3 the two unchanged MiB merge between data chunks. With no maps,
// everything is data, split at 1 MiB.
TEST_F(ReadStageTest, ChunksAndSkipRecordsFollowTheBlockMaps) {
  struct Case {
    const char* what;
    uint64_t length;
    std::vector<bool> used;     // per MiB; empty: no used map
    std::vector<bool> changed;  // per MiB; empty: no changed map
    std::vector<ObjectView> want;
  } cases[] = {
      {"unused, used, unused", 3 * kMiB, {false, true, false}, {},
       {skip(kMiB, kMiB, 1, 0), data(2 * kMiB, kMiB), skip(3 * kMiB, kMiB, 1, 0)}},
      {"runs merge by reason", 3 * kMiB, {false, false, false}, {true, true, false},
       {skip(kMiB, 2 * kMiB, 1, 0), skip(3 * kMiB, kMiB, 1, 1)}},
      {"unchanged between used chunks", 4 * kMiB, {true, true, true, true},
       {true, false, false, true},
       {data(kMiB, kMiB), skip(2 * kMiB, 2 * kMiB, 0, 1), data(4 * kMiB, kMiB)}},
      {"1 MiB and 10 bytes", kMiB + 10, {}, {}, {data(kMiB, kMiB), data(2 * kMiB, 10)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = source("volume", c.length);
    maps_->used.clear();
    maps_->changed.clear();
    if (!c.used.empty()) maps_->used[path] = std::make_shared<enginetest::BitsMap>(kMiB, c.used);
    if (!c.changed.empty()) {
      maps_->changed["vol:" + path] = std::make_shared<enginetest::BitsMap>(kMiB, c.changed);
    }
    prepare({interval(kIntervalShadowCopy, path, kMiB, c.length, "C:")});
    expectObjects(run(), c.want);
    const std::vector<LogData> entries = enginetest::takeActivities();
    // Each read interval reports one 7012 then one 7013. The first mentions "cbt" only when a
    // changed map exists, and it names the alias as volume_name.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, 7012);
    EXPECT_EQ(entries[1].type, 7013);
    EXPECT_NE(entries[0].event.find("\"running_task_id\" : 33"), std::string::npos);
    EXPECT_NE(entries[0].event.find("\"volume_name\" : \"C:\""), std::string::npos);
    EXPECT_EQ(entries[0].event.find("cbt") != std::string::npos, !c.changed.empty());
  }
}

TEST_F(ReadStageTest, DataChunksHoldTheSourceBytes) {
  const std::string path = source("area", kMiB + 4096);
  // A disk-file interval with no maps yields data chunks of kMiB and 4096 bytes, which rebuild the
  // file exactly. processed() counts all kMiB + 4096 bytes.
  prepare({interval(kIntervalDiskFile, path, 0, kMiB + 4096)});
  BackupPrepareWorker stage(context_, maps_, state_, tasks_);
  std::string rebuilt;
  for (const PObject& object : enginetest::runReadStage(stage)) {
    const auto& buffer = object["buffer"].asBuffer();
    rebuilt.append(buffer.data, buffer.data_length);
  }
  EXPECT_TRUE(rebuilt == testsupport::readFile(path));
  EXPECT_EQ(context_.processed(), kMiB + 4096);
}

// The intervals cover destinations [1, 3) and [3, 5) MiB. current 2097152 (2 MiB) resumes at the
// start of the second interval, and 2097157 resumes 5 bytes into it, which shifts the chunk
// boundaries by 5. A negative current starts over from the first interval.
TEST_F(ReadStageTest, ResumeSkipsTheBytesAlreadySent) {
  const std::string first = source("first", 2 * kMiB);
  const std::string second = source("second", 2 * kMiB);
  struct Case {
    const char* current;
    std::vector<ObjectView> want;
  } cases[] = {
      {"2097152", {data(3 * kMiB, kMiB), data(4 * kMiB, kMiB)}},
      {"2097157", {data(3 * kMiB + 5, kMiB), data(4 * kMiB + 5, kMiB - 5)}},
      {"-3", {data(kMiB, kMiB), data(2 * kMiB, kMiB), data(3 * kMiB, kMiB), data(4 * kMiB, kMiB)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    prepare({interval(kIntervalShadowCopy, first, kMiB, 2 * kMiB),
             interval(kIntervalShadowCopy, second, 3 * kMiB, 2 * kMiB)},
            std::string("{\"0.img\": {\"current\": \"") + c.current +
                "\", \"transfer_current\": \"1000\"}}");
    expectObjects(run(), c.want);
  }
}

// The file is 4096 bytes shorter than its interval. The second chunk comes out short, and one
// unused record fills the rest, with one matching log line.
TEST_F(ReadStageTest, ShortSourceEndsWithAnUnusedRecord) {
  const std::string path = source("short", 2 * kMiB - 4096);
  prepare({interval(kIntervalShadowCopy, path, 0, 2 * kMiB)});
  expectObjects(run(), {data(0, kMiB), data(kMiB, kMiB - 4096),
                        skip(2 * kMiB - 4096, 4096, 1, 0)});
  EXPECT_EQ(count("Volume end, fill the volume by length"), 1u);
}

// Each failed read is logged, paused and retried, with a pause count of 2. The interval then
// completes normally: status stays empty, and activities are the usual 7012 and 7013.
TEST_F(ReadStageTest, ReadThatFailsTwiceIsRetried) {
  const std::string path = source("flaky", kMiB);
  prepare({interval(kIntervalShadowCopy, path, 0, kMiB, "C:")});
  int pauses = 0;
  expectObjects(run(2, &pauses), {data(0, kMiB)});
  EXPECT_EQ(pauses, 2);
  EXPECT_EQ(count("ReadFile failed: 0 5"), 2u);
  EXPECT_EQ(count("retry ReadFile"), 2u);
  EXPECT_EQ(context_.getStatus(), "");
  EXPECT_EQ(activityTypes(), (std::vector<int>{7012, 7013}));
}

// Every failure is consumed by the first read and 30 retries. The interval then fails, the stage
// sends nothing and stops before D:, and status becomes "error". Activities are 7012, then 7020
// with error_code 5, then 7014, with no 7013.
TEST_F(ReadStageTest, ThirtyOneFailuresFailTheIntervalAndTheStage) {
  const std::string path = source("bad", kMiB);
  const std::string next = source("next", kMiB);
  prepare({interval(kIntervalShadowCopy, path, 0, kMiB, "C:"),
           interval(kIntervalShadowCopy, next, kMiB, kMiB, "D:")});
  int pauses = 0;
  expectObjects(run(31, &pauses), {});
  EXPECT_EQ(pauses, 30);
  EXPECT_EQ(count("retry ReadFile"), 30u);
  EXPECT_EQ(count("ReadFile failed: 0 5"), 32u);
  EXPECT_EQ(count("Failed to prepareIntervalData"), 1u);
  EXPECT_EQ(context_.getStatus(), "error");
  const std::vector<LogData> entries = enginetest::takeActivities();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].type, 7012);
  EXPECT_EQ(entries[1].type, 7020);
  EXPECT_NE(entries[1].event.find("\"error_code\" : \"5\""), std::string::npos);
  EXPECT_EQ(entries[2].type, 7014);
}

// The open error 2 is logged once. Instead of 7013, the interval ends with 7014, and status is
// "error".
TEST_F(ReadStageTest, SourceThatCannotBeOpenedFailsTheStage) {
  prepare({interval(kIntervalShadowCopy, dir_.file("missing"), 0, kMiB, "C:")});
  expectObjects(run(), {});
  EXPECT_EQ(count("CreateFile for input '" + dir_.file("missing") + "' failed, 2"), 1u);
  EXPECT_EQ(context_.getStatus(), "error");
  EXPECT_EQ(activityTypes(), (std::vector<int>{7012, 7014}));
}

// Skipped and not-backed-up intervals have no path. Each yields a single unused record spanning
// its full range, and no interval in this test reports any activity.
TEST_F(ReadStageTest, SkippedAndUnselectedVolumesAreOneUnusedRecordEach) {
  const std::string path = source("area", kMiB);
  prepare({interval(kIntervalSkipped, "", 0, 3 * kMiB, "E:"),
           interval(kIntervalNotBackedUp, "", 3 * kMiB, 2 * kMiB, "F:"),
           interval(kIntervalDiskFile, path, 5 * kMiB, kMiB)});
  expectObjects(run(), {skip(0, 3 * kMiB, 1, 0), skip(3 * kMiB, 2 * kMiB, 1, 0),
                        data(5 * kMiB, kMiB)});
  EXPECT_TRUE(activityTypes().empty());
}

TEST_F(ReadStageTest, TaskThatLeftTheListEndsTheWalk) {
  const std::string path = source("area", kMiB);
  prepare({interval(kIntervalDiskFile, path, 0, kMiB, "C:")});
  // With the running task gone from the list, the stage emits nothing and reports nothing.
  tasks_.clear();
  expectObjects(run(), {});
  EXPECT_TRUE(activityTypes().empty());
}

// A volume's maps are built when its interval is read and dropped after it: the stage never
// holds the maps of two volumes, nor any map once it is done.
TEST_F(ReadStageTest, AVolumesMapsLiveOnlyWhileItIsRead) {
  const std::string first = source("first", 2 * kMiB);
  const std::string second = source("second", kMiB);
  prepare({interval(kIntervalShadowCopy, first, 0, 2 * kMiB, "C:"),
           interval(kIntervalShadowCopy, second, 2 * kMiB, kMiB, "D:")});
  auto maps = std::make_shared<enginetest::FreshMapSource>();
  {
    BackupPrepareWorker stage(context_, maps, state_, tasks_);
    EXPECT_EQ(enginetest::runReadStage(stage).size(), 3u);
    // used and changed map of C:, then of D:, the first of each pair asked with none held
    EXPECT_EQ(maps->aliveAtCalls(), (std::vector<size_t>{0, 1, 0, 1}));
    // The count is checked while the stage is still alive, so the stage itself holds no map after
    // the run.
    EXPECT_EQ(maps->alive(), 0u);
  }
}

TEST_F(ReadStageTest, AfterAStopNoFurtherIntervalIsOpenedOrReported) {
  const std::string first = source("first", 4 * kMiB);
  const std::string second = source("second", kMiB);
  prepare({interval(kIntervalShadowCopy, first, 0, 4 * kMiB, "C:"),
           interval(kIntervalShadowCopy, second, 4 * kMiB, kMiB, "D:")});
  BackupPrepareWorker stage(context_, maps_, state_, tasks_);
  std::vector<std::string> opened;
  // The pipeline is stopped during the second read of the first volume.
  int reads = 0;
  stage.setDeviceOpener([&](const std::string& path,
                            std::unique_ptr<platform::DeviceReader>* out) {
    opened.push_back(path);
    std::unique_ptr<platform::DeviceReader> inner;
    const int error = platform::OpenDevice(path, &inner);
    if (error == 0) {
      out->reset(new StoppingReader(std::move(inner), [&] {
        if (++reads == 2) stage.manager()->stop();
      }));
    }
    return error;
  });
  enginetest::runReadStage(stage);
  // Only C: was opened. Its 7012 has no following 7013, and status stays empty, so a stop is not
  // an error.
  EXPECT_EQ(opened, std::vector<std::string>{first});
  EXPECT_EQ(activityTypes(), std::vector<int>{7012});
  EXPECT_EQ(context_.getStatus(), "");
}

}  // namespace
