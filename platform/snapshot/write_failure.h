#pragma once

#include <cerrno>

#include "common/base/error_code.h"

namespace platform {

// The result of a write into the snapshot folder that failed with `error` (an errno): a full
// file system and a used-up quota are told apart from other failures, so that whoever takes
// the snapshot can say why it has no room.
// ERR_LOCAL_DISKFULL (ENOSPC), ERR_QUOTA (EDQUOT), else ERR_IO.
inline int WriteFailure(int error) {
  if (error == ENOSPC) return ERR_LOCAL_DISKFULL;
  if (error == EDQUOT) return ERR_QUOTA;
  return ERR_IO;
}

}  // namespace platform
