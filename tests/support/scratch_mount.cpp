#include "tests/support/scratch_mount.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "tests/support/mount_table.h"
#include "tests/support/private_mounts.h"
#include "tests/support/process.h"
#include "tests/support/process_report.h"

namespace testsupport {
namespace {

// Before main, while the program has one thread.
[[maybe_unused]] const bool kMountsPrivate = keepMountsPrivate();

// Device numbers held aside at most while a FUSE file system is mounted anew.
constexpr size_t kHeldDevices = 8;
constexpr uint64_t kHolderSize = 1 << 20;
// Other programs hold a mount busy a moment at times (a system-wide sync, a path looked up below
// a FUSE mount whose daemon is slow to answer): beside stress-ng --io --hdd, for over a second.
constexpr int kUnmountTries = 300;
constexpr auto kUnmountPause = std::chrono::milliseconds(100);
// A FUSE file system still held after these is taken off its folder lazily, and its daemon is
// then waited for (it ends once the last holder lets go, and an image must not have two).
constexpr int kFuseBusyTries = 50;
constexpr int kDaemonTries = 600;
// A loop device a FUSE daemon on its way out still holds is let go within this.
constexpr int kLoopTries = 50;

// A new loop device over `image`: `wanted` where that is let go soon enough (a FUSE daemon on its
// way out may hold it a moment), else any free one; "" when none can be had.
std::string attachLoop(const std::string& image, const std::string& wanted, std::string* why) {
  for (int tries = 0; !wanted.empty() && tries < kLoopTries; ++tries) {
    if (runProgram({"losetup", wanted, image}) == 0) return wanted;
    std::this_thread::sleep_for(kUnmountPause);
  }
  std::string loop;
  if (runProgram({"losetup", "-f", "--show", image}, &loop) != 0) {
    *why = "no loop device can be had here for " + image;
    return "";
  }
  while (!loop.empty() && (loop.back() == '\n' || loop.back() == ' ')) loop.pop_back();
  return loop;
}

std::string privateFolder(const char* name) {
  std::string folder = std::filesystem::temp_directory_path().string() + "/" + name + "-XXXXXX";
  return mkdtemp(&folder[0]) != nullptr ? folder : std::string();
}

}  // namespace

bool ScratchMount::run(const std::vector<std::string>& argv, std::string* why) {
  std::string output;
  RunOptions options;
  options.output = &output;
  options.errorsToOutput = true;
  if (runProgram(argv, options) == 0) return true;
  *why = argv[0] + " failed: " + output;
  return false;
}

ScratchMount::ScratchMount(std::string mountPoint, std::string image, std::vector<std::string> mountCommand, Kind kind)
    : mountPoint_(std::move(mountPoint)), image_(std::move(image)), mountCommand_(std::move(mountCommand)), kind_(kind) {
  mountId_ = topMountOn(mountPoint_);
  device_ = deviceOf(mountPoint_);
}

std::unique_ptr<ScratchMount> ScratchMount::Tmpfs(const std::string& mountPoint, uint64_t size, std::string* why) {
  std::error_code ec;
  std::filesystem::create_directories(mountPoint, ec);
  const std::vector<std::string> command = {"mount", "-t", "tmpfs", "-o", "size=" + std::to_string(size), "tmpfs", mountPoint};
  if (!run(command, why)) {
    *why = "mounting a tmpfs is not permitted here: " + *why;
    return nullptr;
  }
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, "", command, Kind::kTmpfs));
}

std::unique_ptr<ScratchMount> ScratchMount::MakeImage(const std::string& mountPoint, const std::string& image,
                                                      uint64_t size, std::vector<std::string> format,
                                                      std::vector<std::string> mountCommand, Kind kind,
                                                      std::string* why, const std::string& loop) {
  std::error_code ec;
  std::filesystem::create_directories(mountPoint, ec);
  if (!run({"truncate", "-s", std::to_string(size), image}, why) || !run(format, why)) {
    std::filesystem::remove(image, ec);
    return nullptr;
  }
  std::unique_ptr<ScratchMount> made(new ScratchMount(mountPoint, image, std::move(mountCommand), kind));
  made->size_ = size;
  made->format_ = std::move(format);
  made->wanted_loop_ = loop;
  if (!made->mountOn(mountPoint, why)) {
    *why = "the image of " + made->format_[0] + " cannot be mounted here: " + *why;
    // Nothing is mounted: the object goes without an unmount.
    made->away_ = mountPoint;
    return nullptr;
  }
  return made;
}

