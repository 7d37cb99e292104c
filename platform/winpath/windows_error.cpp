/*
 * Maps an errno value to a Windows error code; errno values the switch does not name become the
 * general failure code. A value of 0 maps to success, so callers can pass errno straight through
 * after a loop that ended normally.
 */
#include "platform/winpath/windows_error.h"

#include <cerrno>

namespace platform {

int WindowsErrorFromErrno(int error) {
  switch (error) {
    case 0:
      return kErrorSuccess;
    case ENOENT:
    // ENOTDIR means a name along the path is a file, which is reported the same way as a missing
    // folder.
    case ENOTDIR:
      return kErrorPathNotFound;
    case EACCES:
    case EPERM:
      return kErrorAccessDenied;
    case EMFILE:
    case ENFILE:
      return kErrorTooManyOpenFiles;
    case ENOMEM:
      return kErrorNotEnoughMemory;
    case ENAMETOOLONG:
      return kErrorFilenameTooLong;
    case ELOOP:
      return kErrorCantResolveFilename;
    default:
      return kErrorGenFailure;
  }
}

}  // namespace platform
