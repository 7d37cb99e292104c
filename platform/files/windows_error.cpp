/*
 * Turns errno values into the Windows codes the agent reports. WindowsFileError holds the one
 * table, and the read and path variants change only a few of its answers around it.
 */
#include "platform/files/windows_error.h"

#include <errno.h>

namespace platform {

int WindowsFileError(int error) {
  switch (error) {
    case 0: return kErrorSuccess;
    case ENOENT: return kErrorPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kErrorAccessDenied;
    case ENOMEM: return kErrorNotEnoughMemory;
    case EEXIST: return kErrorAlreadyExists;
    case EINVAL: return kErrorInvalidParameter;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kErrorDiskFull;
    case ENOTEMPTY: return kErrorDirNotEmpty;
    case ENAMETOOLONG: return kErrorFilenameTooLong;
    case ENOTDIR: return kErrorDirectory;
    case ELOOP: return kErrorCantAccessFile;
    case EBUSY: return kErrorBusy;
    // Any errno not listed, EIO for one, becomes the write fault, which WindowsReadError then
    // swaps for the read fault.
    default: return kErrorWriteFault;
  }
}

int WindowsReadError(int error) {
  const int code = WindowsFileError(error);
  return code == kErrorWriteFault ? kErrorReadFault : code;
}

int WindowsPathError(int error, int not_folder) {
  if (error == ELOOP) return kErrorCantAccessFile;
  // ENOTDIR and EINVAL are answered here before the table would give its own codes for them, so
  // ENOTDIR yields the caller's `not_folder`; ENOENT and the rest still go through the table.
  if (error == ENOTDIR) return not_folder;
  if (error == EINVAL) return kErrorBadPathname;
  return WindowsFileError(error);
}

}  // namespace platform
