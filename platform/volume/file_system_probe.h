#pragma once

#include <cstdint>
#include <string>

namespace platform {

// What libblkid finds in a byte range of a disk (like `blkid -p` on that range).
struct FileSystemInfo {
  std::string type;     // "ntfs", "vfat", "exfat", ...; empty when none is recognised
  std::string version;  // "FAT12", "FAT16", "FAT32" for vfat; what libblkid reports otherwise
  std::string label;
};

// Probes `length` bytes at `offset` of the disk (opened read-only). 0 with the result (an
// empty type when nothing is recognised); ERR_IO when the disk cannot be opened.
int ProbeFileSystem(const std::string& diskPath, uint64_t offset, uint64_t length,
                    FileSystemInfo* out);

// The name Windows gives the file system: ntfs "NTFS", vfat "FAT32" (version FAT32) or "FAT",
// exfat "exFAT"; empty for every other type (Windows cannot mount them).
std::string WindowsFileSystemName(const FileSystemInfo& info);

}  // namespace platform