std::unique_ptr<ScratchMount> ScratchMount::another(std::string* why) const {
  if (format_.empty() || away_.empty()) {
    *why = "only an image that is away can have another in its place";
    return nullptr;
  }
  const std::string image = image_ + ".another";
  std::vector<std::string> format = format_;
  format.back() = image;
  std::vector<std::string> command = mountCommand_;
  std::replace(command.begin(), command.end(), image_, image);
  // A volume mounted where another was may well show the number that one had: the loop device it
  // was mounted from, or a FUSE file system's own.
  std::unique_ptr<ScratchMount> made =
      MakeImage(away_, image, size_, std::move(format), std::move(command), kind_, why, last_loop_);
  if (made && kind_ == Kind::kFuse && !made->landOnDevice(away_, device_)) {
    *why = "another volume could not be mounted again";
    return nullptr;
  }
  return made;
}

bool ScratchMount::landOnDevice(const std::string& on, unsigned long wanted) {
  std::string why;
  // Each holder keeps the lowest number free taken, so that the next mount has the one above;
  // a number above the one wanted means that another mount holds it.
  std::vector<std::unique_ptr<ScratchMount>> holders;
  while (device_ < wanted && holders.size() < kHeldDevices) {
    if (!run({"umount", on}, &why)) return false;
    const std::string folder = privateFolder("scratch-holder");
    if (folder.empty()) return false;
    holders.push_back(Tmpfs(folder, kHolderSize, &why));
    if (!holders.back() || !mountOn(on, &why)) return false;
  }
  return true;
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
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, "", command, Kind::kBind));
}

std::string ScratchMount::where() const {
  if (!away_.empty()) return "";
  // A mount that could not be told apart when it was made is taken to be where it was made.
  if (mountId_ == kNoMount) return mountPoint_;
  return mountPointOf(mountId_);
}

bool ScratchMount::setReadOnly(bool readOnly) {
  std::string why;
  return run({"mount", "-o", readOnly ? "remount,ro" : "remount,rw", mountPoint_}, &why);
}

bool ScratchMount::mountOn(const std::string& on, std::string* why) {
  std::vector<std::string> command = mountCommand_;
  command.back() = on;
  if (kind_ == Kind::kFuseOnLoop) {
    loop_ = attachLoop(image_, wanted_loop_, why);
    wanted_loop_.clear();
    if (loop_.empty()) return false;
    std::replace(command.begin(), command.end(), image_, loop_);
  }
  // Another mount that sat in its place meanwhile may have taken the folder with it.
  std::error_code ec;
  std::filesystem::create_directories(on, ec);
  if (!run(command, why)) {
    detachLoop();
    return false;
  }
  mountId_ = topMountOn(on);
  device_ = deviceOf(on);
  return true;
}

bool ScratchMount::mountFuseAnew(const std::string& on) {
  std::string why;
  const unsigned long before = device_;
  // Each holder keeps one device number taken, so that the next mount cannot have it.
  std::vector<std::unique_ptr<ScratchMount>> holders;
  for (;;) {
    if (!mountOn(on, &why)) return false;
    if (device_ != before || holders.size() == kHeldDevices) return true;
    if (!run({"umount", on}, &why)) return false;
    const std::string folder = privateFolder("scratch-holder");
    if (folder.empty()) return false;
    holders.push_back(Tmpfs(folder, kHolderSize, &why));
    if (!holders.back()) return false;
  }
}

