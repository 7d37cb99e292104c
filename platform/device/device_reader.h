#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The raw disk path of disk N is this prefix followed by N in decimal.
constexpr const char* kPhysicalDrivePrefix = "\\\\.\\PhysicalDrive";

// "\\.\PhysicalDrive" followed by the disk number.
std::string PhysicalDrivePath(int diskNumber);

// How one read ended.
enum class DeviceRead {
  kData,    // at least one byte read, the position advanced by that many
  kEnd,     // the position is at or past the end: nothing read (the drive's end-of-file)
  kFailed,  // the read failed; the system error says why
};

// A disk, a shadow-copy device or a disk-area image file open for reading, with a position.
// One user at a time; the descriptor is closed by the destructor.
class DeviceReader {
 public:
  DeviceReader() = default;
  DeviceReader(const DeviceReader&) = delete;
  DeviceReader& operator=(const DeviceReader&) = delete;
  virtual ~DeviceReader() = default;

  // Bytes from position 0 to the end.
  virtual uint64_t length() const = 0;
  virtual uint64_t position() const = 0;
  // Moves the position; any value, past the end too (the next read then gives kEnd).
  virtual void seek(uint64_t offset) = 0;
  // Reads up to `size` bytes at the position (fewer only at the end). *got is the count;
  // *systemError the errno of a failure.
  virtual DeviceRead read(void* buffer, size_t size, size_t* got, int* systemError) = 0;
};

// Opens `path` for reading, sharing it with every other reader and writer:
//  - "\\.\PhysicalDriveN": disk N of the machine (the volume layer's disk list);
//  - a shadow-copy device path the snapshot registry knows: that snapshot's copy, held in use
//    (the provider removes none of those to make room) until the reader goes;
//  - anything else: the file of that name (disk-area image files), never creating it.
// 0 with the reader; otherwise the errno of the failure (ENOENT for an unknown disk).
int OpenDevice(const std::string& path, std::unique_ptr<DeviceReader>* out);

// The length of disk N from the volume layer (measured when it has no partition table). 0, or
// the errno of the failure (ENOENT when there is no such disk or it cannot be read).
int DiskLength(int diskNumber, uint64_t* length);

}  // namespace platform
