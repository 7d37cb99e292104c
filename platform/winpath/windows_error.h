#pragma once

namespace platform {

// The Windows error codes that the listing of Windows paths reports, as a Windows port's
// GetLastError would give them.
constexpr int kWinErrorSuccess = 0;
constexpr int kWinErrorPathNotFound = 3;
constexpr int kWinErrorTooManyOpenFiles = 4;
constexpr int kWinErrorAccessDenied = 5;
constexpr int kWinErrorNotEnoughMemory = 8;
constexpr int kWinErrorGenFailure = 31;
constexpr int kWinErrorFilenameTooLong = 206;
constexpr int kWinErrorCantResolveFilename = 1921;

// The Windows code for an errno value of a failed file operation.
int WindowsErrorFromErrno(int error);

}  // namespace platform
