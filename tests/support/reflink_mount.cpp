/*
 * Builds a reflink-enabled XFS image under the caller's folder, loop-mounts it, and tears it down
 * when the object goes. Make checks for the tools, sizes the image with truncate, formats it and
 * mounts it. At the first failure it returns null with a reason. The destructor unmounts, then
 * removes the mount folder and the image.
 */
#include "tests/support/reflink_mount.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/private_mounts.h"
#include "tests/support/process.h"

namespace testsupport {
namespace {

// Before main, while the program has one thread.
[[maybe_unused]] const bool kMountsPrivate = keepMountsPrivate();

}  // namespace

std::unique_ptr<ReflinkMount> ReflinkMount::Make(const std::string& parent, uint64_t size,
                                                 std::string* why) {
  if (!haveProgram("mkfs.xfs") || !haveProgram("mount")) {
    *why = "mkfs.xfs or mount is missing";
    return nullptr;
  }
  const std::string image = parent + "/xfs.img";
  const std::string mountPoint = parent + "/xfs";
  std::error_code ec;
  // Errors are ignored here; a folder that cannot be made shows up as a failed mount.
  std::filesystem::create_directories(mountPoint, ec);
  // -f makes mkfs.xfs format even an image that already holds a file system.
  if (runProgram({"truncate", "-s", std::to_string(size), image}) != 0 ||
      runProgram({"mkfs.xfs", "-q", "-f", "-m", "reflink=1", image}) != 0) {
    *why = "mkfs.xfs -m reflink=1 failed";
    return nullptr;
  }
  std::string output;
  RunOptions options;
  options.output = &output;
  // Standard error is captured so the reason returned carries mount's own message.
  options.errorsToOutput = true;
  if (runProgram({"mount", "-o", "loop", image, mountPoint}, options) != 0) {
    *why = "mounting an XFS image through a loop device is not permitted here: " + output;
    std::filesystem::remove(image, ec);
    return nullptr;
  }
  return std::unique_ptr<ReflinkMount>(new ReflinkMount(image, mountPoint));
}

ReflinkMount::~ReflinkMount() {
  // The result is not checked; removing a folder that is still mounted fails quietly through ec.
  runProgram({"umount", mountPoint_});
  std::error_code ec;
  std::filesystem::remove(mountPoint_, ec);
  std::filesystem::remove(image_, ec);
}

}  // namespace testsupport
