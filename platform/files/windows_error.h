#pragma once

#include "platform/winerror/windows_error_codes.h"

// The maps from errno to the Windows codes the agent reports, used at the edge where a result
// leaves for a caller written for Windows numbers (its log lines, its outcomes).
namespace platform {

// The Windows code closest to the errno value of a failed file operation.
int WindowsFileError(int error);

// The same for a failed read: 30 (read fault) where WindowsFileError would say 29 (write fault).
int WindowsReadError(int error);

// The Windows code of a failed operation on a path below a trusted folder (contained_path.h,
// folder_tree.h): 1920 for a link met (ELOOP), `not_folder` for a name on the way that is no
// folder (ENOTDIR), 161 for a malformed path (EINVAL), else as WindowsFileError.
int WindowsPathError(int error, int not_folder);

}  // namespace platform
