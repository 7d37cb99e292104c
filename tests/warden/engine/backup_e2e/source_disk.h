#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The machine's disk for the backup's end-to-end tests, made at test time: a GPT image of
// 72 MiB (sparse) with 1 an EFI system partition (FAT32, [1, 35) MiB), 2 NTFS "System" on C:
// ([35, 57) MiB) and 3 NTFS "Data" on D: ([57, 71) MiB). Each NTFS volume holds the files of
// a folder of the test (its tree), copied in with ntfscp, so the tree is what a mount of the
// volume must show.
namespace backup_e2e {

class SourceDisk {
 public:
  struct NtfsVolume {
    int number = 0;       // partition number
    uint64_t start = 0;   // bytes into the disk
    uint64_t size = 0;    // bytes
    std::string letter;   // "C", "D"
    std::string tree;     // the folder whose files the volume holds
  };

  // Makes "<folder>/disk.img" and the trees "<folder>/tree-C", "<folder>/tree-D" with a few
  // files each (text, random bytes, an empty file). Null with `why` when a tool fails.
  static std::unique_ptr<SourceDisk> Make(const std::string& folder, std::string* why);
  SourceDisk(const SourceDisk&) = delete;
  SourceDisk& operator=(const SourceDisk&) = delete;

  const std::string& path() const { return disk_; }
  uint64_t bytes() const { return bytes_; }
  const std::vector<NtfsVolume>& ntfsVolumes() const { return volumes_; }

  // Writes a file of `bytes` as `name` in the root of NTFS volume `i` (its tree and the disk
  // alike), replacing one of that name. False when ntfscp or a write fails.
  bool put(size_t i, const std::string& name, const std::string& bytes);
  // Grows the disk by 16 MiB and adds 4, a Microsoft reserved partition, and 5, a Linux one,
  // of 8 MiB each, [72, 80) and [80, 88) MiB, both filled with pseudo-random bytes: partitions
  // Windows gives no volume. Returns their (start, size) in bytes; empty when a tool fails.
  std::vector<std::pair<uint64_t, uint64_t>> addPartitionsWithoutVolumes();
  // Writes the machine description (the disk, C: and D: mapped) to `file`.
  bool writeMachineDescription(const std::string& file) const;

  // Bytes of the tools' pseudo-random source, the same for the same seed.
  static std::string randomBytes(size_t n, unsigned seed);

 private:
  SourceDisk() = default;
  // Makes NTFS volume `i` with these files (name, bytes) in its root and its tree.
  bool formatVolume(size_t i, const std::string& label, const std::vector<std::pair<std::string, std::string>>& files);

  std::string folder_;
  std::string disk_;
  uint64_t bytes_ = 0;
  std::vector<NtfsVolume> volumes_;
};

// The programs the disk and its checks need: sgdisk, sfdisk, mkfs.vfat, mkntfs, ntfscp,
// ntfsclone and sha256sum.
bool haveSourceDiskTools();

}  // namespace backup_e2e
