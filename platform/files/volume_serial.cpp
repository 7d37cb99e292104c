#include "platform/files/volume_serial.h"

#include <blkid.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <sstream>

#include "platform/files/mount_info.h"

namespace platform {
namespace {

constexpr char kFieldsEnd[] = "-";
constexpr char kBlockDevices[] = "/sys/dev/block/";
constexpr char kDeviceName[] = "DEVNAME=";
constexpr char kDeviceFolder[] = "/dev/";

// The source (device or image file) of the mount `mount_id`, or where the kernel tells no mount
// id (0), of the last mount of the device `numbers` ("major:minor"). "" when none is found.
std::string MountSource(uint64_t mount_id, const std::string& numbers) {
  std::ifstream info("/proc/self/mountinfo");
  std::string found;
  for (std::string line; std::getline(info, line);) {
    std::istringstream fields(line);
    uint64_t id = 0;
    std::string parent, device, root, point, options, field;
    if (!(fields >> id >> parent >> device >> root >> point >> options)) continue;
    if (mount_id != 0 ? id != mount_id : device != numbers) continue;
    // Optional fields, then the separator, the type and the source.
    while (fields >> field && field != kFieldsEnd) {
    }
    std::string type, source;
    if (fields >> type >> source) found = UnescapedMountField(source);
    if (mount_id != 0) break;
  }
  return found;
}

// The block device whose numbers the file system shows, as /dev names it: a disk, partition or
// loop device behind the kernel's file systems and FUSE's block-device mounts (exfat-fuse and
// ntfs-3g run by root), whatever text the mount was given for it (a relative path, a name that
// another device took since). "" where the numbers are no block device's (btrfs, overlay, tmpfs,
// a FUSE file system over an image file).
std::string BlockDeviceOf(unsigned major_number, unsigned minor_number) {
  const std::string numbers = std::to_string(major_number) + ":" + std::to_string(minor_number);
  std::ifstream uevent(std::string(kBlockDevices) + numbers + "/uevent");
  for (std::string line; std::getline(uevent, line);) {
    if (line.compare(0, sizeof(kDeviceName) - 1, kDeviceName) != 0) continue;
    const std::string device = kDeviceFolder + line.substr(sizeof(kDeviceName) - 1);
    struct stat st;
    // The node found is the device of those numbers, not a name another took meanwhile.
    if (stat(device.c_str(), &st) == 0 && S_ISBLK(st.st_mode) && major(st.st_rdev) == major_number &&
        minor(st.st_rdev) == minor_number) {
      return device;
    }
  }
  return "";
}

// Owns a probe; neither leaks nor is copied.
class SerialProbe {
 public:
  explicit SerialProbe(const std::string& path) : probe_(blkid_new_probe_from_filename(path.c_str())) {}
  ~SerialProbe() {
    if (probe_ != nullptr) blkid_free_probe(probe_);
  }
  SerialProbe(const SerialProbe&) = delete;
  SerialProbe& operator=(const SerialProbe&) = delete;

  std::string serial() {
    if (probe_ == nullptr) return "";
    blkid_probe_enable_superblocks(probe_, 1);
    blkid_probe_set_superblocks_flags(probe_, BLKID_SUBLKS_UUID | BLKID_SUBLKS_TYPE);
    if (blkid_do_safeprobe(probe_) != 0) return "";
    const char* value = nullptr;
    size_t length = 0;
    if (blkid_probe_lookup_value(probe_, "UUID", &value, &length) != 0 || value == nullptr) return "";
    return std::string(value);
  }

 private:
  blkid_probe probe_;
};

}  // namespace

int VolumeSerialOf(int fd, std::string* serial) {
  struct statx st;
  if (statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_MNT_ID, &st) != 0) return errno;
  const std::string device = BlockDeviceOf(st.stx_dev_major, st.stx_dev_minor);
  if (!device.empty()) {
    *serial = SerialProbe(device).serial();
    if (!serial->empty()) return 0;
  }
  // Numbers of no block device (btrfs, a FUSE file system over an image file): the mount's source.
  const uint64_t mount_id = (st.stx_mask & STATX_MNT_ID) != 0 ? st.stx_mnt_id : 0;
  const std::string numbers = std::to_string(st.stx_dev_major) + ":" + std::to_string(st.stx_dev_minor);
  const std::string source = MountSource(mount_id, numbers);
  // Only a device or an image file has a boot sector to read ("tmpfs", "none", a host name...).
  struct stat source_st;
  if (source.empty() || source[0] != '/' || stat(source.c_str(), &source_st) != 0 ||
      !(S_ISBLK(source_st.st_mode) || S_ISREG(source_st.st_mode))) {
    return ENODATA;
  }
  *serial = SerialProbe(source).serial();
  return serial->empty() ? ENODATA : 0;
}

}  // namespace platform
