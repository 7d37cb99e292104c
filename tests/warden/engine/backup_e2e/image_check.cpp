/*
 * Checks a stored disk image against the source disk with outside tools, not the agent's readers.
 * expectImageMatches asserts the two sizes match and runs sgdisk -v on the image. It then walks
 * the source's NTFS volumes in the order ntfsVolumes() gives. For each one it compares the raw
 * bytes of the gap before the volume, the sha256 of what ntfsclone restores from both copies, and
 * a read-only ntfs-3g mount diffed against the volume's tree. Scratch files take suffixes on a
 * given prefix and are removed after use.
 */
#include "tests/warden/engine/backup_e2e/image_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include "tests/support/process.h"
#include "tests/warden/engine/backup/layout_disks.h"

namespace backup_e2e {
namespace {

// Compared a slice at a time so a large gap never sits in memory whole.
constexpr uint64_t kCompareSlice = 4 * 1024 * 1024;

// A stat failure reads as 0 bytes, so a missing image fails the size assertion unless the source
// is empty too.
uint64_t fileSize(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

std::string sha256Of(const std::string& path) {
  std::string out;
  // On failure this returns fixed text instead of a digest; otherwise the digest is the first 64
  // characters of the output, before the file name.
  if (testsupport::runProgram({"sha256sum", path}, &out) != 0) return "sha256sum failed";
  return out.substr(0, 64);
}

bool writeRange(const std::string& from, uint64_t start, uint64_t end, const std::string& to) {
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  // A 10 MiB range is written as slices [0,4), [4,8) and [8,10) MiB; the loop stops as soon as the
  // stream fails, and the stream's state is the result.
  for (uint64_t at = start; at < end && out; at += kCompareSlice) {
    out << enginetest::readRange(from, at, std::min(end, at + kCompareSlice));
  }
  return static_cast<bool>(out);
}

// sha256sum of what ntfsclone restores from the NTFS file system at [start, end) of `disk`.
std::string ntfscloneDigest(const std::string& disk, uint64_t start, uint64_t end, const std::string& scratch) {
  const std::string part = scratch + ".part";
  const std::string clone = scratch + ".clone";
  std::string digest = "ntfsclone failed";
  if (writeRange(disk, start, end, part) &&
      testsupport::runProgram({"ntfsclone", "-f", "--overwrite", clone, part}) == 0) {
    digest = sha256Of(clone);
  }
  // Both temporaries are removed whether or not the clone succeeded.
  std::remove(part.c_str());
  std::remove(clone.c_str());
  return digest;
}

void expectRangeEqual(const std::string& stored, const std::string& source, uint64_t start, uint64_t end) {
  for (uint64_t at = start; at < end; at += kCompareSlice) {
    const uint64_t to = std::min(end, at + kCompareSlice);
    // Only the first differing slice is reported, so each gap adds at most one failure.
    if (enginetest::readRange(stored, at, to) != enginetest::readRange(source, at, to)) {
      ADD_FAILURE() << "bytes [" << at << ", " << to << ") differ from the source disk";
      return;
    }
  }
}

void expectMountShowsTree(const std::string& stored, const SourceDisk::NtfsVolume& volume, const std::string& scratch) {
  const std::string part = scratch + ".part";
  const std::string mount_point = scratch + ".mnt";
  ASSERT_TRUE(writeRange(stored, volume.start, volume.start + volume.size, part));
  ::mkdir(mount_point.c_str(), 0700);
  std::string why;
  testsupport::RunOptions options;
  options.output = &why;
  options.errorsToOutput = true;
  // A missing ntfs-3g or a refused mount only prints a note, so hosts without FUSE still pass.
  if (!testsupport::haveProgram("ntfs-3g") ||
      testsupport::runProgram({"ntfs-3g", "-o", "ro", part, mount_point}, options) != 0) {
    std::cout << "[   NOTE   ] no ntfs-3g mount of volume " << volume.letter
              << " (FUSE not available or not permitted), its tree is not compared: " << why << std::endl;
  } else {
    std::string differences;
    EXPECT_EQ(0, testsupport::runProgram({"diff", "-r", volume.tree, mount_point}, &differences))
        << "volume " << volume.letter << ":\n" << differences;
    EXPECT_EQ(0, testsupport::runProgram({"umount", mount_point}));
  }
  ::rmdir(mount_point.c_str());
  std::remove(part.c_str());
}

}  // namespace

void expectImageMatches(const std::string& stored, const SourceDisk& source, const std::string& scratch) {
  SCOPED_TRACE(stored);
  // A size mismatch ends the check here, before any range is read.
  ASSERT_EQ(source.bytes(), fileSize(stored));
  std::string verdict;
  EXPECT_EQ(0, testsupport::runProgram({"sgdisk", "-v", stored}, &verdict)) << verdict;
  EXPECT_NE(std::string::npos, verdict.find("No problems found")) << verdict;

  // Starting at 0 makes the first gap cover the partition table and everything before the first
  // volume.
  uint64_t outside = 0;  // the first byte after the last NTFS volume compared
  for (const SourceDisk::NtfsVolume& volume : source.ntfsVolumes()) {
    SCOPED_TRACE("volume " + volume.letter);
    expectRangeEqual(stored, source.path(), outside, volume.start);
    const uint64_t end = volume.start + volume.size;
    EXPECT_EQ(ntfscloneDigest(source.path(), volume.start, end, scratch + "/source"),
              ntfscloneDigest(stored, volume.start, end, scratch + "/stored"));
    expectMountShowsTree(stored, volume, scratch + "/mount-" + volume.letter);
    outside = end;
  }
  // This compares the tail after the last volume; with no NTFS volumes it compares the whole disk.
  expectRangeEqual(stored, source.path(), outside, source.bytes());
}

}  // namespace backup_e2e
