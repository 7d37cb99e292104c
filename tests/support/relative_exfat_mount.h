#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "tests/support/process.h"

// An exFAT image mounted by exfat-fuse run from /dev and given its loop device by its name alone,
// as a user who types "mount.exfat-fuse loop3 /media/stick" in /dev does: the mount's source is
// then "loop3", a path relative to a folder no other program is in. Unmounted, and its loop
// device let go, when the object goes (the image stays with the folder of the caller).
namespace testsupport {

class RelativeExfatMount {
 public:
  RelativeExfatMount() = default;
  ~RelativeExfatMount() {
    if (!at_.empty()) runProgram({"umount", at_});
    if (!loop_.empty()) runProgram({"losetup", "-d", loop_});
  }
  RelativeExfatMount(const RelativeExfatMount&) = delete;
  RelativeExfatMount& operator=(const RelativeExfatMount&) = delete;

  // Makes the image `image` of `size` bytes and mounts it on `at` (made here): "" once mounted,
  // else why it cannot be here.
  std::string mount(const std::string& image, uint64_t size, const std::string& at) {
    for (const char* program : {"mkfs.exfat", "mount.exfat-fuse", "losetup", "env", "truncate", "umount"}) {
      if (!haveProgram(program)) return std::string(program) + " is missing";
    }
    if (runProgram({"truncate", "-s", std::to_string(size), image}) != 0 || runProgram({"mkfs.exfat", image}) != 0 ||
        runProgram({"losetup", "--find", "--show", image}, &loop_) != 0) {
      loop_.clear();
      return "no exFAT image on a loop device could be made";
    }
    while (!loop_.empty() && loop_.back() == '\n') loop_.pop_back();
    const std::string name = loop_.substr(loop_.rfind('/') + 1);
    if (::mkdir(at.c_str(), kFolderMode) != 0 || runProgram({"env", "-C", "/dev", "mount.exfat-fuse", name, at}) != 0) {
      return "exfat-fuse could not mount " + name + " (mounting not permitted here)";
    }
    at_ = at;
    return "";
  }

 private:
  static constexpr mode_t kFolderMode = 0755;
  std::string loop_;
  std::string at_;
};

}  // namespace testsupport
