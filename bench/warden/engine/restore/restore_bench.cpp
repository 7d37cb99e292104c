// A file restore of 1 GiB (16 files of 64 MiB) sent by a test server on 127.0.0.1 in 1 MiB
// LZ4 pieces, through the restore's download, decompress and write stages (its files reported
// once synced to disk), against a plain loop that decompresses the same pieces with
// LZ4_decompress_safe, writes them into the same files and syncs each. The paired run reports
// their ratio (target: at least 0.5).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <lz4.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/stream/stream.h"
#include "bench/warden/engine/restore/restore_bench_server.h"
#include "testserver/core/action_table.h"
#include "testserver/core/test_server.h"
#include "tests/support/temp_dir.h"
#include "warden/engine/restore/file_restore_context.h"
#include "warden/engine/restore/restore_entry_report.h"
#include "warden/engine/restore/restore_pipeline.h"
#include "warden/state/service_state.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint64_t kPieceBytes = 1u << 20;
constexpr int kFiles = 16;
constexpr int kPiecesPerFile = 64;
constexpr int kDistinctPieces = 8;
constexpr int kPollMilliseconds = 10;

// Text-like data that LZ4 packs to about half: words drawn from a small vocabulary.
std::string piecePlain(unsigned seed) {
  static const std::vector<std::string> words = {"restore ", "volume ", "backup ", "C:\\Users\\", "0x7f3a ",
                                                 "snapshot ", "\x01\x02\x03\x04", "sector "};
  std::mt19937 random(seed);
  std::string out;
  while (out.size() < kPieceBytes) {
    out += words[random() % words.size()];
    out += static_cast<char>('a' + random() % 26);
  }
  out.resize(kPieceBytes);
  return out;
}

struct Pieces {
  Pieces() {
    for (unsigned i = 0; i < kDistinctPieces; ++i) {
      const std::string plain = piecePlain(i);
      std::string block(static_cast<size_t>(LZ4_compressBound(static_cast<int>(plain.size()))), '\0');
      const int n = LZ4_compress_default(plain.data(), block.data(), static_cast<int>(plain.size()),
                                         static_cast<int>(block.size()));
      block.resize(static_cast<size_t>(n));
      blocks.push_back(block);
    }
  }
  const std::string& block(int file, int piece) const { return blocks[static_cast<size_t>(file + piece) % blocks.size()]; }
  std::vector<std::string> blocks;
};

const Pieces& pieces() {
  static const Pieces made;
  return made;
}

PObject answerFor(int file, int piece) {
  const std::string& block = pieces().block(file, piece);
  PObject answer;
  answer["has_more"] = 1;
  PObject& entry = answer["file"];
  entry["id"] = static_cast<unsigned long long>(file + 1);
  entry["path"] = "C:\\bench\\file" + std::to_string(file) + ".bin";
  entry["offset"] = static_cast<unsigned long long>(piece * kPieceBytes);
  entry["length"] = static_cast<unsigned long long>(kPieceBytes);
  entry["size"] = static_cast<unsigned long long>(kPiecesPerFile * kPieceBytes);
  entry["compression"] = 1;
  PObject::buffer_type buffer;
  buffer.assign(block.data(), static_cast<unsigned>(block.size()));
  entry["buffer"] = buffer;
  return answer;
}

// The server's side: every piece of every file, then {"has_more": false}.
testserver::HandlerResult streamFiles(testserver::ActionContext& ctx) {
  for (int file = 0; file < kFiles; ++file) {
    for (int piece = 0; piece < kPiecesPerFile; ++piece) {
      if (ctx.stream.Send(ctx.channel, answerFor(file, piece)) < 0) return testserver::HandlerResult::kClose;
    }
  }
  ctx.answer["has_more"] = 0;
  return testserver::HandlerResult::kAnswer;
}

// Seconds for one restore into `drive`; negative on failure.
double runRestore(const std::string& drive) {
  FileRestoreContext context;
  RunningTask task;
  task.id = 1;
  task.type = RUNNING_TASK_FILE_RESTORE;
  task.file_restore_task.encryption = false;
  task.file_restore_task.total_size = kFiles * kPiecesPerFile * kPieceBytes;
  context.init(task);
  const auto drives = [drive](const std::string& letter, std::string* folder) {
    *folder = drive;
    return letter == "C";
  };
  const Clock::time_point start = Clock::now();
  {
    RestorePipeline pipeline(context, RestoreSettings(), drives);
    pipeline.start();
    while (!pipeline.isFinished()) std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
  }
  // Reported as the service reports them: once synced to disk.
  if (settlePlacedEntries(context) != 0) return -1;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const auto done = context.getDoneIds();
  if (!context.getStatus().empty() || done.size() != kFiles) return -1;
  for (const auto& entry : done) {
    if (entry.second != 0) return -1;
  }
  return seconds;
}

// Seconds for the plain loop over the same pieces; negative on failure.
double runPlain(const std::string& drive) {
  std::vector<char> out(kPieceBytes);
  const Clock::time_point start = Clock::now();
  for (int file = 0; file < kFiles; ++file) {
    const std::string path = drive + "/plain" + std::to_string(file) + ".bin";
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    for (int piece = 0; piece < kPiecesPerFile; ++piece) {
      const std::string& block = pieces().block(file, piece);
      const int n = LZ4_decompress_safe(block.data(), out.data(), static_cast<int>(block.size()),
                                        static_cast<int>(out.size()));
      if (n != static_cast<int>(kPieceBytes) ||
          pwrite(fd, out.data(), out.size(), static_cast<off_t>(piece * kPieceBytes)) != static_cast<ssize_t>(out.size())) {
        close(fd);
        return -1;
      }
    }
    // A restored file counts once it is on disk, for the loop as for the restore.
    const bool synced = fsync(fd) == 0;
    close(fd);
    if (!synced) return -1;
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_RestoreToPlainRatio(benchmark::State& state) {
  RestoreBenchServer server(streamFiles);
  if (server.server == nullptr) {
    state.SkipWithError("test server did not start");
    return;
  }
  double restore_seconds = 0;
  double plain_seconds = 0;
  for (auto _ : state) {
    testsupport::TempDir data;
    testsupport::TempDir drive;
    ServiceState::getInstance().setDataDir(data.path());
    const double r = runRestore(drive.path());
    const double p = runPlain(drive.path());
    if (r < 0 || p < 0) {
      state.SkipWithError("restore or plain loop failed");
      return;
    }
    restore_seconds += r;
    plain_seconds += p;
  }
  const double bytes = static_cast<double>(kFiles) * kPiecesPerFile * kPieceBytes;
  state.counters["restore_MiB_per_s"] = restore_seconds > 0 ? bytes / restore_seconds / (1 << 20) * state.iterations() : 0;
  state.counters["plain_MiB_per_s"] = plain_seconds > 0 ? bytes / plain_seconds / (1 << 20) * state.iterations() : 0;
  // Target: at least 0.5.
  state.counters["ratio_target_0.5"] = restore_seconds > 0 ? plain_seconds / restore_seconds : 0;
}
BENCHMARK(BM_RestoreToPlainRatio)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
