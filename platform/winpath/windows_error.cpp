#include "platform/winpath/windows_error.h"

#include <cerrno>

namespace platform {

int WindowsErrorFromErrno(int error) {
  switch (error) {
    case 0:
      return kWinErrorSuccess;
    case ENOENT:
    case ENOTDIR:
      return kWinErrorPathNotFound;
    case EACCES:
    case EPERM:
      return kWinErrorAccessDenied;
    case EMFILE:
    case ENFILE:
      return kWinErrorTooManyOpenFiles;
    case ENOMEM:
      return kWinErrorNotEnoughMemory;
    case ENAMETOOLONG:
      return kWinErrorFilenameTooLong;
    case ELOOP:
      return kWinErrorCantResolveFilename;
    default:
      return kWinErrorGenFailure;
  }
}

}  // namespace platform
