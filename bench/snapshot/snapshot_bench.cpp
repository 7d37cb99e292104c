// The Linux snapshot provider and the block maps on an NTFS volume of 4 GiB (override with
// HARBRIX_BENCH_VOLUME_MIB) about 70% used, on a loop-mounted XFS with reflink. Each benchmark
// reports `ratio` (the baseline's time over ours: above 1 we are faster) beside `target`.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cbtlib/api/cbtlib.h"
#include "platform/snapshot/block_digest.h"
#include "platform/snapshot/linux_snapshot_backend.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/volume/volume_name.h"
#include "tests/support/file_text.h"
#include "tests/support/ntfs_disk.h"
#include "tests/support/process.h"
#include "tests/support/reflink_mount.h"
#include "tests/support/temp_dir.h"
#include "warden/engine/used_blocks.h"

namespace {

namespace vss = platform::vss;
using testsupport::runProgram;

constexpr uint64_t kMiB = 1ull << 20;
// Fill files are written at this size until the next one would pass the used share minus the
// rewrite file; one source file is rewritten and copied for each.
constexpr uint64_t kChunkFile = 64 * kMiB;
constexpr double kUsedShare = 0.7;
// Share of the used bytes, not of the volume, that goes into rewrite.bin. At 4096 MiB: used =
// 3006477107 bytes, 1% is 30064771, rounded down to 30060544 (7339 blocks of 4096).
constexpr double kRewrittenShare = 0.01;

using Clock = std::chrono::steady_clock;

// Wall time on the steady clock, so the figures are not thrown off by clock changes during a run.
double seconds(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

uint64_t volumeBytes() {
  const char* mib = std::getenv("HARBRIX_BENCH_VOLUME_MIB");
  // The variable is read as decimal MiB; text with no leading digits gives 0, which makes a volume
  // of 0 bytes.
  return (mib != nullptr ? std::strtoull(mib, nullptr, 10) : 4096) * kMiB;
}

// Xorshift64 output, the same bytes for the same seed, so fill files with different seeds differ.
// Only whole 8-byte words are written, so a size that is not a multiple of 8 leaves its tail zero.
std::string randomText(uint64_t size, unsigned seed) {
  std::string out(size, '\0');
  // The +1 keeps the state nonzero for seed 0; xorshift stuck at zero would emit only zeros.
  uint64_t x = seed * 0x9e3779b97f4a7c15ull + 1;
  for (size_t i = 0; i + 8 <= out.size(); i += 8) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    std::memcpy(&out[i], &x, 8);
  }
  return out;
}

// Points the agent's data directory and machine description at `root`.
void useRoot(const std::string& root) {
  // Overwrites any earlier value, so whichever root was set last wins; the ext4 benchmark relies
  // on this to switch roots.
  setenv("PROGRAMDATA", (root + "/data").c_str(), 1);
  setenv("WARDEN_MACHINE", (root + "/machine.json").c_str(), 1);
}

// Takes a one-volume set; the snapshot's id, or "" when it failed. `timed` gets DoSnapshotSet.
std::string takeSnapshot(const std::string& volume, double* timed) {
  // The four set-up calls must succeed in this order; the || stops at the first failure. Only
  // DoSnapshotSet and its status query fall inside the timed span, and the time is added to
  // *timed, not stored.
  vss::LinuxSnapshotBackend backend(platform::SnapshotRegistry::DefaultFolder());
  std::unique_ptr<vss::BackupComponents> session;
  vss::Guid set;
  vss::Guid id;
  if (backend.CreateBackupComponents(&session) != vss::kOk ||
      session->InitializeForBackup() != vss::kOk || session->StartSnapshotSet(&set) != vss::kOk ||
      session->AddToSnapshotSet(volume, vss::Guid(), &id) != vss::kOk) {
    return "";
  }
  vss::HResult status = vss::kOk;
  const double took = seconds([&] {
    std::unique_ptr<vss::AsyncOperation> operation;
    if (session->DoSnapshotSet(&operation) == vss::kOk) operation->QueryStatus(&status);
  });
  if (timed != nullptr) *timed += took;
  return vss::Failed(status) ? "" : vss::GuidText(id);
}

// Quietly does nothing when the session cannot start or the id does not parse; the deleted count
// and the remaining guid are not read.
void deleteSnapshot(const std::string& id) {
  vss::LinuxSnapshotBackend backend(platform::SnapshotRegistry::DefaultFolder());
  std::unique_ptr<vss::BackupComponents> session;
  vss::Guid guid;
  int32_t deleted = 0;
  vss::Guid left;
  if (backend.CreateBackupComponents(&session) == vss::kOk &&
      session->InitializeForBackup() == vss::kOk && vss::ParseGuid(id, &guid)) {
    session->DeleteSnapshots(guid, vss::kObjectSnapshot, true, &deleted, &left);
  }
}

// The device path the registry in the default folder holds for the snapshot; the digest reader,
// streamUsedBlocks and ntfscat all read it.
std::string devicePath(const std::string& id) {
  return platform::SnapshotRegistry(platform::SnapshotRegistry::DefaultFolder()).volumePath(id);
}

// The partition attached to a loop device, so ntfscp writes into the disk only the blocks it
// changes. Detached when it goes.
class PartitionLoop {
 public:
  // losetup -f takes the first free loop device and --show prints its name; only the first line is
  // kept. On failure device_ stays empty, which copyIn and the destructor both check.
  PartitionLoop(const testsupport::NtfsDisk& disk, size_t partition) {
    std::string out;
    if (runProgram({"losetup", "--show", "-f", "--offset", std::to_string(disk.offset(partition)),
                    "--sizelimit", std::to_string(disk.size(partition)), disk.path()},
                   &out) == 0) {
      device_ = out.substr(0, out.find('\n'));
    }
  }
  ~PartitionLoop() {
    if (!device_.empty()) runProgram({"losetup", "-d", device_});
  }
  // Not copyable, so only one object ever detaches a given device.
  PartitionLoop(const PartitionLoop&) = delete;
  PartitionLoop& operator=(const PartitionLoop&) = delete;
  const std::string& device() const { return device_; }
  // The sync after ntfscp makes sure the writes are in the disk image before a snapshot is taken.
  // Returns false without a device or when either program fails.
  bool copyIn(const std::string& source, const std::string& path) const {
    return !device_.empty() && runProgram({"ntfscp", "-q", "-f", device_, source, path}) == 0 &&
           runProgram({"sync"}) == 0;
  }

