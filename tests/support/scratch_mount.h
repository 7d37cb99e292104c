#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace testsupport {

// A small file system mounted on a folder of the test: a tmpfs of a given size, an NTFS image
// made with mkntfs and mounted with ntfs-3g (FUSE: no unnamed files, no renames that refuse to
// replace), or a FAT image. Unmounted (wherever its folder is by then), and its image removed,
// when the object goes.
class ScratchMount {
 public:
  // Null, with `why` saying what failed, when it cannot be made or mounting is not permitted.
  static std::unique_ptr<ScratchMount> Tmpfs(const std::string& mountPoint, uint64_t size, std::string* why);
  static std::unique_ptr<ScratchMount> Ntfs(const std::string& mountPoint, uint64_t size, std::string* why);
  // A FAT file system (no links, no modes) in an image file, loop-mounted.
  static std::unique_ptr<ScratchMount> Vfat(const std::string& mountPoint, uint64_t size, std::string* why);
  ~ScratchMount();
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  // The folder it was mounted on first.
  const std::string& path() const { return mountPoint_; }
  // The folder it is mounted on now: a folder above it may have been renamed since. Empty when
  // it is not mounted.
  std::string where() const;
  // Makes the mounted file system read-only (true) or writable again (false); true on success.
  bool setReadOnly(bool readOnly);

  // Takes the file system away from its folder, keeping what it holds, and puts it back on the
  // same folder: a drive that is not there for a while. An image is unmounted for real, and a
  // FUSE file system (ntfs-3g) comes back with another device number, as one mounted anew at
  // boot may; a tmpfs stays mounted on a private folder meanwhile, with its own. Mounts inside
  // it must be taken away first. True on success.
  bool unmount();
  bool mountAgain();

 private:
  ScratchMount(std::string mountPoint, std::string image, std::string type);
  bool mountImage(const std::string& on, std::string* why) const;
  bool mountAnew(const std::string& on);

  std::string mountPoint_;
  std::string image_;  // empty for tmpfs
  std::string type_;   // "tmpfs", "ntfs" or "vfat"
  unsigned long device_ = 0;  // the mounted file system's st_dev
  std::string away_;  // while unmounted: the folder to mount it on again
  std::string kept_;  // while a tmpfs is unmounted: the private folder it stays mounted on
};

}  // namespace testsupport
