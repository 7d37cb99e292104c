#pragma once

// The Windows error codes that the file functions of this folder report, so callers keep the
// numbers their log lines and results are written for.
namespace platform {

constexpr int kErrorSuccess = 0;
constexpr int kErrorFileNotFound = 2;
constexpr int kErrorPathNotFound = 3;
constexpr int kErrorAccessDenied = 5;
constexpr int kErrorNotEnoughMemory = 8;
constexpr int kErrorWriteFault = 29;
constexpr int kErrorFileExists = 80;
constexpr int kErrorInvalidParameter = 87;
constexpr int kErrorDiskFull = 112;
constexpr int kErrorInvalidName = 123;
constexpr int kErrorDirNotEmpty = 145;
constexpr int kErrorBadPathname = 161;
constexpr int kErrorAlreadyExists = 183;
constexpr int kErrorFilenameTooLong = 206;
constexpr int kErrorDirectory = 267;
// A link where none may be followed: the walk stops as if the name were a reparse point.
constexpr int kErrorCantAccessFile = 1920;

// The Windows code closest to the errno value of a failed file operation.
int WindowsFileError(int error);

}  // namespace platform