bool ScratchMount::unmount() {
  const std::string at = where();
  std::string why;
  if (at.empty()) return false;
  // A tmpfs keeps its content only while mounted somewhere: on a private folder while it is away.
  // It is then taken off its folder as strictly as an image, so that a program that still holds
  // the drive (the service under test) is caught, not hidden by a lazy unmount; the program's
  // mounts are its own (private_mounts.h), so no program of the machine that walks every mount
  // holds it.
  if (kind_ == Kind::kTmpfs && !keepTmpfs(at)) return false;
  // Another program walking every mount (a system-wide sync) holds it busy a moment at times.
  const bool fuse = kind_ == Kind::kFuse || kind_ == Kind::kFuseOnLoop;
  bool done = run({"umount", at}, &why);
  for (int tries = 1; !done && tries < (fuse ? kFuseBusyTries : kUnmountTries); ++tries) {
    std::this_thread::sleep_for(kUnmountPause);
    done = run({"umount", at}, &why);
  }
  if (!done && fuse) done = takeFuseOffLazily(at, &why);
  if (!done) {
    std::cerr << "scratch mount " << at << " stays busy: " << why << "held by:\n" << holdersOf(at);
    dropKept();
    return false;
  }
  detachLoop();
  away_ = at;
  return true;
}

bool ScratchMount::keepTmpfs(const std::string& at) {
  const std::string folder = privateFolder("scratch-kept");
  if (folder.empty()) return false;
  std::string why;
  if (!run({"mount", "--bind", at, folder}, &why)) {
    std::cerr << "scratch mount " << at << " cannot be kept while away: " << why;
    std::filesystem::remove(folder);
    return false;
  }
  kept_ = folder;
  return true;
}

void ScratchMount::dropKept() {
  if (kept_.empty()) return;
  runProgram({"umount", kept_});
  std::error_code ec;
  std::filesystem::remove(kept_, ec);
  kept_.clear();
}

bool ScratchMount::takeFuseOffLazily(const std::string& at, std::string* why) {
  // What the daemon holds open while it serves the file system.
  const std::string device = kind_ == Kind::kFuseOnLoop ? loop_ : image_;
  const std::string holders = holdersOf(at);
  if (!run({"umount", "-l", at}, why)) return false;
  // A pool's daemon holds folders of other mounts, which stay whatever it does.
  if (device.empty()) return true;
  for (int tries = 0; tries < kDaemonTries; ++tries) {
    if (holdersOf(device).empty()) return true;
    std::this_thread::sleep_for(kUnmountPause);
  }
  *why = "its daemon still holds " + device + " (the file system taken off its folder is held)\n";
  std::cerr << "held before by:\n" << holders;
  return false;
}

void ScratchMount::detachLoop() {
  // A loop device still held (the FUSE daemon on its way out) goes once it is let go.
  if (!loop_.empty()) runProgram({"losetup", "-d", loop_});
  if (!loop_.empty()) last_loop_ = loop_;
  loop_.clear();
}

bool ScratchMount::mountAgain() {
  if (away_.empty()) return false;
  std::string why;
  if (kind_ == Kind::kTmpfs) {
    if (!run({"mount", "--bind", kept_, away_}, &why)) return false;
    dropKept();
    mountId_ = topMountOn(away_);
  } else if (!(kind_ == Kind::kFuse ? mountFuseAnew(away_) : mountOn(away_, &why))) {
    return false;
  }
  away_.clear();
  return true;
}

bool ScratchMount::mountAgainAsBefore() {
  if (kind_ == Kind::kFuseOnLoop) wanted_loop_ = last_loop_;
  if (kind_ != Kind::kFuse) return mountAgain();
  if (away_.empty()) return false;
  const unsigned long before = device_;
  std::string why;
  if (!mountOn(away_, &why) || !landOnDevice(away_, before)) return false;
  away_.clear();
  return true;
}

ScratchMount::~ScratchMount() {
  const std::string at = where();
  // Another program that holds a file in it (a system-wide sync walking every mount) keeps it
  // busy: it goes from its folder then, and for good once that program lets go.
  if (!at.empty() && runProgram({"umount", at}) != 0) runProgram({"umount", "-l", at});
  detachLoop();
  dropKept();
  std::error_code ec;
  std::filesystem::remove(mountPoint_, ec);
  if (!image_.empty()) std::filesystem::remove(image_, ec);
}

int fillFileSystem(const std::string& file) {
  FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return errno;
  const std::vector<char> block(1 << 16, 'f');
  int error = 0;
  while (error == 0) {
    if (std::fwrite(block.data(), 1, block.size(), out) != block.size() || std::fflush(out) != 0) error = errno;
  }
  std::fclose(out);
  return error;
}

}  // namespace testsupport
