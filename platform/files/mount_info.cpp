#include "platform/files/mount_info.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>

#include <cstdint>
#include <fstream>
#include <sstream>

#include "platform/files/file_system_magic.h"

namespace platform {
namespace {

constexpr int kOctalEscapeDigits = 3;
constexpr int kOctalBase = 8;
constexpr char kMountTable[] = "/proc/self/mountinfo";
constexpr char kOptionalEnd[] = "-";
constexpr char kFusefatType[] = "fuse.fusefat";
// A file system of a block device through FUSE: here exFAT (exfat-fuse) or NTFS (ntfs-3g),
// whose entries all show the owner the mount was given.
constexpr char kFuseBlockType[] = "fuseblk";
constexpr char kAllowOther[] = "allow_other";
constexpr char kDefaultPermissions[] = "default_permissions";

bool OctalDigit(char c) { return c >= '0' && c <= '7'; }

}  // namespace

std::string UnescapedMountField(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + kOctalEscapeDigits < field.size() && OctalDigit(field[i + 1]) &&
        OctalDigit(field[i + 2]) && OctalDigit(field[i + 3])) {
      out += static_cast<char>(std::stoi(field.substr(i + 1, kOctalEscapeDigits), nullptr, kOctalBase));
      i += kOctalEscapeDigits;
    } else {
      out += field[i];
    }
  }
  return out;
}

namespace {

// The file-system type and the super block's options ("rw,allow_other,...") of the mount that
// the open folder `folder` is reached through, as the mount table gives them.
int MountLineOf(int folder, std::string* type, std::string* options) {
  struct statx st;
  const int flags = AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_DONT_SYNC;
  if (statx(folder, "", flags, STATX_MNT_ID, &st) != 0) return errno;
  const bool by_id = (st.stx_mask & STATX_MNT_ID) != 0;
  const std::string device = std::to_string(st.stx_dev_major) + ":" + std::to_string(st.stx_dev_minor);
  std::ifstream table(kMountTable);
  if (!table) return errno != 0 ? errno : EIO;
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    uint64_t id = 0;
    std::string parent, numbers, field;
    if (!(fields >> id >> parent >> numbers)) continue;
    // Without the kernel's mount id, any mount of the same device tells its type.
    if (by_id ? id != st.stx_mnt_id : numbers != device) continue;
    while (fields >> field && field != kOptionalEnd) {
    }
    std::string source;
    if (fields >> field >> source >> *options) {
      *type = UnescapedMountField(field);
      return 0;
    }
  }
  return ENOENT;
}

bool HasOption(const std::string& options, const std::string& option) {
  std::istringstream list(options);
  for (std::string one; std::getline(list, one, ',');) {
    if (one == option) return true;
  }
  return false;
}

}  // namespace

int MountTypeOf(int folder, std::string* type) {
  std::string options;
  return MountLineOf(folder, type, &options);
}

bool FuseHoldsOthersToModes(int folder) {
  std::string type;
  std::string options;
  if (MountLineOf(folder, &type, &options) != 0 || type == kFuseBlockType || type == kFusefatType) return false;
  return HasOption(options, kAllowOther) && HasOption(options, kDefaultPermissions);
}

bool RenameLosesFolders(int folder) {
  struct statfs fs;
  if (fstatfs(folder, &fs) != 0) return true;
  if (static_cast<uint64_t>(fs.f_type) != kFuseMagic) return false;
  std::string type;
  return MountTypeOf(folder, &type) != 0 || type == kFusefatType;
}

}  // namespace platform
