#include "tests/support/scratch_mount.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/process.h"

namespace testsupport {
namespace {

constexpr char kTmpfs[] = "tmpfs";
constexpr char kNtfs[] = "ntfs";
constexpr char kVfat[] = "vfat";
constexpr int kOctalEscapeDigits = 3;
// Device numbers held aside at most while a FUSE file system is mounted anew.
constexpr size_t kHeldDevices = 8;
constexpr uint64_t kHolderSize = 1 << 20;

bool run(const std::vector<std::string>& argv, std::string* why) {
  std::string output;
  RunOptions options;
  options.output = &output;
  options.errorsToOutput = true;
  if (runProgram(argv, options) == 0) return true;
  *why = argv[0] + " failed: " + output;
  return false;
}

unsigned long deviceOf(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? static_cast<unsigned long>(st.st_dev) : 0;
}

// A mount point as /proc/self/mountinfo writes it: space, tab, newline and backslash as \\ooo.
std::string unescaped(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + kOctalEscapeDigits < field.size()) {
      out += static_cast<char>(std::stoi(field.substr(i + 1, kOctalEscapeDigits), nullptr, 8));
      i += kOctalEscapeDigits;
    } else {
      out += field[i];
    }
  }
  return out;
}

// Where the root of the file system `device` is mounted, other than on `besides`; empty when
// nowhere.
std::string mountedRootOf(unsigned long device, const std::string& besides) {
  std::ifstream info("/proc/self/mountinfo");
  const std::string wanted = std::to_string(major(device)) + ":" + std::to_string(minor(device));
  for (std::string line; std::getline(info, line);) {
    std::istringstream fields(line);
    std::string id, parent, numbers, root, point;
    if (!(fields >> id >> parent >> numbers >> root >> point) || numbers != wanted || root != "/") continue;
    const std::string path = unescaped(point);
    if (path != besides) return path;
  }
  return "";
}

}  // namespace

ScratchMount::ScratchMount(std::string mountPoint, std::string image, std::string type)
    : mountPoint_(std::move(mountPoint)), image_(std::move(image)), type_(std::move(type)) {
  device_ = deviceOf(mountPoint_);
}

std::unique_ptr<ScratchMount> ScratchMount::Tmpfs(const std::string& mountPoint, uint64_t size, std::string* why) {
  std::error_code ec;
  std::filesystem::create_directories(mountPoint, ec);
  if (!run({"mount", "-t", "tmpfs", "-o", "size=" + std::to_string(size), "tmpfs", mountPoint}, why)) {
    *why = "mounting a tmpfs is not permitted here: " + *why;
    return nullptr;
  }
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, "", kTmpfs));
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
  if (!run({"ntfs-3g", image, mountPoint}, why)) {
    *why = "FUSE is not usable here (ntfs-3g could not mount the image): " + *why;
    std::filesystem::remove(image, ec);
    return nullptr;
  }
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, image, kNtfs));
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
  if (!run({"mount", "-o", "loop", image, mountPoint}, why)) {
    *why = "a FAT image cannot be loop-mounted here: " + *why;
    std::filesystem::remove(image, ec);
    return nullptr;
  }
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, image, kVfat));
}

std::string ScratchMount::where() const { return away_.empty() ? mountedRootOf(device_, kept_) : ""; }

bool ScratchMount::setReadOnly(bool readOnly) {
  std::string why;
  return run({"mount", "-o", readOnly ? "remount,ro" : "remount,rw", mountPoint_}, &why);
}

bool ScratchMount::mountImage(const std::string& on, std::string* why) const {
  if (type_ == kNtfs) return run({"ntfs-3g", image_, on}, why);
  return run({"mount", "-o", "loop", image_, on}, why);
}

bool ScratchMount::mountAnew(const std::string& on) {
  std::string why;
  const unsigned long before = device_;
  // Each holder keeps one device number taken, so that the next mount cannot have it.
  std::vector<std::unique_ptr<ScratchMount>> holders;
  for (;;) {
    if (!mountImage(on, &why)) return false;
    if (type_ != kNtfs || deviceOf(on) != before || holders.size() == kHeldDevices) return true;
    if (!run({"umount", on}, &why)) return false;
    std::string folder = std::filesystem::temp_directory_path().string() + "/scratch-holder-XXXXXX";
    if (mkdtemp(&folder[0]) == nullptr) return false;
    holders.push_back(Tmpfs(folder, kHolderSize, &why));
    if (!holders.back()) return false;
  }
}

bool ScratchMount::unmount() {
  const std::string at = where();
  std::string why;
  if (at.empty()) return false;
  if (type_ == kTmpfs) {
    std::string folder = std::filesystem::temp_directory_path().string() + "/scratch-kept-XXXXXX";
    if (mkdtemp(&folder[0]) == nullptr) return false;
    if (!run({"mount", "--bind", at, folder}, &why)) {
      std::filesystem::remove(folder);
      return false;
    }
    kept_ = folder;
  }
  if (!run({"umount", at}, &why)) return false;
  away_ = at;
  return true;
}

bool ScratchMount::mountAgain() {
  if (away_.empty()) return false;
  std::string why;
  if (type_ == kTmpfs) {
    if (!run({"mount", "--bind", kept_, away_}, &why) || !run({"umount", kept_}, &why)) return false;
    std::error_code ec;
    std::filesystem::remove(kept_, ec);
    kept_.clear();
  } else if (!mountAnew(away_)) {
    return false;
  }
  device_ = deviceOf(away_);
  away_.clear();
  return true;
}

ScratchMount::~ScratchMount() {
  const std::string at = where();
  if (!at.empty()) runProgram({"umount", at});
  std::error_code ec;
  if (!kept_.empty()) {
    runProgram({"umount", kept_});
    std::filesystem::remove(kept_, ec);
  }
  std::filesystem::remove(mountPoint_, ec);
  if (!image_.empty()) std::filesystem::remove(image_, ec);
}

}  // namespace testsupport
