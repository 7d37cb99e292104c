/*
 * Checks that the entry a name in a folder now points at is the same entry a descriptor holds
 * open. Both are looked at with statx, without following links or syncing the drive. Inode, device
 * numbers and file type must always match. Mount id and birth time are compared only where both
 * answers report them, so a file system lacking them does not fail the check.
 */
#include "platform/files/held_entry.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace platform {
namespace {

constexpr unsigned kLookedAt = STATX_TYPE | STATX_INO | STATX_BTIME | STATX_MNT_ID;

bool Has(const struct statx& st, unsigned field) { return (st.stx_mask & field) != 0; }

}  // namespace

bool IsHeldEntry(int held, int parent, const std::string& name) {
  struct statx own;
  struct statx now;
  // What tells an entry never changes for it, so its drive is asked nothing it need not be.
  if (statx(held, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, kLookedAt, &own) != 0 ||
      statx(parent, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_DONT_SYNC, kLookedAt, &now) != 0) {
    return false;
  }
  // An inode missing from either answer cannot be compared, so the entry counts as not the held
  // one.
  if (!Has(own, STATX_INO) || !Has(now, STATX_INO) || own.stx_ino != now.stx_ino ||
      own.stx_dev_major != now.stx_dev_major || own.stx_dev_minor != now.stx_dev_minor ||
      (own.stx_mode & S_IFMT) != (now.stx_mode & S_IFMT)) {
    return false;
  }
  if (Has(own, STATX_MNT_ID) && Has(now, STATX_MNT_ID) && own.stx_mnt_id != now.stx_mnt_id) return false;
  if (Has(own, STATX_BTIME) && Has(now, STATX_BTIME) &&
      (own.stx_btime.tv_sec != now.stx_btime.tv_sec || own.stx_btime.tv_nsec != now.stx_btime.tv_nsec)) {
    return false;
  }
  return true;
}

}  // namespace platform
