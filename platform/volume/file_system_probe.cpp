/*
 * Identifies the file system in a byte range of a disk with libblkid. RangeProbe opens the disk
 * and a probe and releases both on every return path; ProbeFileSystem narrows the probe to the
 * range and reads the superblock tags; WindowsFileSystemName maps those tags to the names Windows
 * gives them.
 */
#include "platform/volume/file_system_probe.h"

#include <blkid.h>
#include <fcntl.h>
#include <unistd.h>

#include "common/base/error_code.h"

namespace platform {
namespace {

// Owns the descriptor and the probe over it; neither leaks nor is copied.
class RangeProbe {
 public:
  // If the open fails no probe is made, so ready() is false and ProbeFileSystem returns ERR_IO.
  explicit RangeProbe(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ >= 0) {
      probe_ = blkid_new_probe();
    }
  }
  ~RangeProbe() {
    if (probe_ != nullptr) {
      blkid_free_probe(probe_);
    }
    if (fd_ >= 0) {
      close(fd_);
    }
  }
  RangeProbe(const RangeProbe&) = delete;
  RangeProbe& operator=(const RangeProbe&) = delete;

  bool ready() const { return probe_ != nullptr; }
  int fd() const { return fd_; }
  blkid_probe get() const { return probe_; }

 private:
  int fd_;
  blkid_probe probe_ = nullptr;
};

std::string lookup(blkid_probe probe, const char* name) {
  const char* value = nullptr;
  size_t length = 0;
  // A missing tag or failed lookup gives an empty string.
  if (blkid_probe_lookup_value(probe, name, &value, &length) != 0 || value == nullptr) {
    return std::string();
  }
  // The length counts the terminating zero.
  return std::string(value, length > 0 && value[length - 1] == '\0' ? length - 1 : length);
}

}  // namespace

int ProbeFileSystem(const std::string& diskPath, uint64_t offset, uint64_t length,
                    FileSystemInfo* out) {
  RangeProbe probe(diskPath);
  if (!probe.ready()) {
    return ERR_IO;
  }
  // info starts empty, so when nothing or more than one file system is found the result is an
  // empty type with ERR_OK.
  FileSystemInfo info;
  // The offset and length confine the probe to those bytes, so a file system elsewhere on the disk
  // is not found.
  if (blkid_probe_set_device(probe.get(), probe.fd(), static_cast<blkid_loff_t>(offset),
                             static_cast<blkid_loff_t>(length)) != 0) {
    return ERR_IO;
  }
  // Only superblocks are probed, not partition tables, so the range reads as one file system, with
  // its type, label and version requested.
  blkid_probe_enable_partitions(probe.get(), 0);
  blkid_probe_enable_superblocks(probe.get(), 1);
  blkid_probe_set_superblocks_flags(probe.get(),
                                    BLKID_SUBLKS_TYPE | BLKID_SUBLKS_LABEL | BLKID_SUBLKS_VERSION);
  // 0 found, 1 nothing, -2 ambiguous, -1 error: only a clear answer names a file system.
  if (blkid_do_safeprobe(probe.get()) == 0) {
    info.type = lookup(probe.get(), "TYPE");
    info.version = lookup(probe.get(), "VERSION");
    info.label = lookup(probe.get(), "LABEL");
  }
  *out = info;
  return ERR_OK;
}

std::string WindowsFileSystemName(const FileSystemInfo& info) {
  if (info.type == "ntfs") {
    return "NTFS";
  }
  if (info.type == "vfat") {
    // Any other vfat version, such as FAT12 or FAT16, is named "FAT".
    return info.version == "FAT32" ? "FAT32" : "FAT";
  }
  if (info.type == "exfat") {
    return "exFAT";
  }
  // Every other type, an empty one included, gets an empty name.
  return std::string();
}

}  // namespace platform
