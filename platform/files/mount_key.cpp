#include "platform/files/mount_key.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace platform {

int MountKeyAt(int folder, const char* name, MountKey* key, mode_t* mode) {
  struct statx st;
  // Which mount and which type never change for an entry: nothing is asked of its drive, which
  // may not answer (a FUSE mount point whose process stopped, a server gone).
  const int flags =
      AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_DONT_SYNC | (name[0] == '\0' ? AT_EMPTY_PATH : 0);
  if (statx(folder, name, flags, STATX_TYPE | STATX_MODE | STATX_MNT_ID, &st) != 0) return errno;
  if (mode != nullptr) *mode = st.stx_mode;
  key->device = makedev(st.stx_dev_major, st.stx_dev_minor);
  key->mount = (st.stx_mask & STATX_MNT_ID) != 0 ? st.stx_mnt_id : 0;
  return 0;
}

}  // namespace platform
