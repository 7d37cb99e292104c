// A file restore of 20,000 files of 4 KiB sent by a test server on 127.0.0.1, through the
// restore's download, decompress and write stages, with the restored entries reported every
// 300 ms as the run does: once after a sync of the file systems they were placed on (what the
// service does), once without it. Two layouts: the drive folder on the data folder's file
// system, and on a file system of its own (a loop-mounted ext4 image, as a drive usually is
// apart from the service's data folder), where every file is copied across. The paired run
// reports their ratio for each (target: the synced restore takes at most 1.5 times as long).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "bench/warden/engine/restore/restore_bench_server.h"
#include "common/stream/stream.h"
#include "testserver/core/action_table.h"
#include "testserver/core/test_server.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"
#include "warden/engine/restore/file_restore_context.h"
#include "warden/engine/restore/restore_entry_report.h"
#include "warden/engine/restore/restore_pipeline.h"
#include "warden/state/service_state.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFiles = 20000;
constexpr size_t kFileBytes = 4096;
constexpr int kReportMilliseconds = 300;
constexpr int kPollMilliseconds = 10;
constexpr double kTargetRatio = 1.5;
// Room for the files of both runs and the file system's own.
constexpr uint64_t kDriveImageBytes = 512ull << 20;

// The server's side: every file in one raw piece, then {"has_more": false}.
testserver::HandlerResult streamFiles(testserver::ActionContext& ctx) {
  const std::string bytes(kFileBytes, 'r');
  for (int file = 0; file < kFiles; ++file) {
    PObject answer;
    answer["has_more"] = 1;
    PObject& entry = answer["file"];
    entry["id"] = static_cast<unsigned long long>(file + 1);
    entry["path"] = "C:\\bench\\d" + std::to_string(file / 1000) + "\\f" + std::to_string(file) + ".txt";
    entry["length"] = static_cast<unsigned long long>(kFileBytes);
    entry["size"] = static_cast<unsigned long long>(kFileBytes);
    PObject::buffer_type buffer;
    buffer.assign(bytes.data(), static_cast<unsigned>(bytes.size()));
    entry["buffer"] = buffer;
    if (ctx.stream.Send(ctx.channel, answer) < 0) return testserver::HandlerResult::kClose;
  }
  ctx.answer["has_more"] = 0;
  return testserver::HandlerResult::kAnswer;
}

// Seconds for one restore into `drive`, every entry settled; negative on failure.
double runRestore(const std::string& drive, bool sync) {
  FileRestoreContext context;
  RunningTask task;
  task.id = 1;
  task.type = RUNNING_TASK_FILE_RESTORE;
  task.file_restore_task.encryption = false;
  task.file_restore_task.total_size = kFiles * kFileBytes;
  context.init(task);
  const auto drives = [drive](const std::string& letter, std::string* folder) {
    *folder = drive;
    return letter == "C";
  };
  const Clock::time_point start = Clock::now();
  {
    RestorePipeline pipeline(context, RestoreSettings(), drives);
    pipeline.start();
    Clock::time_point report = start;
    while (!pipeline.isFinished()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
      if (Clock::now() - report < std::chrono::milliseconds(kReportMilliseconds)) continue;
      report = Clock::now();
      if (settlePlacedEntries(context, sync) != 0) return -1;
    }
  }
  if (settlePlacedEntries(context, sync) != 0) return -1;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const auto done = context.getDoneIds();
  if (!context.getStatus().empty() || context.isIncomplete() || done.size() != kFiles) return -1;
  for (const auto& entry : done) {
    if (entry.second != 0) return -1;
  }
  return seconds;
}

// A folder for the runs' drives: in `data`'s file system, or on a new ext4 of its own.
struct DriveLayout {
  DriveLayout(const testsupport::TempDir& data, bool apart, std::string* why) {
    if (!apart) {
      folder = data.file("drives");
      if (mkdir(folder.c_str(), 0755) != 0) folder.clear();
      return;
    }
    mount = testsupport::ScratchMount::Ext4(data.file("drive-fs"), kDriveImageBytes, why);
    if (mount) folder = mount->path();
  }
  std::unique_ptr<testsupport::ScratchMount> mount;
  std::string folder;  // empty when the file system could not be made
};

void BM_SyncedToUnsyncedRestore(benchmark::State& state, bool apart) {
  RestoreBenchServer server(streamFiles);
  if (server.server == nullptr) {
    state.SkipWithError("test server did not start");
    return;
  }
  double synced_seconds = 0;
  double unsynced_seconds = 0;
  for (auto _ : state) {
    testsupport::TempDir data;
    std::string why;
    const DriveLayout drives(data, apart, &why);
    if (drives.folder.empty()) {
      state.SkipWithError(why.c_str());
      return;
    }
    const std::string unsynced_drive = drives.folder + "/unsynced";
    const std::string synced_drive = drives.folder + "/synced";
    if (mkdir(unsynced_drive.c_str(), 0755) != 0 || mkdir(synced_drive.c_str(), 0755) != 0) {
      state.SkipWithError("the drive folders could not be made");
      return;
    }
    ServiceState::getInstance().setDataDir(data.path());
    // Each run starts with nothing dirty, so neither pays for the other's writes.
    sync();
    const double u = runRestore(unsynced_drive, false);
    sync();
    const double s = runRestore(synced_drive, true);
    if (u < 0 || s < 0) {
      state.SkipWithError("a restore failed");
      return;
    }
    unsynced_seconds += u;
    synced_seconds += s;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["unsynced_s"] = unsynced_seconds / runs;
  state.counters["synced_s"] = synced_seconds / runs;
  const double ratio = unsynced_seconds > 0 ? synced_seconds / unsynced_seconds : 0;
  state.counters["ratio_target_at_most_1.5"] = ratio;
  std::printf("restore of %d files of %zu bytes, drive %s: unsynced %.2f s, synced %.2f s, ratio %.2f (target: at most %.1f)\n",
              kFiles, kFileBytes, apart ? "on a file system of its own" : "beside the data folder",
              unsynced_seconds / runs, synced_seconds / runs, ratio, kTargetRatio);
}
BENCHMARK_CAPTURE(BM_SyncedToUnsyncedRestore, drive_beside_data, false)
    ->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_SyncedToUnsyncedRestore, drive_on_its_own_file_system, true)
    ->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
