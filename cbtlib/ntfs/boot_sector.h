#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// The geometry of an NTFS volume as its boot sector states it.
namespace ntfsparsercore {

struct VolumeGeometry {
  uint32_t bytesPerSector = 0;
  uint64_t clusterSize = 0;
  uint64_t volumeSize = 0;  // bytes
  uint64_t mftOffset = 0;   // byte offset of MFT record 0
  uint64_t recordSize = 0;  // bytes per MFT record
};

// Parses a boot sector of `length` bytes. Nothing when it is not NTFS or when its geometry is
// unusable (sizes that are not powers of two or lie outside what NTFS formats, a record size of
// 0, an MFT beyond the volume, products that overflow), so nothing later divides by zero.
std::optional<VolumeGeometry> parseBootSector(const unsigned char* sector, size_t length);

}  // namespace ntfsparsercore
