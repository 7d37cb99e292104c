#pragma once

#include "platform/winerror/windows_error_codes.h"

namespace platform {

// The Windows code for an errno value of a failed file operation, as a Windows port's
// GetLastError would give it to the listing of Windows paths.
int WindowsErrorFromErrno(int error);

}  // namespace platform
