#pragma once

// The Windows error codes (winerror.h) that the platform layers report, named once. Each layer
// keeps its own map from errno: its callers expect different codes for the same failure.
namespace platform {

constexpr int kErrorSuccess = 0;
constexpr int kErrorFileNotFound = 2;
constexpr int kErrorPathNotFound = 3;
constexpr int kErrorTooManyOpenFiles = 4;
constexpr int kErrorAccessDenied = 5;
constexpr int kErrorNotEnoughMemory = 8;
// A move the file system refuses between two of its folders, as Windows refuses one between drives.
constexpr int kErrorNotSameDevice = 17;
constexpr int kErrorWriteFault = 29;
constexpr int kErrorReadFault = 30;
constexpr int kErrorGenFailure = 31;
// In use: another entry took the name while it was being replaced, and was left as it stands.
constexpr int kErrorSharingViolation = 32;
constexpr int kErrorFileExists = 80;
constexpr int kErrorInvalidParameter = 87;
constexpr int kErrorDiskFull = 112;
constexpr int kErrorInvalidName = 123;
constexpr int kErrorDirNotEmpty = 145;
// In use: a mount point, which no deletion enters.
constexpr int kErrorBusy = 170;
constexpr int kErrorBadPathname = 161;
constexpr int kErrorAlreadyExists = 183;
constexpr int kErrorFilenameTooLong = 206;
constexpr int kErrorDirectory = 267;
// A folder its file system cannot move (an overlay's folder of its lower layer).
constexpr int kErrorDirectoryNotSupported = 336;
// A link where none may be followed: the walk stops as if the name were a reparse point.
constexpr int kErrorCantAccessFile = 1920;
constexpr int kErrorCantResolveFilename = 1921;

}  // namespace platform
