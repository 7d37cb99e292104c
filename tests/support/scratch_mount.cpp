#include "tests/support/scratch_mount.h"

#include <filesystem>

#include "tests/support/process.h"

namespace testsupport {
namespace {

bool run(const std::vector<std::string>& argv, std::string* why) {
  std::string output;
  RunOptions options;
  options.output = &output;
  options.errorsToOutput = true;
  if (runProgram(argv, options) == 0) return true;
  *why = argv[0] + " failed: " + output;
  return false;
}

}  // namespace

std::unique_ptr<ScratchMount> ScratchMount::Tmpfs(const std::string& mountPoint, uint64_t size, std::string* why) {
  std::error_code ec;
  std::filesystem::create_directories(mountPoint, ec);
  const std::vector<std::string> command = {"mount", "-t", "tmpfs", "-o", "size=" + std::to_string(size), "tmpfs", mountPoint};
  if (!run(command, why)) {
    *why = "mounting a tmpfs is not permitted here: " + *why;
    return nullptr;
  }
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, "", command));
}

std::unique_ptr<ScratchMount> ScratchMount::Ntfs(const std::string& mountPoint, uint64_t size, std::string* why) {
  if (!haveProgram("mkntfs") || !haveProgram("ntfs-3g")) {
    *why = "mkntfs or ntfs-3g is missing";
    return nullptr;
  }
  const std::string image = mountPoint + ".img";
  std::error_code ec;
  std::filesystem::create_directories(mountPoint, ec);
  if (!run({"truncate", "-s", std::to_string(size), image}, why) || !run({"mkntfs", "-F", "-Q", "-q", image}, why)) {
    return nullptr;
  }
  const std::vector<std::string> command = {"ntfs-3g", image, mountPoint};
  if (!run(command, why)) {
    *why = "FUSE is not usable here (ntfs-3g could not mount the image): " + *why;
    std::filesystem::remove(image, ec);
    return nullptr;
  }
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, image, command));
}

std::unique_ptr<ScratchMount> ScratchMount::Ext4(const std::string& mountPoint, uint64_t size, std::string* why) {
  if (!haveProgram("mkfs.ext4")) {
    *why = "mkfs.ext4 is missing";
    return nullptr;
  }
  const std::string image = mountPoint + ".img";
  std::error_code ec;
  std::filesystem::create_directories(mountPoint, ec);
  if (!run({"truncate", "-s", std::to_string(size), image}, why) || !run({"mkfs.ext4", "-q", "-F", "-i", "4096", image}, why)) {
    return nullptr;
  }
  const std::vector<std::string> command = {"mount", "-o", "loop", image, mountPoint};
  if (!run(command, why)) {
    *why = "an ext4 image cannot be loop-mounted here: " + *why;
    std::filesystem::remove(image, ec);
    return nullptr;
  }
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, image, command));
}

std::unique_ptr<ScratchMount> ScratchMount::Vfat(const std::string& mountPoint, uint64_t size, std::string* why) {
  if (!haveProgram("mkfs.vfat")) {
    *why = "mkfs.vfat is missing";
    return nullptr;
  }
  const std::string image = mountPoint + ".img";
  std::error_code ec;
  std::filesystem::create_directories(mountPoint, ec);
  if (!run({"truncate", "-s", std::to_string(size), image}, why) || !run({"mkfs.vfat", image}, why)) return nullptr;
  const std::vector<std::string> command = {"mount", "-o", "loop", image, mountPoint};
  if (!run(command, why)) {
    *why = "a FAT image cannot be loop-mounted here: " + *why;
    std::filesystem::remove(image, ec);
    return nullptr;
  }
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, image, command));
}

std::unique_ptr<ScratchMount> ScratchMount::Bind(const std::string& source, const std::string& mountPoint,
                                                 std::string* why) {
  std::error_code ec;
  std::filesystem::create_directories(mountPoint, ec);
  const std::vector<std::string> command = {"mount", "--bind", source, mountPoint};
  if (!run(command, why)) {
    *why = "a bind mount is not permitted here: " + *why;
    return nullptr;
  }
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, "", command));
}

bool ScratchMount::unmount() {
  std::string why;
  if (!run({"umount", mountPoint_}, &why)) return false;
  mounted_ = false;
  return true;
}

bool ScratchMount::mountAgain() {
  std::string why;
  // Another mount that sat in its place meanwhile may have taken the folder with it.
  std::error_code ec;
  std::filesystem::create_directories(mountPoint_, ec);
  if (!run(mountCommand_, &why)) return false;
  mounted_ = true;
  return true;
}

bool ScratchMount::setReadOnly(bool readOnly) {
  std::string why;
  return run({"mount", "-o", readOnly ? "remount,ro" : "remount,rw", mountPoint_}, &why);
}

ScratchMount::~ScratchMount() {
  if (mounted_) runProgram({"umount", mountPoint_});
  std::error_code ec;
  std::filesystem::remove(mountPoint_, ec);
  if (!image_.empty()) std::filesystem::remove(image_, ec);
}

}  // namespace testsupport
