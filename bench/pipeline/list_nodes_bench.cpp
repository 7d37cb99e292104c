// Listing a folder of 10,000 entries through the node listing (Windows path resolved in its
// drive's folder, one node per entry) against `ls -f` on the same folder. The paired run
// reports the ratio (ls time / listing time) beside its target.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "warden/events/list_nodes_handler.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEntries = 10000;
constexpr double kTargetRatio = 0.5;

// C: stands for a folder holding kEntries files and folders.
class Drive {
 public:
  Drive() {
    folder_ = dir_.file("c");
    mkdir(folder_.c_str(), 0755);
    for (int i = 0; i < kEntries; ++i) {
      const std::string name = folder_ + "/entry-" + std::to_string(i);
      if (i % 10 == 0) {
        mkdir(name.c_str(), 0755);
      } else {
        std::ofstream(name) << i;
      }
    }
    const std::string machine = dir_.file("machine.json");
    std::ofstream(machine) << "{\"disks\": [], \"drives\": {\"C\": \"" << folder_ << "\"}}";
    setenv("WARDEN_MACHINE", machine.c_str(), 1);
  }
  const std::string& folder() const { return folder_; }

 private:
  testsupport::TempDir dir_;
  std::string folder_;
};

const Drive& drive() {
  static Drive made;
  return made;
}

double runListing(benchmark::State& state) {
  const Clock::time_point start = Clock::now();
  ListNodesHandler handler;
  PObject list;
  list.asArray();
  if (handler.listDirectory("C:\\", false, list) != 0 ||
      list.asArray().size() != static_cast<size_t>(kEntries)) {
    state.SkipWithError("the listing failed");
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double runLs(benchmark::State& state) {
  const Clock::time_point start = Clock::now();
  std::string out;
  if (testsupport::runProgram({"ls", "-f", drive().folder()}, &out) != 0) {
    state.SkipWithError("ls -f failed");
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_ListingOverLs(benchmark::State& state) {
  drive();
  double listing = 0, ls = 0;
  for (auto _ : state) {
    const double l = runListing(state);
    const double s = runLs(state);
    listing += l;
    ls += s;
    state.SetIterationTime(l + s);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["listing_ms"] = listing / runs * 1e3;
  state.counters["ls_ms"] = ls / runs * 1e3;
  state.counters["ratio"] = listing > 0 ? ls / listing : 0;
  state.counters["target_ratio_min"] = kTargetRatio;
}

}  // namespace

BENCHMARK(BM_ListingOverLs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
// The listing allocates a node per entry: main (bench/support) sets the service's allocator.
