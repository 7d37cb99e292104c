/*
 * Builds a file system on an image that is the only file on a tmpfs of its own, so that the tmpfs
 * can later be shrunk to the room it already uses. withBacking mounts the tmpfs and makes the
 * image. Ext4 and Ntfs then format the image and mount it, NTFS from a loop device that losetup
 * picks. starve syncs the file system, then remounts the tmpfs at its used size. written reads the
 * image directly with sleuthkit, and the destructor unmounts in the reverse order of mounting.
 */
#include "tests/support/starved_mount.h"

#include <sys/statvfs.h>

#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

#include "tests/support/private_mounts.h"
#include "tests/support/process.h"

namespace testsupport {
namespace {

// Before main, while the program has one thread.
[[maybe_unused]] const bool kMountsPrivate = keepMountsPrivate();

// Room on the tmpfs beyond the image's size: for a 64 MiB image the tmpfs gets 80 MiB.
constexpr uint64_t kBackingSlack = 16ull << 20;

// Without `output`, error output is merged into `text`, so a failure's message carries it. With
// `output`, only standard output is captured, as with losetup's device name.
bool run(const std::vector<std::string>& argv, std::string* why, std::string* output = nullptr) {
  std::string text;
  RunOptions options;
  options.output = &text;
  options.errorsToOutput = output == nullptr;
  if (runProgram(argv, options) == 0) {
    if (output != nullptr) *output = text;
    return true;
  }
  *why = argv[0] + " failed: " + text;
  return false;
}

std::string imageIn(const std::string& backing) { return backing + "/image"; }

}  // namespace

std::unique_ptr<StarvedMount> StarvedMount::withBacking(const std::string& mountPoint, uint64_t size, std::string* why) {
  // The backing folder sits beside the mount point: "/t/m" gets "/t/m.backing".
  std::unique_ptr<StarvedMount> mount(new StarvedMount(mountPoint, mountPoint + ".backing"));
  std::error_code ec;
  std::filesystem::create_directories(mountPoint, ec);
  std::filesystem::create_directories(mount->backing_, ec);
  if (!run({"mount", "-t", "tmpfs", "-o", "size=" + std::to_string(size + kBackingSlack), "tmpfs", mount->backing_},
           why)) {
    *why = "mounting a tmpfs is not permitted here: " + *why;
    return nullptr;
  }
  // truncate makes a sparse file, so the tmpfs holds only the blocks written to the image, which
  // is what starve later measures.
  if (!run({"truncate", "-s", std::to_string(size), imageIn(mount->backing_)}, why)) return nullptr;
  return mount;
}

std::unique_ptr<StarvedMount> StarvedMount::Ext4(const std::string& mountPoint, uint64_t size, std::string* why) {
  if (!haveProgram("mkfs.ext4") || !haveProgram("losetup")) {
    *why = "mkfs.ext4 or losetup is missing";
    return nullptr;
  }
  std::unique_ptr<StarvedMount> mount = withBacking(mountPoint, size, why);
  if (!mount) return nullptr;
  // No journal: a journal that cannot be written would turn the file system read-only instead.
  const std::string image = imageIn(mount->backing_);
  // lazy_itable_init=0 makes mkfs write the inode tables now, so they already hold room on the
  // tmpfs before it is shrunk.
  if (!run({"mkfs.ext4", "-q", "-F", "-O", "^has_journal", "-E", "lazy_itable_init=0", image}, why)) return nullptr;
  // errors=continue keeps ext4 mounted read-write after a write error, so each later failure shows
  // as an error of its own.
  if (!run({"mount", "-o", "loop,errors=continue", image, mountPoint}, why)) {
    *why = "an ext4 image cannot be loop-mounted here: " + *why;
    return nullptr;
  }
  return mount;
}

std::unique_ptr<StarvedMount> StarvedMount::Ntfs(const std::string& mountPoint, uint64_t size, std::string* why) {
  if (!haveProgram("mkntfs") || !haveProgram("ntfs-3g") || !haveProgram("losetup")) {
    *why = "mkntfs, ntfs-3g or losetup is missing";
    return nullptr;
  }
  std::unique_ptr<StarvedMount> mount = withBacking(mountPoint, size, why);
  if (!mount) return nullptr;
  const std::string image = imageIn(mount->backing_);
  if (!run({"mkntfs", "-F", "-Q", "-q", image}, why)) return nullptr;
  std::string loop;
  // `-f --show` takes the first free loop device and prints its name, which is captured into
  // `loop`.
  if (!run({"losetup", "-f", "--show", image}, why, &loop)) {
    *why = "no loop device can be had here: " + *why;
    return nullptr;
  }
  while (!loop.empty() && (loop.back() == '\n' || loop.back() == ' ')) loop.pop_back();
  // Kept so that the destructor can detach it, since ntfs-3g's unmount does not.
  mount->loop_ = loop;
  // ntfs-3g writes through the loop device's cache, so a lost block shows at the next fsync.
  if (!run({"ntfs-3g", loop, mountPoint}, why)) {
    *why = "FUSE is not usable here (ntfs-3g could not mount the image): " + *why;
    return nullptr;
  }
  return mount;
}

bool StarvedMount::starve() {
  std::string why;
  // syncfs for ext4; ntfs-3g writes its device out at an fsync of a folder instead.
  if (!run({"sync", "-f", mountPoint_ + "/."}, &why) || !run({"sync", mountPoint_ + "/."}, &why)) return false;
  struct statvfs fs;
  if (statvfs(backing_.c_str(), &fs) != 0) return false;
  // Bytes the tmpfs holds now. For example, 1000 blocks with 200 free at 4096 bytes give
  // 3,276,800. Remounting at that size leaves no room for a page not yet written.
  const uint64_t used = static_cast<uint64_t>(fs.f_blocks - fs.f_bfree) * fs.f_frsize;
  return run({"mount", "-o", "remount,size=" + std::to_string(used), backing_}, &why);
}

std::unique_ptr<std::map<std::string, StarvedMount::WrittenEntry>> StarvedMount::written() const {
  // Null also when fls or any icat run fails.
  if (!haveProgram("fls") || !haveProgram("icat")) return nullptr;
  const std::string image = imageIn(backing_);
  std::string listing;
  // Allocated entries only, every path from the root: "d/d 64-144-2:\ta", "r/r 12:\ta/f.txt".
  if (runProgram({"fls", "-r", "-p", "-u", image}, &listing) != 0) return nullptr;
  auto entries = std::make_unique<std::map<std::string, WrittenEntry>>();
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    const size_t space = line.find(' ');
    const size_t tab = line.find('\t');
    if (space == std::string::npos || tab == std::string::npos || tab < space) continue;
    // For "r/r 12:\ta/f.txt" the space is at 3 and the tab at 7; the colon before the tab is at 6,
    // so the address is "12" and the path is "a/f.txt".
    const std::string address = line.substr(space + 1, line.rfind(':', tab) - space - 1);
    WrittenEntry entry;
    entry.folder = line.compare(0, 3, "d/d") == 0;
    // Only folders and regular files are kept; every other type is skipped.
    if (!entry.folder && line.compare(0, 3, "r/r") != 0) continue;
    if (!entry.folder && runProgram({"icat", image, address}, &entry.bytes) != 0) return nullptr;
    (*entries)[line.substr(tab + 1)] = std::move(entry);
  }
  return entries;
}

StarvedMount::~StarvedMount() {
  // The order matters: the file system comes off first, then its loop device, then the tmpfs that
  // holds the image.
  runProgram({"umount", mountPoint_});
  if (!loop_.empty()) runProgram({"losetup", "-d", loop_});
  // The loop device may let go of the image only a moment later.
  runProgram({"umount", "-l", backing_});
  std::error_code ec;
  // These remove the folders only when empty; errors are ignored.
  std::filesystem::remove(mountPoint_, ec);
  std::filesystem::remove(backing_, ec);
}

}  // namespace testsupport
