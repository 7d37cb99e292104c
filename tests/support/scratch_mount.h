#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A small file system mounted on a folder of the test: a tmpfs of a given size, an NTFS image
// made with mkntfs and mounted with ntfs-3g (FUSE: no unnamed files, no renames that refuse to
// replace), or a FAT image. Unmounted, and its image removed, when the object goes.
class ScratchMount {
 public:
  // Null, with `why` saying what failed, when it cannot be made or mounting is not permitted.
  static std::unique_ptr<ScratchMount> Tmpfs(const std::string& mountPoint, uint64_t size, std::string* why);
  static std::unique_ptr<ScratchMount> Ntfs(const std::string& mountPoint, uint64_t size, std::string* why);
  // An ext4 file system in an image file (an inode for every 4 KiB), loop-mounted.
  static std::unique_ptr<ScratchMount> Ext4(const std::string& mountPoint, uint64_t size, std::string* why);
  // A FAT file system (no links, no modes) in an image file, loop-mounted.
  static std::unique_ptr<ScratchMount> Vfat(const std::string& mountPoint, uint64_t size, std::string* why);
  // The folder `source` mounted again on `mountPoint`: the same file system through another mount.
  static std::unique_ptr<ScratchMount> Bind(const std::string& source, const std::string& mountPoint, std::string* why);
  ~ScratchMount();
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  const std::string& path() const { return mountPoint_; }
  // Makes the mounted file system read-only (true) or writable again (false); true on success.
  bool setReadOnly(bool readOnly);
  // Takes the file system away, as a drive unplugged or not yet mounted at boot, and mounts it
  // again (an image comes back with what it held, a tmpfs or a bind mount as new); true on success.
  bool unmount();
  bool mountAgain();

 private:
  ScratchMount(std::string mountPoint, std::string image, std::vector<std::string> mountCommand)
      : mountPoint_(std::move(mountPoint)), image_(std::move(image)), mountCommand_(std::move(mountCommand)) {}

  std::string mountPoint_;
  std::string image_;  // empty for tmpfs
  std::vector<std::string> mountCommand_;
  bool mounted_ = true;
};

}  // namespace testsupport
