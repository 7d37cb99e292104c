/*
 * Builds, with external tools, a GPT disk image that the backup end-to-end tests read, and keeps a
 * folder (tree) per NTFS volume that mirrors the files written into it. Make sizes the image with
 * truncate, partitions it with sgdisk and formats the EFI system partition, then formatVolume
 * makes each NTFS volume in a scratch file and copies it into the image at its offset. put changes
 * a volume and its tree together. addPartitionsWithoutVolumes grows the image and updates bytes_.
 * writeMachineDescription maps only the NTFS volumes.
 */
#include "tests/warden/engine/backup_e2e/source_disk.h"

#include <json/json.h>
#include <sys/stat.h>

#include <cstdio>
#include <random>
#include <utility>

#include "tests/support/disk_images.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/warden/engine/backup/layout_disks.h"

namespace backup_e2e {
namespace {

constexpr uint64_t kMiB = 1024 * 1024;
// The partitions end at 1 + 34 + 22 + 14 = 71 MiB, so the last MiB of the 72 holds GPT's backup
// table.
constexpr uint64_t kDiskBytes = 72 * kMiB;
constexpr uint64_t kEspStart = 1 * kMiB;
constexpr uint64_t kEspBytes = 34 * kMiB;
constexpr uint64_t kSystemBytes = 22 * kMiB;
constexpr uint64_t kDataBytes = 14 * kMiB;

// Appends the line until at least n bytes, then cuts to exactly n, so the last line may end
// mid-way.
std::string repeatedText(size_t n) {
  const std::string line = "2026-12-14 12:00:00 INFO the quarterly figures were filed\n";
  std::string out;
  while (out.size() < n) out += line;
  out.resize(n);
  return out;
}

}  // namespace

// mt19937 gives the same sequence for the same seed, so the disk's contents repeat from run to
// run; each byte is the low 8 bits of one 32-bit draw.
std::string SourceDisk::randomBytes(size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(random() & 0xff);
  return out;
}

std::unique_ptr<SourceDisk> SourceDisk::Make(const std::string& folder, std::string* why) {
  std::unique_ptr<SourceDisk> disk(new SourceDisk());
  disk->folder_ = folder;
  disk->disk_ = folder + "/disk.img";
  disk->bytes_ = kDiskBytes;
  // Gives sgdisk a relative size such as "+34M"; division truncates, which loses nothing while
  // every size is a whole MiB.
  const auto mib = [](uint64_t bytes) { return "+" + std::to_string(bytes / kMiB) + "M"; };
  // Sector 2048 × 512 = 1 MiB = kEspStart; partitions 2 and 3 start at "0", the next free sector,
  // so each follows the one before it.
  if (testsupport::runProgram({"truncate", "-s", std::to_string(kDiskBytes), disk->disk_}) != 0 ||
      testsupport::runProgram({"sgdisk", "-n", "1:2048:" + mib(kEspBytes), "-t", "1:ef00", "-n", "2:0:" + mib(kSystemBytes),
                               "-t", "2:0700", "-n", "3:0:" + mib(kDataBytes), "-t", "3:0700", disk->disk_}) != 0) {
    *why = "sgdisk cannot make " + disk->disk_;
    return nullptr;
  }
  if (!testsupport::formatPartition(disk->disk_, kEspStart, kEspBytes, "fat32", "ESP")) {
    *why = "cannot format the EFI system partition";
    return nullptr;
  }
  // 1 + 34 = 35 MiB for C:, and 35 + 22 = 57 MiB for D:.
  const uint64_t system_start = kEspStart + kEspBytes;
  disk->volumes_ = {{2, system_start, kSystemBytes, "C", folder + "/tree-C"},
                    {3, system_start + kSystemBytes, kDataBytes, "D", folder + "/tree-D"}};
  const std::vector<std::vector<std::pair<std::string, std::string>>> files = {
      {{"readme.txt", "Harbrix end-to-end backup\n"},
       {"random.bin", randomBytes(1536 * 1024, 11)},
       {"journal.log", repeatedText(512 * 1024)}},
      {{"data.bin", randomBytes(768 * 1024, 12)}, {"empty.txt", ""}}};
  for (size_t i = 0; i < disk->volumes_.size(); ++i) {
    // files[i] and volumes_[i] share their order: index 0 is C: ("System"), index 1 is D:
    // ("Data").
    if (!disk->formatVolume(i, i == 0 ? "System" : "Data", files[i])) {
      *why = "cannot make NTFS volume " + disk->volumes_[i].letter + " with its files";
      return nullptr;
    }
  }
  return disk;
}

// The file system is made and filled in a scratch file of its own and copied into the disk
// once, which is much quicker than a round trip through the disk for every file.
bool SourceDisk::formatVolume(size_t i, const std::string& label,
                              const std::vector<std::pair<std::string, std::string>>& files) {
  const NtfsVolume& volume = volumes_[i];
  const std::string scratch = folder_ + "/volume-" + volume.letter + ".part";
  // mkdir fails on an existing tree, so Make over a folder already used fails here; after the
  // first failure, && skips every later step.
  bool ok = ::mkdir(volume.tree.c_str(), 0755) == 0 &&
            testsupport::runProgram({"truncate", "-s", std::to_string(volume.size), scratch}) == 0 &&
            testsupport::runProgram({"mkntfs", "-q", "-F", "-f", "-L", label, scratch}) == 0;
  for (const auto& file : files) {
    const std::string local = volume.tree + "/" + file.first;
    ok = ok && testsupport::writeFile(local, file.second) &&
         testsupport::runProgram({"ntfscp", "-f", scratch, local, "/" + file.first}) == 0;
  }
  // seek counts 1 MiB blocks, exact because the volumes start at whole MiB (35, 57); notrunc keeps
  // the rest of the disk.
  ok = ok && testsupport::runProgram({"dd", "if=" + scratch, "of=" + disk_, "bs=1M", "seek=" + std::to_string(volume.start / kMiB),
                                      "conv=notrunc,sparse", "status=none"}) == 0;
  // The scratch file goes whether or not the steps succeeded.
  std::remove(scratch.c_str());
  return ok;
}

bool SourceDisk::put(size_t i, const std::string& name, const std::string& bytes) {
  // at() throws for an index past the two volumes.
  const NtfsVolume& volume = volumes_.at(i);
  const std::string local = volume.tree + "/" + name;
  return testsupport::writeFile(local, bytes) &&
         enginetest::ntfsCopyInto(disk_, volume.start, volume.start + volume.size, local, "/" + name);
}

std::vector<std::pair<uint64_t, uint64_t>> SourceDisk::addPartitionsWithoutVolumes() {
  constexpr uint64_t kPartBytes = 8 * kMiB;
  // On a first call, first is 72 MiB: the parts are [72, 80) and [80, 88) MiB, grown is 89 MiB,
  // and partition 4 spans sectors 147456 to 163839.
  const uint64_t first = bytes_;
  const std::vector<std::pair<uint64_t, uint64_t>> parts = {{first, kPartBytes}, {first + kPartBytes, kPartBytes}};
  const uint64_t grown = first + 2 * kPartBytes + kMiB;  // room for the backup table at the end
  const auto sectors = [](uint64_t from, uint64_t bytes) {
    return std::to_string(from / 512) + ":" + std::to_string((from + bytes) / 512 - 1);
  };
  std::string bytes = randomBytes(2 * kPartBytes, 13);
  const bool ok =
      testsupport::runProgram({"truncate", "-s", std::to_string(grown), disk_}) == 0 &&
      testsupport::runProgram({"sgdisk", "-e", "-n", "4:" + sectors(parts[0].first, kPartBytes), "-t", "4:0c01", "-n",
                               "5:" + sectors(parts[1].first, kPartBytes), "-t", "5:8300", disk_}) == 0 &&
      testsupport::writeFile(folder_ + "/foreign.bin", bytes) &&
      testsupport::runProgram({"dd", "if=" + folder_ + "/foreign.bin", "of=" + disk_, "bs=1M",
                               "seek=" + std::to_string(first / kMiB), "conv=notrunc", "status=none"}) == 0;
  std::remove((folder_ + "/foreign.bin").c_str());
  if (!ok) return {};
  // bytes_ advances only when every step succeeded.
  bytes_ = grown;
  return parts;
}

bool SourceDisk::writeMachineDescription(const std::string& file) const {
  Json::Value disk;
  disk["path"] = disk_;
  disk["partitions"] = Json::arrayValue;
  // Only the NTFS volumes are listed; the EFI system partition gets no mount path.
  for (const NtfsVolume& volume : volumes_) {
    Json::Value partition;
    partition["number"] = volume.number;
    partition["mount_paths"].append(volume.letter + ":\\");
    disk["partitions"].append(partition);
  }
  Json::Value root;
  root["disks"].append(disk);
  return testsupport::writeFile(file, Json::writeString(Json::StreamWriterBuilder(), root));
}

bool haveSourceDiskTools() {
  // Stops at the first tool not found.
  for (const char* tool : {"sgdisk", "sfdisk", "mkfs.vfat", "mkntfs", "ntfscp", "ntfsclone", "sha256sum", "truncate"}) {
    if (!testsupport::haveProgram(tool)) return false;
  }
  return true;
}

}  // namespace backup_e2e
