/*
 * Records and compares which entry stands at a name. EntryInstanceAt reads the inode, ctime and
 * the kernel's unique mount id with one statx call, and adds the boot id only when a mount id came
 * back. SameEntryInstance proves a match only from a recorded instance that is fully known.
 */
#include "platform/files/entry_instance.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>

namespace platform {
namespace {

// Linux 6.8's unique mount id, where the C library's headers do not name it yet.
#ifndef STATX_MNT_ID_UNIQUE
constexpr unsigned kMountIdUnique = 0x4000U;
#else
constexpr unsigned kMountIdUnique = STATX_MNT_ID_UNIQUE;
#endif
constexpr char kBootIdFile[] = "/proc/sys/kernel/random/boot_id";
constexpr uint64_t kNsPerSecond = 1000ull * 1000 * 1000;

std::string BootId() {
  std::ifstream in(kBootIdFile);
  std::string id;
  // An unreadable or empty boot_id file gives "", so no boot is claimed.
  return in >> id ? id : std::string();
}

}  // namespace

int EntryInstanceAt(int folder, const std::string& name, EntryInstance* instance) {
  struct statx st;
  // An empty name makes statx describe `folder` itself.
  const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (name.empty() ? AT_EMPTY_PATH : 0);
  if (statx(folder, name.c_str(), flags, STATX_INO | STATX_CTIME | kMountIdUnique, &st) != 0) return errno;
  instance->inode = st.stx_ino;
  instance->changed_ns = static_cast<uint64_t>(st.stx_ctime.tv_sec) * kNsPerSecond + st.stx_ctime.tv_nsec;
  // A kernel that cannot report the unique id leaves its bit out of stx_mask, so mount stays 0 and
  // the entry can never be proven the same.
  instance->mount = (st.stx_mask & kMountIdUnique) != 0 ? st.stx_mnt_id : 0;
  instance->boot = instance->mount != 0 ? BootId() : std::string();
  return 0;
}

bool SameEntryInstance(const EntryInstance& recorded, const EntryInstance& now, bool numbers_kept) {
  // Any unknown field on the recorded side refuses a match instead of risking a false one.
  if (recorded.mount == 0 || recorded.boot.empty() || recorded.changed_ns == 0) return false;
  return recorded.mount == now.mount && recorded.boot == now.boot && recorded.changed_ns == now.changed_ns &&
         (!numbers_kept || recorded.inode == now.inode);
}

}  // namespace platform
