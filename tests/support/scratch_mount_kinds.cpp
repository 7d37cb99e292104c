// The file systems a scratch mount can be made of, each as its own tools make and mount it.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/scratch_mount.h"

namespace testsupport {
namespace {

// mergerfs leaves out a branch with less room than this (4 GiB unless told): a test's branches
// are small.
constexpr char kPoolMinFree[] = "1M";

std::string joined(const std::vector<std::string>& parts, char separator) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : std::string(1, separator)) + part;
  return out;
}

}  // namespace

std::unique_ptr<ScratchMount> ScratchMount::Ntfs(const std::string& mountPoint, uint64_t size, std::string* why) {
  if (!haveProgram("mkntfs") || !haveProgram("ntfs-3g")) {
    *why = "mkntfs or ntfs-3g is missing";
    return nullptr;
  }
  const std::string image = mountPoint + ".img";
  return MakeImage(mountPoint, image, size, {"mkntfs", "-F", "-Q", "-q", image}, {"ntfs-3g", image, mountPoint},
                   Kind::kFuse, why);
}

std::unique_ptr<ScratchMount> ScratchMount::Ext4(const std::string& mountPoint, uint64_t size, std::string* why) {
  if (!haveProgram("mkfs.ext4")) {
    *why = "mkfs.ext4 is missing";
    return nullptr;
  }
  const std::string image = mountPoint + ".img";
  return MakeImage(mountPoint, image, size, {"mkfs.ext4", "-q", "-F", "-i", "4096", image},
                   {"mount", "-o", "loop", image, mountPoint}, Kind::kImage, why);
}

std::unique_ptr<ScratchMount> ScratchMount::Vfat(const std::string& mountPoint, uint64_t size, std::string* why) {
  if (!haveProgram("mkfs.vfat")) {
    *why = "mkfs.vfat is missing";
    return nullptr;
  }
  const std::string image = mountPoint + ".img";
  return MakeImage(mountPoint, image, size, {"mkfs.vfat", image}, {"mount", "-o", "loop", image, mountPoint},
                   Kind::kImage, why);
}

std::unique_ptr<ScratchMount> ScratchMount::Fusefat(const std::string& mountPoint, uint64_t size, std::string* why) {
  if (!haveProgram("mkfs.vfat") || !haveProgram("fusefat")) {
    *why = "mkfs.vfat or fusefat is missing";
    return nullptr;
  }
  const std::string image = mountPoint + ".img";
  // "rw+": written in place, as a drive is (plain "rw" asks fusefat to write anyway).
  return MakeImage(mountPoint, image, size, {"mkfs.vfat", image}, {"fusefat", "-o", "rw+", image, mountPoint},
                   Kind::kFuse, why);
}

std::unique_ptr<ScratchMount> ScratchMount::Exfat(const std::string& mountPoint, uint64_t size, std::string* why) {
  if (!haveProgram("mkfs.exfat") || !haveProgram("mount.exfat-fuse") || !haveProgram("losetup")) {
    *why = "mkfs.exfat, mount.exfat-fuse or losetup is missing";
    return nullptr;
  }
  const std::string image = mountPoint + ".img";
  // exfat-fuse run by root mounts block devices only.
  return MakeImage(mountPoint, image, size, {"mkfs.exfat", image}, {"mount.exfat-fuse", image, mountPoint},
                   Kind::kFuseOnLoop, why);
}

std::unique_ptr<ScratchMount> ScratchMount::Overlay(const std::string& layers, const std::string& mountPoint,
                                                    std::string* why) {
  std::error_code ec;
  for (const char* layer : {"/lower", "/upper", "/work"}) std::filesystem::create_directories(layers + layer, ec);
  std::filesystem::create_directories(mountPoint, ec);
  const std::vector<std::string> command = {
      "mount", "-t", "overlay", "overlay", "-o",
      "lowerdir=" + layers + "/lower,upperdir=" + layers + "/upper,workdir=" + layers + "/work,redirect_dir=off",
      mountPoint};
  if (!run(command, why)) {
    *why = "an overlay cannot be mounted here: " + *why;
    return nullptr;
  }
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, "", command, Kind::kImage));
}

std::unique_ptr<ScratchMount> ScratchMount::Pool(const std::vector<std::string>& branches,
                                                 const std::string& mountPoint, std::string* why, bool others) {
  if (!haveProgram("mergerfs")) {
    *why = "mergerfs is missing";
    return nullptr;
  }
  std::error_code ec;
  std::filesystem::create_directories(mountPoint, ec);
  // "epmfs", mergerfs's usual policy for new entries, stated: the branch that holds the new
  // entry's folder, and of those the one with the most room.
  const std::vector<std::string> command = {
      "mergerfs", "-o",
      std::string("category.create=epmfs,minfreespace=") + kPoolMinFree + (others ? ",allow_other" : ""),
      joined(branches, ':'), mountPoint};
  if (!run(command, why)) {
    *why = "a mergerfs pool cannot be mounted here: " + *why;
    return nullptr;
  }
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, "", command, Kind::kFuse));
}

}  // namespace testsupport
