#pragma once

#include "platform/winerror/windows_error_codes.h"

// The map from errno that the file functions of this folder report through, so callers keep
// the numbers their log lines and results are written for.
namespace platform {

// The Windows code closest to the errno value of a failed file operation.
int WindowsFileError(int error);

}  // namespace platform
