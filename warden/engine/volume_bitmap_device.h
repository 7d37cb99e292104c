#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The volume device as the used-block map reads it: the allocation bitmap control code
// (FSCTL_GET_VOLUME_BITMAP) and the volume's cluster geometry (GetDiskFreeSpaceW), with the
// system's error codes. A Windows port opens the volume and calls the system; here the NTFS
// on the device is read with the tracker's NTFS reader (volume_bitmap_ntfs.cpp).
// One thread at a time.
class VolumeBitmapDevice {
 public:
  static constexpr uint32_t kErrorSuccess = 0;
  static constexpr uint32_t kErrorFileNotFound = 2;
  static constexpr uint32_t kErrorInvalidParameter = 87;
  static constexpr uint32_t kErrorMoreData = 234;
  static constexpr uint32_t kErrorUnrecognizedVolume = 1005;
  // Output layout: StartingLcn (int64), BitmapSize in clusters (int64), then the bitmap bytes.
  static constexpr uint32_t kHeaderSize = 16;

  virtual ~VolumeBitmapDevice() = default;

  // The allocation bitmap from cluster `starting_lcn` (rounded down to a multiple of 8) into
  // `out` (`out_size` bytes, at least kHeaderSize): kErrorSuccess when all of the rest fit,
  // kErrorMoreData when `out` was filled and more follows, or another error. *returned is the
  // byte count written, header included.
  virtual uint32_t getVolumeBitmap(int64_t starting_lcn, unsigned char* out, uint32_t out_size,
                                   uint32_t* returned) = 0;
  // The cluster geometry: kErrorSuccess or an error.
  virtual uint32_t getDiskFreeSpace(uint32_t* sectors_per_cluster, uint32_t* bytes_per_sector) = 0;
};

// Opens the volume device at `path` for reading: null with *error set when it cannot be
// opened.
std::unique_ptr<VolumeBitmapDevice> openVolumeBitmapDevice(const std::string& path,
                                                           uint32_t* error);
