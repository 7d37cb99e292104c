// Init plus GetDiffBitmap on the largest Windows-made image, against plain reads of the headers
// and store blocks it must read; and the 16 KiB-to-4 KiB rescale of a 2 TB volume's bitmap against
// a memcpy of the result. Each reports its ratio as a counter.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cbtlib/api/cbtlib.h"
#include "cbtlib/core/bitmap.h"
#include "cbtlib/core/range_selection.h"
#include "cbtlib/io/source_factory.h"
#include "cbtlib/vss/snapshot.h"
#include "cbtlib/vss/snapshot_query.h"
#include "cbtlib/vss/store_layout.h"
#include "cbtlib/vss/volume_provider.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/volume/machine_description.h"
#include "platform/volume/volume.h"
#include "tests/cbtlib/support/windows_images.h"
#include "tests/support/settled_file.h"

namespace {

using Clock = std::chrono::steady_clock;
// Init plus GetDiffBitmap should cost at most this many times a plain read of the store blocks.
constexpr double kTargetRatioToPlainRead = 3;
namespace layout = trevincore::vss::layout;

// Page faults of this process so far: fresh memory costs a fault per page, which on some
// virtual machines costs more than reading a store block.
long minorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

double seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// One read of the baseline: `length` bytes at `offset` of a disk image.
struct PlainRead {
  int fd;
  uint64_t offset;
  uint64_t length;
};

// What Init and GetDiffBitmap must read, as plain reads of the disk images: the shadow-copy
// header of the volume and of its storage volume, and every store block of the records they
// open: both catalogs, the information of every store (the range selection reads them all), the
// block lists of the stores before the new one, and the allocation bitmaps of the base and new
// stores. Each block once, from where it lies. Not counted: finding the volumes (partition
// tables, and the header of every volume the storage search opens before the right one).
class StoreReads {
 public:
  // Empty when the volumes or the snapshots' range cannot be found.
  StoreReads(const std::string& volumeName, const std::string& storageName,
             const std::string& baseId, const std::string& newId) {
    platform::Volume volume;
    platform::Volume storage;
    if (platform::FindVolume(volumeName, &volume, platform::VolumeDetail::kExtents) != 0 ||
        platform::FindVolume(storageName, &storage, platform::VolumeDetail::kExtents) != 0) {
      return;
    }
    trevincore::VolumeProvider provider(std::make_shared<ntfsparsercore::io::SourceFactory>());
    auto own = provider.openVolume(volumeName);
    auto diffArea = own ? provider.findDiffArea(own) : nullptr;
    if (!diffArea) return;
    const int volumeFd = openDisk(volume.diskPath);
    const int storageFd = diffArea == own ? volumeFd : openDisk(storage.diskPath);
    const uint64_t storageOffset = diffArea == own ? volume.offset : storage.offset;
    reads_.push_back({volumeFd, volume.offset + layout::kVolumeHeaderOffset,
                      layout::kVolumeHeaderSize});
    if (diffArea != own) {
      reads_.push_back({storageFd, storage.offset + layout::kVolumeHeaderOffset,
                        layout::kVolumeHeaderSize});
    }
    addRecord(*own, volumeFd, volume.offset, own->catalogOffset());
    if (diffArea != own) addRecord(*diffArea, storageFd, storageOffset, diffArea->catalogOffset());

    std::vector<trevincore::vss::Snapshot> list = trevincore::vss::BuildSnapshotList(
        trevincore::vss::ReadCatalog(*own), trevincore::vss::ReadCatalog(*diffArea));
    trevincore::SnapshotQuery query;
    size_t first = 0;
    size_t last = 0;
    if (!trevincore::SelectRange(query, *diffArea, {baseId, newId}, list, &first, &last)) {
      reads_.clear();
      return;
    }
    for (const auto& s : list) addRecord(*diffArea, storageFd, storageOffset, s.storeInformationOffset());
    for (size_t i = first; i < last; ++i) {
      addRecord(*diffArea, storageFd, storageOffset, list[i].blockListOffset());
    }
    addRecord(*diffArea, storageFd, storageOffset, list[last].currentBitmapOffset());
    if (first != last) {
      addRecord(*diffArea, storageFd, storageOffset, list[first].currentBitmapOffset());
    } else {
      addRecord(*diffArea, storageFd, storageOffset, list[last].previousBitmapOffset());
    }
  }
  ~StoreReads() {
    for (int fd : fds_) close(fd);
  }
  StoreReads(const StoreReads&) = delete;
  StoreReads& operator=(const StoreReads&) = delete;

