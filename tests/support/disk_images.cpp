/*
 * Builds sparse disk images with a GPT or MBR partition table for tests that read partitions and
 * file systems. sgdisk or sfdisk writes the table over a sparse file. Each partition is then
 * formatted as a separate scratch image with mkfs and copied into the disk at the partition's byte
 * offset. Only non-zero chunks are copied, so the disk keeps its holes. haveDiskTools tells a
 * caller whether all four programs exist before building.
 */
#include "tests/support/disk_images.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/support/process.h"

namespace testsupport {
namespace {

constexpr uint64_t kSector = 512;
// 2048 sectors of 512 bytes puts the first partition 1 MiB into the disk.
constexpr uint64_t kFirstSector = 2048;
constexpr uint64_t kDiskBytes = 128 * kImageMiB;
constexpr size_t kCopyChunk = 64 * 1024;

bool makeSparse(const std::string& path, uint64_t bytes) {
  // Truncating first drops any old content. resize_file then extends the empty file, which leaves
  // it all hole, and any failure returns false.
  std::ofstream(path, std::ios::trunc).close();
  std::error_code error;
  std::filesystem::resize_file(path, bytes, error);
  return !error;
}

// Copies the non-zero chunks of `source` into `disk` at `offset`: the file systems are mostly
// empty, and the disk stays sparse.
bool copyInto(const std::string& source, const std::string& disk, uint64_t offset) {
  const int in = open(source.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = open(disk.c_str(), O_WRONLY | O_CLOEXEC);
  // If either open fails, the loop never runs, and only the descriptors that did open are closed.
  bool ok = in >= 0 && out >= 0;
  std::vector<char> chunk(kCopyChunk);
  uint64_t at = 0;
  while (ok) {
    const ssize_t got = pread(in, chunk.data(), chunk.size(), static_cast<off_t>(at));
    // A read of 0 bytes is the end of the source and counts as success. A negative read is a
    // failure.
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    const bool zero = std::all_of(chunk.begin(), chunk.begin() + got, [](char c) { return c == 0; });
    // Skipping all-zero chunks is correct only because the disk region was made by makeSparse and
    // already reads as zeros.
    if (!zero) {
      ok = pwrite(out, chunk.data(), static_cast<size_t>(got), static_cast<off_t>(offset + at)) ==
           got;
    }
    at += static_cast<uint64_t>(got);
  }
  if (in >= 0) close(in);
  if (out >= 0) close(out);
  return ok;
}

bool run(const std::vector<std::string>& args, const std::string& input, std::string* error) {
  RunOptions options;
  options.input = input;
  std::string output;
  options.output = &output;
  // Merging stderr into the captured output lets the error message carry the tool's own complaint.
  options.errorsToOutput = true;
  if (runProgram(args, options) == 0) {
    return true;
  }
  *error = args[0] + " failed: " + output;
  return false;
}

// For example, sectors(16) is 16 MiB counted in 512-byte sectors.
uint64_t sectors(uint64_t mib) { return mib * kImageMiB / kSector; }

}  // namespace

bool haveDiskTools() {
  return haveProgram("sgdisk") && haveProgram("sfdisk") && haveProgram("mkfs.vfat") &&
         haveProgram("mkntfs");
}

bool formatPartition(const std::string& disk, uint64_t offset, uint64_t bytes,
                     const std::string& type, const std::string& label) {
  // The scratch image sits beside the disk and is removed whether formatting succeeds or fails.
  const std::string scratch = disk + ".part";
  if (!makeSparse(scratch, bytes)) {
    return false;
  }
  std::vector<std::string> args;
  if (type == "ntfs") {
    args = {"mkntfs", "-q", "-F", "-f", "-L", label, scratch};
  } else {
    // Any type other than "ntfs" is formatted as FAT: "fat32" selects 32, and anything else
    // selects 16.
    args = {"mkfs.vfat", "-F", type == "fat32" ? "32" : "16", "-n", label, scratch};
  }
  // The copy runs only if mkfs succeeded.
  const bool ok = runProgram(args) == 0 && copyInto(scratch, disk, offset);
  std::remove(scratch.c_str());
  return ok;
}

bool makeGptTestDisk(const std::string& path, std::string* error) {
  if (!makeSparse(path, kDiskBytes)) {
    *error = "cannot make " + path;
    return false;
  }
  // Sizes in MiB: ESP 40 (FAT32 needs ~33), reserved 16, two NTFS of 16, 8 unformatted.
  if (!run({"sgdisk", "-n", "1:2048:+40M", "-t", "1:ef00", "-c", "1:EFI system partition",
            "-n", "2:0:+16M", "-t", "2:0c01", "-n", "3:0:+16M", "-t", "3:0700",
            "-n", "4:0:+16M", "-t", "4:0700", "-n", "5:0:+8M", "-t", "5:0700", path},
           "", error)) {
    return false;
  }
  // sgdisk's "0" start means the next free sector, so the partitions sit back to back. The ESP
  // spans 0–40 MiB past first, the unformatted 16 MiB partition 40–56, the NTFS partitions 56–72
  // and 72–88, and the last 8 MiB is left unformatted.
  const uint64_t mib = kImageMiB;
  const uint64_t first = kFirstSector * kSector;
  struct Format {
    uint64_t offset, bytes;
    const char* type;
    const char* label;
  } formats[] = {
      {first, 40 * mib, "fat32", "ESP"},
      {first + 56 * mib, 16 * mib, "ntfs", "System"},
      {first + 72 * mib, 16 * mib, "ntfs", "Data"},
  };
  for (const Format& f : formats) {
    if (!formatPartition(path, f.offset, f.bytes, f.type, f.label)) {
      *error = std::string("cannot format ") + f.label;
      return false;
    }
  }
  return true;
}

bool makeMbrTestDisk(const std::string& path, std::string* error) {
  if (!makeSparse(path, kDiskBytes)) {
    *error = "cannot make " + path;
    return false;
  }
  char script[512];
  // The third entry spans 36–76 MiB past the first sector. The last two entries lie inside it,
  // each starting 1 MiB after the previous boundary: 37 and 37+16+1=54.
  std::snprintf(script, sizeof(script),
                "label: dos\nlabel-id: 0x%08x\n"
                "start=%llu, size=%llu, type=7, bootable\n"
                "start=%llu, size=%llu, type=6\n"
                "start=%llu, size=%llu, type=5\n"
                "start=%llu, size=%llu, type=7\n"
                "start=%llu, size=%llu, type=7\n",
                kMbrTestSignature,
                static_cast<unsigned long long>(kFirstSector), static_cast<unsigned long long>(sectors(16)),
                static_cast<unsigned long long>(kFirstSector + sectors(16)), static_cast<unsigned long long>(sectors(20)),
                static_cast<unsigned long long>(kFirstSector + sectors(36)), static_cast<unsigned long long>(sectors(40)),
                static_cast<unsigned long long>(kFirstSector + sectors(37)), static_cast<unsigned long long>(sectors(16)),
                static_cast<unsigned long long>(kFirstSector + sectors(54)), static_cast<unsigned long long>(sectors(16)));
  // The script is given to sfdisk on its standard input.
  if (!run({"sfdisk", "-q", path}, script, error)) {
    return false;
  }
  const uint64_t mib = kImageMiB;
  const uint64_t first = kFirstSector * kSector;
  struct Format {
    uint64_t offset, bytes;
    const char* type;
    const char* label;
  } formats[] = {
      {first, 16 * mib, "ntfs", "Boot"},
      {first + 16 * mib, 20 * mib, "fat16", "SMALL"},
      {first + 37 * mib, 16 * mib, "ntfs", "LogA"},
      {first + 54 * mib, 16 * mib, "ntfs", "LogB"},
  };
  for (const Format& f : formats) {
    if (!formatPartition(path, f.offset, f.bytes, f.type, f.label)) {
      *error = std::string("cannot format ") + f.label;
      return false;
    }
  }
  return true;
}

}  // namespace testsupport
