/*
 * Builds an MBR disk image of NTFS partitions. sfdisk writes the partition table into a sparse
 * disk file, mkntfs formats a separate sparse image for each partition, and sync copies each image
 * into the disk at the partition's offset. Later changes made through copyIn go into the partition
 * image first and reach the disk through sync, which writes only the 4 KiB blocks that differ, so
 * blocks of the disk file that did not change are never rewritten.
 */
#include "tests/support/ntfs_disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "tests/support/process.h"

namespace testsupport {
namespace {

// The first partition starts 1 MiB into the disk, and the disk ends 1 MiB after the last
// partition.
constexpr uint64_t kAlign = 1ull << 20;
constexpr uint64_t kSector = 512;
constexpr uint64_t kBlock = 4096;
// sync compares 1 MiB at a time: 256 blocks of 4 KiB.
constexpr uint64_t kRun = 256 * kBlock;
// Written as the MBR disk identifier through sfdisk's label-id line.
constexpr uint32_t kSignature = 0x5eed0d15;

// truncate -s sets the file's length without writing data into it, so the image takes little space
// until it is written.
bool makeSparse(const std::string& path, uint64_t size) {
  return runProgram({"truncate", "-s", std::to_string(size), path}) == 0;
}

// Fills `buffer` from `fd` at `offset`; false on a short read.
bool readAt(int fd, char* buffer, size_t length, uint64_t offset) {
  size_t done = 0;
  while (done < length) {
    // A return of 0 (end of file) counts as failure, so a file shorter than asked for fails
    // instead of looping.
    const ssize_t n = pread(fd, buffer + done, length - done, static_cast<off_t>(offset + done));
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool writeAt(int fd, const char* buffer, size_t length, uint64_t offset) {
  size_t done = 0;
  while (done < length) {
    const ssize_t n = pwrite(fd, buffer + done, length - done, static_cast<off_t>(offset + done));
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool HaveNtfsDiskTools() {
  return haveProgram("mkntfs") && haveProgram("ntfscp") && haveProgram("sfdisk");
}

std::unique_ptr<NtfsDisk> NtfsDisk::Make(const std::string& folder,
                                         const std::vector<Partition>& partitions,
                                         std::string* why) {
  std::unique_ptr<NtfsDisk> disk(new NtfsDisk());
  disk->disk_ = folder + "/disk.img";
  disk->signature_ = kSignature;
  char label[16];
  // "0x" plus eight hex digits and a null is 11 bytes, within the 16 given.
  std::snprintf(label, sizeof(label), "0x%08x", kSignature);
  std::string script = std::string("label: dos\nlabel-id: ") + label + "\n";
  // Partitions are laid back to back from 1 MiB, and sfdisk takes sectors: a first partition of 64
  // MiB gives start=2048, size=131072, and the next one starts at sector 133120. Type 7 is the MBR
  // type used for NTFS.
  uint64_t next = kAlign;
  for (size_t i = 0; i < partitions.size(); ++i) {
    disk->offsets_.push_back(next);
    disk->sizes_.push_back(partitions[i].size);
    script += "start=" + std::to_string(next / kSector) +
              ", size=" + std::to_string(partitions[i].size / kSector) + ", type=7\n";
    next += partitions[i].size;
  }
  RunOptions sfdisk;
  sfdisk.input = script;
  // The disk is sized to the end of the last partition plus 1 MiB, and it must exist before sfdisk
  // writes the table into it.
  if (!makeSparse(disk->disk_, next + kAlign) ||
      runProgram({"sfdisk", "-q", disk->disk_}, sfdisk) != 0) {
    *why = "sfdisk could not write the partition table";
    return nullptr;
  }
  for (size_t i = 0; i < partitions.size(); ++i) {
    const std::string image = folder + "/part" + std::to_string(i + 1) + ".img";
    disk->images_.push_back(image);
    // -p, -H and -S give the partition's start sector and a geometry for the boot sector mkntfs
    // writes; -F lets it format a plain file. sync then copies the new file system into the disk.
    // Failing on any partition returns null and leaves the files made so far in the folder.
    if (!makeSparse(image, partitions[i].size) ||
        runProgram({"mkntfs", "-F", "-Q", "-q", "-c", std::to_string(partitions[i].clusterSize),
                    "-s", "512", "-p", std::to_string(disk->offsets_[i] / kSector), "-H", "255",
                    "-S", "63", image}) != 0 ||
        !disk->sync(i)) {
      *why = "mkntfs failed for partition " + std::to_string(i + 1);
      return nullptr;
    }
  }
  return disk;
}

bool NtfsDisk::copyIn(size_t i, const std::string& localFile, const std::string& ntfsPath) {
  // ntfscp writes only to the partition's own image; sync then carries the change to the disk, and
  // it is skipped when ntfscp fails.
  return runProgram({"ntfscp", "-q", "-f", images_[i], localFile, ntfsPath}) == 0 && sync(i);
}

// Both files are read at matching positions, one run at a time, and only the 4 KiB blocks that
// differ are written. A block that is already equal costs a read but no write.
bool NtfsDisk::sync(size_t i) {
  const int in = ::open(images_[i].c_str(), O_RDONLY | O_CLOEXEC);
  const int out = ::open(disk_.c_str(), O_RDWR | O_CLOEXEC);
  bool ok = in >= 0 && out >= 0;
  std::vector<char> from(kRun);
  std::vector<char> to(kRun);
  for (uint64_t at = 0; ok && at < sizes_[i]; at += kRun) {
    // min keeps the last run inside the partition when its size is not a whole number of runs.
    const size_t length = static_cast<size_t>(std::min<uint64_t>(kRun, sizes_[i] - at));
    // The disk side fails too if the disk file ends before the partition does.
    ok = readAt(in, from.data(), length, at) && readAt(out, to.data(), length, offsets_[i] + at);
    for (size_t b = 0; ok && b < length; b += kBlock) {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(kBlock, length - b));
      if (std::memcmp(from.data() + b, to.data() + b, n) != 0) {
        ok = writeAt(out, from.data() + b, n, offsets_[i] + at + b);
      }
    }
  }
  // fsync runs only after every write succeeded; each descriptor that did open is closed either
  // way.
  ok = ok && fsync(out) == 0;
  if (in >= 0) ::close(in);
  if (out >= 0) ::close(out);
  return ok;
}

bool NtfsDisk::writeMachineDescription(const std::string& file) const {
  std::ofstream out(file, std::ios::trunc);
  // A description of one disk that names only the disk file's path.
  out << "{\"disks\": [{\"path\": \"" << disk_ << "\"}]}\n";
  return static_cast<bool>(out.flush());
}

}  // namespace testsupport