 private:
  std::string device_;
};

// The volume, on XFS with reflink: 70% used by files of 64 MiB, the last 1% of the used
// clusters in a file of its own that the changed-map benchmark rewrites.
struct BenchVolume {
  testsupport::TempDir dir;
  std::unique_ptr<testsupport::ReflinkMount> mount;
  std::unique_ptr<testsupport::NtfsDisk> disk;
  std::string volume;
  // The reason for the failure, shown by ready() when ok is false.
  std::string why;
  uint64_t rewriteBytes = 0;
  bool ok = false;

  BenchVolume() {
    const uint64_t size = volumeBytes();
    // Room for the mount: 2.5 times the volume plus 256 MiB, so 10496 MiB at the default 4096 MiB.
    mount = testsupport::ReflinkMount::Make(dir.path(), size * 5 / 2 + 256 * kMiB, &why);
    if (!mount) return;
    std::filesystem::create_directories(mount->path() + "/data");
    disk = testsupport::NtfsDisk::Make(mount->path(), {{size, 4096}}, &why);
    // The machine description is written under the mount root, where useRoot later points
    // WARDEN_MACHINE.
    if (!disk || !disk->writeMachineDescription(mount->path() + "/machine.json")) return;
    const uint64_t used = static_cast<uint64_t>(kUsedShare * static_cast<double>(size));
    rewriteBytes = static_cast<uint64_t>(kRewrittenShare * static_cast<double>(used)) / 4096 * 4096;
    std::filesystem::remove(disk->partitionImage(0));  // the disk holds it; save the space
    // Attached only while the constructor runs; leaving the scope, early returns included,
    // detaches it.
    const PartitionLoop loop(*disk, 0);
    if (loop.device().empty()) {
      why = "no loop device for the partition";
      return;
    }
    const std::string source = dir.file("chunk.bin");
    // At the default size the limit is 2976416563 bytes, so 44 files of 64 MiB (2952790016 bytes)
    // get written; a 45th would reach 3019898880.
    for (uint64_t written = 0, n = 0; written + kChunkFile <= used - rewriteBytes;
         written += kChunkFile, ++n) {
      testsupport::writeFile(source, randomText(kChunkFile, static_cast<unsigned>(n)));
      if (!loop.copyIn(source, "/fill" + std::to_string(n) + ".bin")) {
        why = "ntfscp failed";
        return;
      }
    }
    // Seed 1000 is distinct from the fill seeds at the default size and from the 2000 the
    // changed-map benchmark uses, so its rewrite replaces every word.
    testsupport::writeFile(source, randomText(rewriteBytes, 1000));
    if (!loop.copyIn(source, "/rewrite.bin")) {
      why = "ntfscp failed";
      return;
    }
    // The snapshot backend finds the volume by this name, built from the disk signature and the
    // partition's offset.
    volume = platform::MbrVolumeName(disk->signature(), disk->offset(0));
    useRoot(mount->path());
    ok = true;
  }
};

// A function-local static, built by the first benchmark that runs and shared by all of them; a
// failed build stays failed for the whole process.
BenchVolume& benchVolume() {
  static BenchVolume volume;
  return volume;
}

// Resets the root on every call because the ext4 benchmark leaves it pointing at its own
// directory.
bool ready(benchmark::State& state, BenchVolume& b) {
  if (!b.ok) {
    state.SkipWithError(("no bench volume: " + b.why).c_str());
    return false;
  }
  useRoot(b.mount->path());
  return true;
}

void report(benchmark::State& state, double baseline, double ours, double target) {
  // A ratio of 0 marks a zero time for ours and avoids dividing by zero.
  state.counters["ratio"] = ours > 0 ? baseline / ours : 0;
  state.counters["target"] = target;
  state.counters["ours_ms"] = ours * 1000;
  state.counters["baseline_ms"] = baseline * 1000;
}

// Each iteration pits the timed DoSnapshotSet against cp --reflink=always of the whole disk image.
// The snapshot is deleted before the copy runs.
void BM_ClonedSnapshotVersusCpReflink(benchmark::State& state) {
  BenchVolume& b = benchVolume();
  if (!ready(state, b)) return;
  double ours = 0;
  double baseline = 0;
  int runs = 0;
  const std::string copy = b.mount->path() + "/cp-reflink.img";
  for (auto _ : state) {
    const std::string id = takeSnapshot(b.volume, &ours);
    if (id.empty()) {
      state.SkipWithError("snapshot failed");
      return;
    }
    deleteSnapshot(id);
    baseline += seconds([&] { runProgram({"cp", "--reflink=always", b.disk->path(), copy}); });
    std::filesystem::remove(copy);
    ++runs;
  }
  // Iterations(10) gives runs of 10 here, since a skip returns before this line.
  report(state, baseline / runs, ours / runs, 0.8);
}
BENCHMARK(BM_ClonedSnapshotVersusCpReflink)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_ExtentChangedMapVersusDigests(benchmark::State& state) {
  BenchVolume& b = benchVolume();
  if (!ready(state, b)) return;
  // Taken before the rewrite; it is only checked for emptiness once the target exists.
  const std::string base = takeSnapshot(b.volume, nullptr);
  // 1% of the used clusters rewritten.
  testsupport::writeFile(b.dir.file("rewrite.bin"), randomText(b.rewriteBytes, 2000));
  // A temporary loop is attached only for this copy. Seed 2000 differs from the 1000 used at build
  // time, so every block of the file changes.
  if (!PartitionLoop(*b.disk, 0).copyIn(b.dir.file("rewrite.bin"), "/rewrite.bin")) {
    state.SkipWithError("rewrite failed");
    return;
  }
  const std::string target = takeSnapshot(b.volume, nullptr);
  if (base.empty() || target.empty()) {
    state.SkipWithError("snapshot failed");
    return;
  }
  double ours = 0;
  int runs = 0;
  uint64_t changed = 0;
  for (auto _ : state) {
    ours += seconds([&] {
      TrackerHandle* handle = nullptr;
      uint64_t size = 0;
      // When Init fails the lambda returns early: its time is still added, and changed keeps the
      // previous value.
      if (Init(&handle, b.volume.c_str(), base.c_str(), target.c_str(), 4096, 0) != 0) return;
      // The first call, with a null buffer, only reports the map's size; the second fills a buffer
      // of that size.
      GetDiffBitmap(handle, nullptr, &size);
      std::vector<unsigned char> map(size);
      GetDiffBitmap(handle, map.data(), &size);
      FreeHandle(handle);
      changed = 0;
      // Counts the set bits, meaning the blocks the map flags as changed; at the default size the
      // rewrite covers 7339 blocks of 4096.
      for (unsigned char byte : map) changed += static_cast<uint64_t>(__builtin_popcount(byte));
    });
    ++runs;
  }
  // The digest path on the same pair: the digests of both snapshots, then their comparison.
  const double digests = seconds([&] {
    platform::BlockDigestReader a;
    platform::BlockDigestReader c;
    a.openComputed(devicePath(base));
    c.openComputed(devicePath(target));
    // 32 bytes of digest per block. The memcmp covers the shorter buffer, and DoNotOptimize keeps
    // it from being dropped.
    std::vector<unsigned char> x(a.blockCount() * 32);
    std::vector<unsigned char> y(c.blockCount() * 32);
    a.read(0, a.blockCount(), x.data());
    c.read(0, c.blockCount(), y.data());
    benchmark::DoNotOptimize(std::memcmp(x.data(), y.data(), std::min(x.size(), y.size())));
  });
  state.counters["changed_blocks"] = static_cast<double>(changed);
  // The digest path is timed once but compared against the mean of our runs; the target is 50.
  report(state, digests, ours / runs, 50);
  deleteSnapshot(base);
  deleteSnapshot(target);
}
BENCHMARK(BM_ExtentChangedMapVersusDigests)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_UsedMapVersusNtfscat(benchmark::State& state) {
  BenchVolume& b = benchVolume();
  if (!ready(state, b)) return;
  const std::string id = takeSnapshot(b.volume, nullptr);
  double ours = 0;
  double baseline = 0;
  int runs = 0;
  for (auto _ : state) {
    ours += seconds([&] {
      uint64_t bytes = 0;
      uint64_t granularity = 0;
      // Passes openVolumeBitmapDevice as the opener; the callback only counts bytes, and
      // granularity is never read.
      benchmark::DoNotOptimize(streamUsedBlocks(
          devicePath(id), openVolumeBitmapDevice,
          [&bytes](const uint8_t*, size_t count) { bytes += count; }, &granularity));
      benchmark::DoNotOptimize(bytes);
    });
    baseline += seconds([&] {
      std::string out;
      // ntfscat's output is captured and then discarded, so the baseline includes reading all of
      // $Bitmap through a pipe.
      runProgram({"ntfscat", devicePath(id), "$Bitmap"}, &out);
    });
    ++runs;
  }
  report(state, baseline / runs, ours / runs, 1);
  deleteSnapshot(id);
}
BENCHMARK(BM_UsedMapVersusNtfscat)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_CopiedSnapshotOnExt4VersusCpAndSha256sum(benchmark::State& state) {
  BenchVolume& b = benchVolume();
  if (!ready(state, b)) return;
  // The same disk on the ordinary file system, where nothing can be cloned.
  testsupport::TempDir plain;
  std::filesystem::create_directories(plain.path() + "/data");
  const std::string disk = plain.file("disk.img");
  // A sparse copy on the temporary directory's file system, where the snapshot cannot clone the
  // image.
  runProgram({"cp", "--sparse=always", b.disk->path(), disk});
  testsupport::writeFile(plain.file("machine.json"), "{\"disks\": [{\"path\": \"" + disk + "\"}]}\n");
  // The root stays here after this benchmark; the next ready() call switches it back.
  useRoot(plain.path());
  double ours = 0;
  double baseline = 0;
  int runs = 0;
  const std::string copy = plain.file("cp.img");
  for (auto _ : state) {
    const std::string id = takeSnapshot(b.volume, &ours);
    if (id.empty()) {
      state.SkipWithError("snapshot failed");
      return;
    }
    deleteSnapshot(id);
    // The baseline copies the whole image and then hashes the copy; neither exit status is
    // checked.
    baseline += seconds([&] {
      runProgram({"cp", disk, copy});
      std::string sum;
      runProgram({"sha256sum", copy}, &sum);
    });
    std::filesystem::remove(copy);
    ++runs;
  }
  // Target 0.9 over Iterations(2).
  report(state, baseline / runs, ours / runs, 0.9);
}
BENCHMARK(BM_CopiedSnapshotOnExt4VersusCpAndSha256sum)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
