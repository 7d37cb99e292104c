/*
 * Reads only an entry's type, letting statx answer from what the kernel already holds rather than
 * asking the drive.
 */
#include "platform/files/entry_type.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

int EntryTypeAt(int folder, const std::string& name, mode_t* type) {
  struct statx st;
  const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_DONT_SYNC;
  if (statx(folder, name.c_str(), flags, STATX_TYPE, &st) != 0) return errno;
  // With a null `type`, the call only tells whether the entry exists.
  if (type != nullptr) *type = st.stx_mode & S_IFMT;
  return 0;
}

}  // namespace platform
