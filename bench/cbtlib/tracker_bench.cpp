// Init plus GetDiffBitmap on the largest Windows-made image, against a plain sequential read of
// the store blocks it reads; and the 16 KiB-to-4 KiB rescale of a 2 TB volume's bitmap against
// a memcpy of the result. Each reports its ratio as a counter.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cbtlib/api/cbtlib.h"
#include "cbtlib/core/bitmap.h"
#include "cbtlib/io/source_factory.h"
#include "cbtlib/vss/snapshot.h"
#include "cbtlib/vss/store_layout.h"
#include "cbtlib/vss/volume_provider.h"
#include "platform/volume/volume.h"
#include "tests/cbtlib/support/windows_images.h"

namespace {

using Clock = std::chrono::steady_clock;
// Init plus GetDiffBitmap should cost at most this many times a plain read of the store blocks.
constexpr double kTargetRatioToPlainRead = 3;
namespace layout = trevincore::vss::layout;

double seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// Every store block Init reads on the storage volume: the catalog and, for each store, its
// information, block list and bitmaps.
std::vector<uint64_t> storeBlocks(const std::string& volumeName) {
  trevincore::VolumeProvider provider(std::make_shared<ntfsparsercore::io::SourceFactory>());
  auto volume = provider.openVolume(volumeName);
  auto diffArea = volume ? provider.findDiffArea(volume) : nullptr;
  std::vector<uint64_t> blocks;
  if (!diffArea) return blocks;
  auto add = [&](const trevincore::vss::VssVolume& on, uint64_t offset) {
    if (offset == 0) return;
    auto record = on.openRecord(offset);
    blocks.insert(blocks.end(), record->blocks().begin(), record->blocks().end());
  };
  add(*volume, volume->catalogOffset());
  add(*diffArea, diffArea->catalogOffset());
  auto own = trevincore::vss::ReadCatalog(*volume);
  auto storage = trevincore::vss::ReadCatalog(*diffArea);
  for (const auto& s : trevincore::vss::BuildSnapshotList(own, storage)) {
    add(*diffArea, s.storeInformationOffset());
    add(*diffArea, s.blockListOffset());
    add(*diffArea, s.currentBitmapOffset());
    add(*diffArea, s.previousBitmapOffset());
  }
  return blocks;
}

void BM_InitAndBitmapVsStoreRead(benchmark::State& state) {
  std::string why;
  auto images = cbtlib_test::WindowsImages::Open(&why);
  if (!images) {
    state.SkipWithError(why.c_str());
    return;
  }
  const std::string volume = images->volume3();
  platform::Volume storage;
  if (platform::FindVolume(images->storage3(), &storage) != 0) {
    state.SkipWithError("storage volume not found");
    return;
  }
  const std::vector<uint64_t> blocks = storeBlocks(volume);
  const int fd = open(storage.diskPath.c_str(), O_RDONLY | O_CLOEXEC);
  std::vector<unsigned char> buffer(layout::kStoreBlockSize);
  double tracker = 0;
  double plain = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    TrackerHandle* handle = nullptr;
    if (Init(&handle, volume.c_str(), cbtlib_test::WindowsImages::kVolume3Snapshot1,
             cbtlib_test::WindowsImages::kVolume3Snapshot2, 4096, 0) != 0) {
      state.SkipWithError("Init failed");
      break;
    }
    uint64_t size = 0;
    GetDiffBitmap(handle, nullptr, &size);
    std::vector<unsigned char> map(size);
    GetDiffBitmap(handle, map.data(), &size);
    benchmark::DoNotOptimize(map.data());
    FreeHandle(handle);
    const double t = seconds(start);
    tracker += t;
    state.SetIterationTime(t);

    start = Clock::now();
    for (uint64_t b : blocks) {
      benchmark::DoNotOptimize(pread(fd, buffer.data(), buffer.size(),
                                     static_cast<off_t>(storage.offset + b)));
    }
    plain += seconds(start);
  }
  close(fd);
  state.counters["store_blocks"] = static_cast<double>(blocks.size());
  state.counters["ratio_to_plain_read"] = plain > 0 ? tracker / plain : 0;
  state.counters["target_ratio"] = kTargetRatioToPlainRead;
}
BENCHMARK(BM_InitAndBitmapVsStoreRead)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RescaleTwoTerabyteBitmapVsMemcpy(benchmark::State& state) {
  constexpr uint64_t kVolume = 2ull << 40;
  trevincore::BitMap source(trevincore::BitMap::BytesFor(kVolume, 16384));
  std::mt19937_64 gen(7);
  for (uint64_t i = 0; i < source.byteCount(); i += 8) {
    const uint64_t word = gen() & gen() & gen();  // about one bit in eight set
    std::memcpy(source.data() + i, &word, std::min<uint64_t>(8, source.byteCount() - i));
  }
  std::vector<unsigned char> copy(source.byteCount() * 4);
  double rescale = 0;
  double memcpyTime = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    auto target = source.rescale(16384, 4096);
    benchmark::DoNotOptimize(target->data());
    const double t = seconds(start);
    rescale += t;
    state.SetIterationTime(t);

    start = Clock::now();
    std::memcpy(copy.data(), target->data(), copy.size());
    benchmark::DoNotOptimize(copy.data());
    memcpyTime += seconds(start);
  }
  state.counters["ratio_to_memcpy"] = memcpyTime > 0 ? rescale / memcpyTime : 0;
}
BENCHMARK(BM_RescaleTwoTerabyteBitmapVsMemcpy)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