  size_t count() const { return reads_.size(); }
  void readAll(std::vector<unsigned char>& buffer) const {
    for (const PlainRead& r : reads_) {
      benchmark::DoNotOptimize(
          pread(r.fd, buffer.data(), r.length, static_cast<off_t>(r.offset)));
    }
  }

 private:
  int openDisk(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    fds_.push_back(fd);
    return fd;
  }
  void addRecord(const trevincore::vss::VssVolume& on, int fd, uint64_t base, uint64_t offset) {
    if (offset == 0) return;
    // Held here: the chain's block list lives in the record.
    const std::shared_ptr<trevincore::vss::VssRecord> record = on.openRecord(offset);
    for (uint64_t block : record->blocks()) {
      if (seen_.insert({fd, base + block}).second) {
        reads_.push_back({fd, base + block, layout::kStoreBlockSize});
      }
    }
  }

  std::vector<PlainRead> reads_;
  std::set<std::pair<int, uint64_t>> seen_;
  std::vector<int> fds_;
};

// The user waits for Init and both GetDiffBitmap calls at every incremental backup. The map's
// buffer is the caller's: like the plain side's read buffer, it is allocated once outside the
// timed loop (a caller keeps its own from one backup to the next).
bool initAndBitmap(const std::string& volume, std::vector<unsigned char>* map) {
  TrackerHandle* handle = nullptr;
  if (Init(&handle, volume.c_str(), cbtlib_test::WindowsImages::kVolume3Snapshot1,
           cbtlib_test::WindowsImages::kVolume3Snapshot2, 4096, 0) != 0) {
    return false;
  }
  uint64_t size = 0;
  GetDiffBitmap(handle, nullptr, &size);
  if (map->size() < size) {
    map->resize(size);
  }
  GetDiffBitmap(handle, map->data(), &size);
  benchmark::DoNotOptimize(map->data());
  FreeHandle(handle);
  return true;
}

void BM_InitAndBitmapVsStoreRead(benchmark::State& state) {
  std::string why;
  auto images = cbtlib_test::WindowsImages::Open(&why);
  if (!images) {
    state.SkipWithError(why.c_str());
    return;
  }
  const std::string volume = images->volume3();
  const StoreReads plainReads(volume, images->storage3(),
                              cbtlib_test::WindowsImages::kVolume3Snapshot1,
                              cbtlib_test::WindowsImages::kVolume3Snapshot2);
  if (plainReads.count() == 0) {
    state.SkipWithError("the store blocks to read were not found");
    return;
  }
  // The machine's description and the two snapshots' records were written long before an
  // incremental backup's Init; the fixture wrote them just now. A file changed within the last
  // second is read again at every Init, however long it then stays unchanged.
  const platform::SnapshotRegistry registry(images->registry());
  for (const std::string& file :
       {platform::MachineDescriptionPath(),
        registry.recordPath(cbtlib_test::WindowsImages::kVolume3Snapshot1),
        registry.recordPath(cbtlib_test::WindowsImages::kVolume3Snapshot2)}) {
    if (!testsupport::waitUntilSettled(file)) {
      state.SkipWithError(("no settled file " + file).c_str());
      return;
    }
  }
  std::vector<unsigned char> buffer(layout::kStoreBlockSize);
  std::vector<unsigned char> map;
  // Both sides start from the same page cache: every block either reads has been read once.
  if (!initAndBitmap(volume, &map)) {
    state.SkipWithError("Init failed");
    return;
  }
  plainReads.readAll(buffer);
  double tracker = 0;
  double plain = 0;
  long faults = 0;
  for (auto _ : state) {
    const long faultsBefore = minorFaults();
    auto start = Clock::now();
    if (!initAndBitmap(volume, &map)) {
      state.SkipWithError("Init failed");
      break;
    }
    const double t = seconds(start);
    faults += minorFaults() - faultsBefore;
    tracker += t;
    state.SetIterationTime(t);

    start = Clock::now();
    plainReads.readAll(buffer);
    plain += seconds(start);
  }
  state.counters["plain_reads"] = static_cast<double>(plainReads.count());
  state.counters["faults_per_init"] =
      state.iterations() > 0 ? static_cast<double>(faults) / state.iterations() : 0;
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
