#pragma once

#include <cstdint>
#include <string>

// The values a snapshot backend speaks, in the numbering of the shadow-copy service, so the
// requester above it logs and keeps the codes a Windows build would see.
namespace platform {
namespace vss {

// An HRESULT: negative is a failure; 0 and other non-negative values are successes.
using HResult = int32_t;

constexpr HResult Code(uint32_t pattern) { return static_cast<HResult>(pattern); }
inline bool Failed(HResult result) { return result < 0; }

constexpr HResult kOk = 0;
constexpr HResult kFalse = 1;  // success with nothing (more) to give
constexpr HResult kUnexpected = Code(0x8000ffffu);
constexpr HResult kInvalidArg = Code(0x80070057u);
constexpr HResult kOutOfMemory = Code(0x8007000eu);
constexpr HResult kAsyncPending = Code(0x00042309u);
constexpr HResult kAsyncFinished = Code(0x0004230au);
constexpr HResult kBadState = Code(0x80042301u);
constexpr HResult kVssUnexpected = Code(0x80042302u);
constexpr HResult kObjectNotFound = Code(0x80042308u);
constexpr HResult kVolumeNotSupported = Code(0x8004230cu);
constexpr HResult kObjectAlreadyExists = Code(0x8004230du);
constexpr HResult kUnexpectedProviderError = Code(0x8004230fu);
// The writes to a volume could not be held while its snapshot was taken.
constexpr HResult kHoldWritesTimeout = Code(0x80042314u);
// The shadow storage has no room for another snapshot.
constexpr HResult kInsufficientStorage = Code(0x8004231fu);

// Context flags (SetContext) and snapshot attribute flags share their low bits.
constexpr uint32_t kContextBackup = 0;
constexpr uint32_t kContextAll = 0xffffffffu;
constexpr int32_t kAttrPersistent = 0x1;
constexpr int32_t kAttrClientAccessible = 0x4;
constexpr int32_t kAttrNoAutoRelease = 0x8;
constexpr int32_t kAttrNoWriters = 0x10;
constexpr int32_t kAttrTransportable = 0x20;
constexpr int32_t kAttrHardwareAssisted = 0x10000;
constexpr int32_t kAttrDifferential = 0x20000;
constexpr int32_t kAttrPlex = 0x40000;
constexpr int32_t kAttrImported = 0x80000;
// The Linux provider's own, set by no Windows provider: the snapshot is a copy taken while its
// source kept changing, so it may hold bytes of different moments (not one point in time).
constexpr int32_t kAttrNotPointInTime = 0x40000000;

enum ObjectType : int32_t { kObjectNone = 1, kObjectSnapshotSet = 2, kObjectSnapshot = 3 };
enum BackupType : int32_t { kBackupFull = 1 };
enum ComponentType : int32_t { kComponentDatabase = 1, kComponentFileGroup = 2 };

// Writer states; 6 through 15 are the failed ones.
enum WriterState : int32_t {
  kWriterUnknown = 0,
  kWriterStable = 1,
  kWriterFailedAtIdentify = 6,
  kWriterFailedAtFreeze = 9,
  kWriterFailedAtBackupShutdown = 15,
};
inline bool IsFailedWriterState(int32_t state) {
  return state >= kWriterFailedAtIdentify && state <= kWriterFailedAtBackupShutdown;
}

// Wait without a time limit.
constexpr uint32_t kInfinite = 0xffffffffu;

// A GUID in its structured form.
struct Guid {
  uint32_t data1 = 0;
  uint16_t data2 = 0;
  uint16_t data3 = 0;
  uint8_t data4[8] = {};
};
bool operator==(const Guid& a, const Guid& b);
inline bool operator!=(const Guid& a, const Guid& b) { return !(a == b); }
inline bool IsNull(const Guid& guid) { return guid == Guid(); }

// 36 lower-case characters, no braces.
std::string GuidText(const Guid& guid);
// 8-4-4-4-12 hexadecimal text in either case, optionally enclosed in braces. False for anything
// else.
bool ParseGuid(const std::string& text, Guid* out);
// A random (version 4) GUID; false when the system cannot supply random bytes.
bool NewGuid(Guid* out);

// What the service knows of one snapshot. Texts are UTF-8.
struct SnapshotProp {
  Guid snapshotId;
  Guid snapshotSetId;
  int32_t snapshotsCount = 0;
  std::string snapshotDeviceObject;  // where the snapshot's bytes are read
  std::string originalVolumeName;    // the volume name it was taken of
  Guid providerId;
  int32_t snapshotAttributes = 0;
  int64_t creationTimestamp = 0;  // 100-nanosecond units since 1601-01-01 UTC
};

// Seconds since 1970 as a creation time stamp, and back.
int64_t FileTimeFromUnix(int64_t seconds);
int64_t UnixFromFileTime(int64_t fileTime);

}  // namespace vss
}  // namespace platform
