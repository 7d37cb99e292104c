#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A disk image with an MBR partition table and NTFS partitions made by mkntfs. Each partition
// has a working image of its own that ntfscp writes; after a write, only the 4 KiB blocks that
// changed go into the disk, so the disk file keeps every other block (and extent) it had.
class NtfsDisk {
 public:
  struct Partition {
    uint64_t size = 0;           // bytes, a multiple of 1 MiB
    uint32_t clusterSize = 4096;
  };

  // Makes "<folder>/disk.img" (and "<folder>/partN.img"). Null with `why` when a tool is
  // missing or fails.
  static std::unique_ptr<NtfsDisk> Make(const std::string& folder,
                                        const std::vector<Partition>& partitions,
                                        std::string* why);
  NtfsDisk(const NtfsDisk&) = delete;
  NtfsDisk& operator=(const NtfsDisk&) = delete;

  const std::string& path() const { return disk_; }
  uint32_t signature() const { return signature_; }
  uint64_t offset(size_t i) const { return offsets_[i]; }
  uint64_t size(size_t i) const { return sizes_[i]; }
  const std::string& partitionImage(size_t i) const { return images_[i]; }

  // Copies `localFile` to `ntfsPath` on partition i with ntfscp and writes the changed blocks
  // into the disk. False when ntfscp or a write fails.
  bool copyIn(size_t i, const std::string& localFile, const std::string& ntfsPath);
  // Writes the blocks of partition i's working image that differ from the disk into the disk.
  bool sync(size_t i);
  // Writes {"disks": [{"path": disk}]} to `file`.
  bool writeMachineDescription(const std::string& file) const;

 private:
  NtfsDisk() = default;

  std::string disk_;
  uint32_t signature_ = 0;
  std::vector<uint64_t> offsets_;
  std::vector<uint64_t> sizes_;
  std::vector<std::string> images_;
};

// True when mkntfs, ntfscp and sfdisk are there.
bool HaveNtfsDiskTools();

}  // namespace testsupport
