// The backup read stage against ntfsclone on the same 4 GiB NTFS volume, 70% used: the stage
// reads the volume through its used-block map into a sink that discards every object, ntfsclone
// saves the used clusters as an image to /dev/null. `ratio` is ntfsclone's time over the stage's
// (at least 0.8 is the target: the stage keeps up with the plain tool).
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/log/logger.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/backup/read_stage_harness.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup/backup_prepare_worker.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/engine/backup/run_block_maps.h"
#include "warden/engine/backup/volume_block_maps.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace {

constexpr uint64_t kMiB = 1048576;
constexpr uint64_t kVolumeBytes = 4096 * kMiB;
// Two files of 1,400 MiB fill 70% of the volume.
constexpr uint64_t kFileBytes = 1400 * kMiB;
constexpr int kFiles = 2;
constexpr double kTargetRatio = 0.8;

// Builds a plain image file; ok becomes true only when all three tools exist and every step
// succeeds, and otherwise stays false.
struct BenchVolume {
  testsupport::TempDir dir;
  std::string path;
  bool ok = false;

  BenchVolume() {
    path = dir.file("volume.img");
    if (!testsupport::haveProgram("mkntfs") || !testsupport::haveProgram("ntfscp") ||
        !testsupport::haveProgram("ntfsclone")) {
      return;
    }
    std::ofstream(path).close();
    // Grows the new, empty file to 4 GiB without writing its contents.
    if (truncate(path.c_str(), static_cast<off_t>(kVolumeBytes)) != 0) return;
    // -Q formats quickly and -F allows formatting a plain file.
    if (testsupport::runProgram({"mkntfs", "-q", "-Q", "-F", path}) != 0) return;
    const std::string source = dir.file("source.bin");
    {
      // A single 1 MiB block of xorshift32 output is generated once; each MiB written then flips
      // one more bit, so no two MiB of the source are identical.
      std::vector<char> block(kMiB);
      uint32_t x = 2463534242u;
      for (char& c : block) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
      }
      std::ofstream out(source, std::ios::binary);
      for (uint64_t i = 0; i < kFileBytes / kMiB; ++i) {
        block[i % block.size()] ^= 1;  // no two MiB alike
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
      }
    }
    // The same source is copied twice, so /f0 and /f1 hold identical bytes.
    for (int i = 0; i < kFiles; ++i) {
      if (testsupport::runProgram({"ntfscp", "-f", path, source, "/f" + std::to_string(i)}) !=
          0) {
        return;
      }
    }
    // Only the source is removed; the volume image stays for every run.
    std::remove(source.c_str());
    ok = true;
  }
};

BenchVolume& benchVolume() {
  static BenchVolume volume;
  return volume;
}

// Times the whole process, startup included; the exit status is ignored.
double ntfscloneSeconds(const std::string& path) {
  const auto start = std::chrono::steady_clock::now();
  testsupport::RunOptions options;  // the image goes to /dev/null
  testsupport::runProgram({"ntfsclone", "--save-image", "-f", "-o", "-", path}, options);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sets up a database task and a running task, both with id 1, plus a context whose snapshot holds
// one image with a shadow-copy interval over the whole image file.
void BM_ReadStageVersusNtfsclone(benchmark::State& state) {
  BenchVolume& volume = benchVolume();
  if (!volume.ok) {
    state.SkipWithError("mkntfs, ntfscp or ntfsclone missing, or the volume cannot be made");
    return;
  }
  testsupport::TempDir work;
  Logger::Initialize(Logger::FILE_LOGGER, work.file("log.txt"), "", 5, Logger::ThreadSafe);
  SystemDB db;
  db.init(work.file("system-db.sqlite"));
  TaskInfo info;
  info.task_uuid = "bench";
  info.id = 1;
  db.updateTask(info);
  ServiceState service_state;
  RunningTaskList tasks;
  RunningTask task;
  task.id = 1;
  task.status = RUNNING_TASK_STATUS_START;
  task.backup_task.task_id = 1;
  task.backup_task.task_uuid = "bench";
  tasks.replaceAll({task});
  BackupContext context(db, service_state);
  context.init(task);
  SnapshotRecord snapshot;
  DiskImage image;
  image.image_name = "0.img";
  SnapshotInterval interval;
  interval.type = kIntervalShadowCopy;
  interval.path = volume.path;
  interval.volume_name = "\\\\?\\Volume{bench}\\";
  // Every end is set to kVolumeBytes, so the interval spans the full 4 GiB.
  interval.disk_end = interval.destination_end = interval.source_end = kVolumeBytes;
  image.intervals.push_back(interval);
  snapshot.disk_images.push_back(image);
  context.setSnapshot(snapshot);
  context.setTotal(kVolumeBytes);

  double ours = 0;
  double tool = 0;
  uint64_t data_bytes = 0;
  for (auto _ : state) {
    // New block maps each iteration, so no map carries over from one run to the next;
    // volumeUsedBlocks supplies the used blocks.
    auto maps = std::make_shared<RunBlockMaps>(db, volumeUsedBlocks, nullptr);
    BackupPrepareWorker stage(context, maps, service_state, tasks);
    // Reset on each run, so read_MiB reports the last run only.
    data_bytes = 0;
    const auto start = std::chrono::steady_clock::now();
    enginetest::runReadStage(
        stage,
        [&](const PObject& object) {
          if (object.hasMember("buffer")) data_bytes += object["buffer"].asBuffer().data_length;
        },
        false);
    ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // ntfsclone runs after the stage in the same iteration; the sums are divided by each other,
    // giving the mean-time ratio.
    tool += ntfscloneSeconds(volume.path);
  }
  // The logger is torn down before the results are reported, since the work directory goes with
  // this scope.
  Logger::Destroy();
  const double ratio = ours > 0 ? tool / ours : 0;
  state.counters["ratio"] = ratio;
  state.counters["target"] = kTargetRatio;
  state.counters["read_MiB"] = static_cast<double>(data_bytes) / kMiB;
  // Per-run means divide the sums by the iteration count, which is 3 here.
  std::printf("read stage vs ntfsclone: ratio %.2f (target >= %.1f), stage %.2f s, ntfsclone %.2f s per run\n",
              ratio, kTargetRatio, ours / state.iterations(), tool / state.iterations());
}
BENCHMARK(BM_ReadStageVersusNtfsclone)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
