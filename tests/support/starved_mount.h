#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace testsupport {

// A file system whose disk runs out of room under it, as a failing disk does: ext4 (synced
// whole by syncfs) or NTFS under ntfs-3g (FUSE: every folder and file synced by itself), on a
// loop device whose image lies on a tmpfs of its own. Once starve() has taken the room left, a
// block the file system has not written before can no longer be written: its writeback fails
// (EIO), and a sync reports that once per open file, as the kernel does for any write error.
// Unmounted, and everything under it removed, when the object goes.
class StarvedMount {
 public:
  // Null, with `why` saying what failed, when it cannot be made or mounting is not permitted.
  static std::unique_ptr<StarvedMount> Ext4(const std::string& mountPoint, uint64_t size, std::string* why);
  static std::unique_ptr<StarvedMount> Ntfs(const std::string& mountPoint, uint64_t size, std::string* why);
  ~StarvedMount();
  StarvedMount(const StarvedMount&) = delete;
  StarvedMount& operator=(const StarvedMount&) = delete;

  const std::string& path() const { return mountPoint_; }
  // Writes out what the file system holds, then leaves its disk no room for a block it has not
  // written yet. True on success.
  bool starve();

  struct WrittenEntry {
    bool folder = false;
    std::string bytes;  // of a file
  };
  // What reached the disk, read from its image past every cache (by sleuthkit, not through the
  // mount): each entry by its path under the root ("a/f.txt"). Null when sleuthkit is missing.
  std::unique_ptr<std::map<std::string, WrittenEntry>> written() const;

 private:
  StarvedMount(std::string mountPoint, std::string backing) : mountPoint_(std::move(mountPoint)), backing_(std::move(backing)) {}
  // An object for `mountPoint` (made if missing) with its tmpfs mounted, holding an image of
  // `size` bytes for the file system and room for nothing else. Null, with `why`, on failure.
  static std::unique_ptr<StarvedMount> withBacking(const std::string& mountPoint, uint64_t size, std::string* why);

  std::string mountPoint_;
  std::string backing_;  // the tmpfs mount holding "image"
  std::string loop_;     // the loop device ntfs-3g was given (ext4's goes with its mount)
};

}  // namespace testsupport
