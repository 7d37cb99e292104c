#include "tests/support/scratch_mount.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/process.h"

namespace testsupport {
namespace {

constexpr int kOctalEscapeDigits = 3;
constexpr int kNoMount = -1;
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

// A mount point as /proc/self/mountinfo writes it: space, tab, newline and backslash as \ooo.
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

// Calls `each(id, mount point)` for every line of /proc/self/mountinfo, in order.
template <typename Each>
void forEachMount(Each each) {
  std::ifstream info("/proc/self/mountinfo");
  for (std::string line; std::getline(info, line);) {
    std::istringstream fields(line);
    int id = kNoMount;
    std::string parent, numbers, root, point;
    if (fields >> id >> parent >> numbers >> root >> point) each(id, unescaped(point));
  }
}

// The id of the mount last made on `folder` (the one that shows there), or kNoMount.
int topMountOn(const std::string& folder) {
  std::error_code ec;
  const std::string wanted = std::filesystem::canonical(folder, ec).string();
  int found = kNoMount;
  forEachMount([&](int id, const std::string& point) {
    if (point == wanted) found = id;
  });
  return found;
}

std::string privateFolder(const char* name) {
  std::string folder = std::filesystem::temp_directory_path().string() + "/" + name + "-XXXXXX";
  return mkdtemp(&folder[0]) != nullptr ? folder : std::string();
}

}  // namespace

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
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, image, command, Kind::kFuse));
}

std::unique_ptr<ScratchMount> ScratchMount::Exfat(const std::string& mountPoint, uint64_t size, std::string* why) {
  if (!haveProgram("mkfs.exfat") || !haveProgram("mount.exfat-fuse")) {
    *why = "mkfs.exfat or mount.exfat-fuse is missing";
    return nullptr;
  }
  const std::string image = mountPoint + ".img";
  std::error_code ec;
  std::filesystem::create_directories(mountPoint, ec);
  std::string loop;
  RunOptions options;
  options.output = &loop;
  if (!run({"truncate", "-s", std::to_string(size), image}, why) || !run({"mkfs.exfat", image}, why) ||
      runProgram({"losetup", "-f", "--show", image}, options) != 0) {
    *why = "an exFAT image cannot be made or attached to a loop device here: " + *why;
    std::filesystem::remove(image, ec);
    return nullptr;
  }
  while (!loop.empty() && (loop.back() == '\n' || loop.back() == ' ')) loop.pop_back();
  // exfat-fuse run by root wants a block device: the image's loop device, kept while mounted
  // anew, so that it comes back as the same volume.
  const std::vector<std::string> command = {"mount.exfat-fuse", loop, mountPoint};
  if (!run(command, why)) {
    *why = "FUSE is not usable here (exfat-fuse could not mount the image): " + *why;
    runProgram({"losetup", "-d", loop});
    std::filesystem::remove(image, ec);
    return nullptr;
  }
  std::unique_ptr<ScratchMount> made(new ScratchMount(mountPoint, image, command, Kind::kImage));
  made->loop_ = loop;
  return made;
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
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, image, command, Kind::kImage));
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
  return std::unique_ptr<ScratchMount>(new ScratchMount(mountPoint, image, command, Kind::kImage));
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
  std::string found;
  forEachMount([&](int id, const std::string& point) {
    if (id == mountId_) found = point;
  });
  return found;
}

bool ScratchMount::setReadOnly(bool readOnly) {
  std::string why;
  return run({"mount", "-o", readOnly ? "remount,ro" : "remount,rw", mountPoint_}, &why);
}

bool ScratchMount::mountOn(const std::string& on, std::string* why) {
  std::vector<std::string> command = mountCommand_;
  command.back() = on;
  // Another mount that sat in its place meanwhile may have taken the folder with it.
  std::error_code ec;
  std::filesystem::create_directories(on, ec);
  if (!run(command, why)) return false;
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
  if (kind_ == Kind::kTmpfs) {
    const std::string folder = privateFolder("scratch-kept");
    if (folder.empty()) return false;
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
  if (kind_ == Kind::kTmpfs) {
    if (!run({"mount", "--bind", kept_, away_}, &why) || !run({"umount", kept_}, &why)) return false;
    std::error_code ec;
    std::filesystem::remove(kept_, ec);
    kept_.clear();
    mountId_ = topMountOn(away_);
  } else if (!(kind_ == Kind::kFuse ? mountFuseAnew(away_) : mountOn(away_, &why))) {
    return false;
  }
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
  if (!loop_.empty()) runProgram({"losetup", "-d", loop_});
  if (!image_.empty()) std::filesystem::remove(image_, ec);
}

}  // namespace testsupport
