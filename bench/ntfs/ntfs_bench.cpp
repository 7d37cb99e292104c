// Each benchmark times the reader (opening the volume included, as each sleuthkit run opens
// it too) and reports `ratio`: the reader's time per operation over the sleuthkit tool's.
// Below 1 the reader is faster.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "cbtlib/ntfs/directory_index.h"
#include "cbtlib/ntfs/file_name.h"
#include "cbtlib/ntfs/ntfs_volume.h"
#include "cbtlib/ntfs/path_lookup.h"
#include "tests/cbtlib/ntfs/ntfs_image.h"
#include "tests/cbtlib/ntfs/sleuthkit.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace ntfstest;
using testsupport::TempDir;
using testsupport::runProgram;
using testsupport::writeFile;

// The number of files in the image, and the number of tool runs averaged for each sleuthkit
// measurement.
constexpr int kFiles = 3000;
constexpr int kToolRuns = 10;

// For example fileName(42) gives "benchmark-file-number-42.txt".
std::string fileName(int i) { return "benchmark-file-number-" + std::to_string(i) + ".txt"; }

// One image for all benchmarks: 3,000 small files in the root directory.
struct BenchImage {
  TempDir dir;
  Image image;
  bool ok = false;

  // A 128 MiB image (128 << 20 bytes). ok stays false when a tool is missing or any copy fails,
  // and each benchmark then skips.
  BenchImage() {
    image.path = dir.file("bench.img");
    if (!haveNtfsTools() || !haveSleuthkit() || !makeNtfs(image.path, 128 << 20, 4096, 512)) {
      return;
    }
    // The same one-line source file is copied into the image under each of the kFiles names.
    writeFile(dir.file("src"), "benchmark\n");
    for (int i = 0; i < kFiles; ++i) {
      if (!ntfsCopy(image.path, dir.file("src"), "/" + fileName(i))) {
        return;
      }
    }
    ok = true;
  }
};

// Built on the first call only, so both benchmarks share one image and its slow setup.
BenchImage& benchImage() {
  static BenchImage image;
  return image;
}

// Mean seconds of one run of a program.
double toolSeconds(const std::vector<std::string>& argv) {
  // The timing includes starting each process. Output is captured and discarded, and the exit code
  // is not checked.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kToolRuns; ++i) {
    std::string out;
    runProgram(argv, &out);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kToolRuns;
}

void reportRatio(benchmark::State& state, double ourSeconds, double toolSecondsPerRun) {
  // For example 2 ms for the reader against 8 ms for the tool gives 0.25; tool_ms is the tool's
  // mean run in milliseconds.
  state.counters["ratio"] = toolSecondsPerRun > 0 ? ourSeconds / toolSecondsPerRun : 0;
  state.counters["tool_ms"] = toolSecondsPerRun * 1000;
}

void BM_LookupPathVersusIfind(benchmark::State& state) {
  BenchImage& b = benchImage();
  if (!b.ok) {
    state.SkipWithError("mkntfs, ntfscp or sleuthkit missing");
    return;
  }
  // The last file copied, number 2999.
  const std::string path = "/" + fileName(kFiles - 1);
  double ours = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // Opening is inside the timed span, matching ifind, which opens the image on every run.
    auto volume = openVolume(b.image);
    benchmark::DoNotOptimize(ntfsparsercore::lookupRecord(*volume, path));
    ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
  }
  // The reader's mean per iteration is compared with the tool's mean, which is measured once after
  // the loop.
  reportRatio(state, ours / static_cast<double>(runs),
              toolSeconds({"ifind", "-n", path, b.image.path}));
}
BENCHMARK(BM_LookupPathVersusIfind)->Unit(benchmark::kMillisecond);

void BM_MftWalkVersusFls(benchmark::State& state) {
  BenchImage& b = benchImage();
  if (!b.ok) {
    state.SkipWithError("mkntfs, ntfscp or sleuthkit missing");
    return;
  }
  double ours = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto volume = openVolume(b.image);
    // Every record with its name, then the directory tree as fls -r walks it.
    const auto& reader = volume->mftReader();
    for (uint64_t i = 0; i < reader.recordCount(); ++i) {
      benchmark::DoNotOptimize(ntfsparsercore::fileName(reader, reader.readRecord(i)));
    }
    // Record 5 is the root directory in NTFS.
    benchmark::DoNotOptimize(walkEntries(*volume, 5, true));
    ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
  }
  reportRatio(state, ours / static_cast<double>(runs), toolSeconds({"fls", "-r", b.image.path}));
}
BENCHMARK(BM_MftWalkVersusFls)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
