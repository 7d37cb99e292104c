#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A small file system mounted on a folder of the test: a tmpfs of a given size, an NTFS image
// made with mkntfs and mounted with ntfs-3g (FUSE: no unnamed files, no renames that refuse to
// replace), an exFAT image mounted with exfat-fuse through a loop device (FUSE, and inode numbers
// that change whenever the kernel forgets an inode and on every mount), an ext4 or FAT image (FAT
// also through FUSE), a kernel overlay, a mergerfs pool, or a folder bound on another. Unmounted
// (wherever its folder is by then), and its image removed, when the object goes.
class ScratchMount {
 public:
  // Null, with `why` saying what failed, when it cannot be made or mounting is not permitted.
  static std::unique_ptr<ScratchMount> Tmpfs(const std::string& mountPoint, uint64_t size, std::string* why);
  static std::unique_ptr<ScratchMount> Ntfs(const std::string& mountPoint, uint64_t size, std::string* why);
  // An ext4 file system in an image file (an inode for every 4 KiB), loop-mounted.
  static std::unique_ptr<ScratchMount> Ext4(const std::string& mountPoint, uint64_t size, std::string* why);
  // A FAT file system (no links, no modes) in an image file, loop-mounted.
  static std::unique_ptr<ScratchMount> Vfat(const std::string& mountPoint, uint64_t size, std::string* why);
  // A FAT file system made with mkfs.vfat in an image file, mounted through FUSE by fusefat: no
  // links, no unnamed files, no renames that refuse to replace or swap, and no modes nor owners
  // (fchmod and fchown answer ENOSYS).
  static std::unique_ptr<ScratchMount> Fusefat(const std::string& mountPoint, uint64_t size, std::string* why);
  // The kernel's overlay of the folders lower (as the caller filled it), upper and work in
  // `layers` (made where missing), without redirect_dir: a folder of the lower layer cannot be
  // renamed (EXDEV), while its files can.
  static std::unique_ptr<ScratchMount> Overlay(const std::string& layers, const std::string& mountPoint,
                                               std::string* why);
  // A mergerfs pool of the folders `branches`, each best on a file system of its own: a new entry
  // goes to a branch that holds its folder, of those the one with the most room, and a rename
  // from one branch to another answers EXDEV. With `others`, users other than root may use it
  // (allow_other), held to the modes it shows. Not to be taken away (unmount()).
  static std::unique_ptr<ScratchMount> Pool(const std::vector<std::string>& branches, const std::string& mountPoint,
                                            std::string* why, bool others = false);
  // An exFAT file system made with mkfs.exfat in an image file, mounted with exfat-fuse on a loop
  // device of its own (which goes with each unmount, so that the next volume may show its number).
  static std::unique_ptr<ScratchMount> Exfat(const std::string& mountPoint, uint64_t size, std::string* why);
  // The folder `source` mounted again on `mountPoint`: the same file system through another mount.
  static std::unique_ptr<ScratchMount> Bind(const std::string& source, const std::string& mountPoint, std::string* why);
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

  // Takes the file system away from its folder, as a drive unplugged or not yet mounted at boot,
  // and mounts it again on that folder with what it held: an image is unmounted for real, and
  // ntfs-3g's comes back with another device number, as a FUSE file system mounted anew may; a
  // tmpfs stays mounted on a private folder meanwhile, and a bound folder is bound again. Mounts
  // inside it must be taken away first. True on success.
  bool unmount();
  bool mountAgain();
  // The same, but a FUSE file system comes back with the device number it had where nothing else
  // took it meanwhile, as it often does.
  bool mountAgainAsBefore();

  // While this one is away (unmount()): a fresh file system of the same kind and size, on an
  // image of its own, mounted where this one was, as another drive put in the same place (with
  // the device number this one had, where nothing else took it meanwhile). Null,
  // with `why` set, for a tmpfs or bound folder, or when it cannot be made.
  std::unique_ptr<ScratchMount> another(std::string* why) const;

 private:
  enum class Kind { kTmpfs, kFuse, kFuseOnLoop, kImage, kBind };

  ScratchMount(std::string mountPoint, std::string image, std::vector<std::string> mountCommand, Kind kind);
  // Runs the program by argument list; false, with its output in `why`, when it fails.
  static bool run(const std::vector<std::string>& argv, std::string* why);
  // Makes the image `image` of `size` bytes with the format command (its image last), and mounts
  // it on `mountPoint` by the mount command (`image` stands in it where the image goes), from the
  // loop device `loop` where it needs one and that one can be had.
  static std::unique_ptr<ScratchMount> MakeImage(const std::string& mountPoint, const std::string& image, uint64_t size,
                                                 std::vector<std::string> format, std::vector<std::string> mountCommand,
                                                 Kind kind, std::string* why, const std::string& loop = "");
  // Runs the mount command with `on` as its mount point, and notes the new mount.
  bool mountOn(const std::string& on, std::string* why);
  bool mountFuseAnew(const std::string& on);
  // Mounted on `on`: mounts it there anew until it shows the device number `wanted`, where no
  // other mount holds that. False when it could not be mounted again.
  bool landOnDevice(const std::string& on, unsigned long wanted);
  // Takes the FUSE file system at `at` off its folder though another program holds it, and waits
  // until its daemon has let go of its image or loop device. True when it has; else `why`.
  bool takeFuseOffLazily(const std::string& at, std::string* why);
  void detachLoop();
  // A tmpfs about to go from its folder `at` is bound on a private folder (kept_) meanwhile;
  // dropKept() takes that away.
  bool keepTmpfs(const std::string& at);
  void dropKept();

  std::string mountPoint_;
  std::string image_;  // empty for tmpfs and bind mounts
  std::vector<std::string> mountCommand_;  // its mount point last
  Kind kind_;
  uint64_t size_ = 0;                  // of the image
  std::vector<std::string> format_;    // the command that made the image, the image last
  std::string loop_;                   // kFuseOnLoop while mounted: the loop device it is mounted from
  std::string last_loop_;              // kFuseOnLoop: the one it was mounted from last
  std::string wanted_loop_;            // kFuseOnLoop: the one its next mount is to take where it can
  int mountId_ = -1;  // /proc/self/mountinfo's id of the mount (-1: not found when it was made)
  unsigned long device_ = 0;  // the mounted file system's st_dev
  std::string away_;  // while unmounted: the folder to mount it on again
  std::string kept_;  // while a tmpfs is unmounted: the private folder it stays mounted on
};

// Writes the file `file` until its file system has no room left (the file stays, holding that
// room): the errno that stopped the writes, ENOSPC where it filled.
int fillFileSystem(const std::string& file);

}  // namespace testsupport
