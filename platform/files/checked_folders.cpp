/*
 * Remembers, per path, the device, inode and birth time of the first folder proven there, and
 * compares each later proof's open folder with that record.
 */
#include "platform/files/checked_folders.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace platform {

int CheckedFolders::prove(const std::string& path, int folder) {
  struct statx st;
  // Identity alone: what the kernel holds of the open folder will do, without asking a drive.
  constexpr int kLook = AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC;
  // AT_EMPTY_PATH with an empty name looks at the descriptor itself, not at whatever the path
  // names now.
  if (statx(folder, "", kLook, STATX_INO | STATX_BTIME, &st) != 0) return errno;
  // Without a birth time both fields are 0, so the check rests on device and inode.
  const bool born = (st.stx_mask & STATX_BTIME) != 0;
  const Identity now{makedev(st.stx_dev_major, st.stx_dev_minor), st.stx_ino, born ? st.stx_btime.tv_sec : 0,
                     born ? st.stx_btime.tv_nsec : 0};
  // emplace never replaces an entry: the first identity stays.
  const auto seen = seen_.emplace(path, now);
  if (seen.second) return 0;
  const Identity& first = seen.first->second;
  const bool same = first.device == now.device && first.inode == now.inode && first.born_s == now.born_s &&
                    first.born_ns == now.born_ns;
  return same ? 0 : ESTALE;
}

}  // namespace platform
