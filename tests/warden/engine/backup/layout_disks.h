#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Disk images for the backup engine's tests.
namespace enginetest {

constexpr uint64_t kMiB = 1024 * 1024;

// A GPT disk of 167 MiB + 5 GiB (sparse): 1 ESP FAT32 [1, 41) MiB, 2 MSR [41, 57), a 10 MiB gap,
// 3 NTFS "C" [67, 99), a 20 MiB gap, 4 NTFS "D" [119, 151), 5 exFAT "E" [151, 167), then the
// sparse tail. The gaps hold a byte pattern so copies of them can be told apart.
bool makeLayoutGptDisk(const std::string& path, std::string* error);
constexpr uint64_t kLayoutGptBytes = 167 * kMiB + 5ull * 1024 * kMiB;

struct PartitionSpan {
  int number = 0;
  uint64_t start = 0;  // bytes
  uint64_t size = 0;   // bytes
};
// The partitions of a disk image as `sfdisk --json` reports them, in table order.
std::vector<PartitionSpan> sfdiskPartitions(const std::string& disk);

// Writes a machine description of `disks` (path and partition number -> mount path) and
// returns its path.
struct DescribedDisk {
  std::string path;
  std::vector<std::pair<int, std::string>> mounts;
};
std::string writeMachineDescription(const std::string& folder,
                                    const std::vector<DescribedDisk>& disks);

// Bytes [start, end) of a file.
std::string readRange(const std::string& path, uint64_t start, uint64_t end);
std::string readWhole(const std::string& path);

}  // namespace enginetest

namespace enginetest {
// The name a disk-area file of these values must have.
std::string diskAreaPathFor(const std::string& data_dir, const std::string& task_uuid,
                            uint64_t version, uint32_t create_time, int disk, uint64_t start,
                            uint64_t end);
}  // namespace enginetest

namespace enginetest {
// Copies `local_file` to `ntfs_path` on the NTFS file system at bytes [start, end) of `disk`
// with ntfscp (through a scratch copy of the partition). False when ntfscp fails.
bool ntfsCopyInto(const std::string& disk, uint64_t start, uint64_t end,
                  const std::string& local_file, const std::string& ntfs_path);
}  // namespace enginetest

namespace enginetest {
// The NTFS file system held in bytes [start, end) of `disk`, cloned by ntfsclone (used clusters
// only), as its hash; `scratch` names the temporary copies. "ntfsclone failed" when it fails.
std::string ntfscloneHash(const std::string& disk, uint64_t start, uint64_t end, const std::string& scratch);
}  // namespace enginetest
