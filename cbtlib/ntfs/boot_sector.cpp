/*
 * Checks an NTFS boot sector and turns its raw fields into byte sizes. The checks run in
 * dependency order: sector size, then cluster size, volume size, MFT offset and record size. Each
 * depends on the ones before it, so every product is bounded before it is formed.
 */
#include "cbtlib/ntfs/boot_sector.h"

#include <cstring>

#include "cbtlib/ntfs/byte_order.h"
#include "cbtlib/ntfs/layout/boot_sector.h"
#include "cbtlib/ntfs/layout/multi_sector.h"

namespace ntfsparsercore {
namespace {

namespace boot = layout::boot;

bool isPowerOfTwo(uint64_t v) { return v != 0 && (v & (v - 1)) == 0; }

// Sectors per cluster: a plain count up to 0x80, an exponent above it.
std::optional<uint64_t> sectorsPerCluster(uint8_t raw) {
  if (raw == 0) {
    return std::nullopt;
  }
  if (raw <= boot::kLargestLinearSectorsPerCluster) {
    return raw;
  }
  // The subtraction is unsigned. A raw value above kExponentBase wraps to a huge shift, which the
  // next test rejects.
  const unsigned shift = boot::kExponentBase - raw;
  // Any shift beyond the largest cluster is rejected below; keep the shift itself in range.
  if (shift >= 32) {
    return std::nullopt;
  }
  return uint64_t{1} << shift;
}

// Clusters per record: a count when positive, else 2^-n bytes.
std::optional<uint64_t> recordSize(int8_t raw, uint64_t clusterSize) {
  // For example, raw 2 with 4096-byte clusters gives 8192 bytes, and raw -10 gives 2^10 = 1024
  // bytes whatever the cluster size.
  if (raw > 0) {
    return static_cast<uint64_t>(raw) * clusterSize;
  }
  const int shift = -static_cast<int>(raw);
  // Raw 0 (shift 0) is refused. Raw -128 gives a shift of 128 and is refused, as is any shift that
  // would not fit.
  if (shift == 0 || shift >= 32) {
    return std::nullopt;
  }
  return uint64_t{1} << shift;
}

}  // namespace

std::optional<VolumeGeometry> parseBootSector(const unsigned char* sector, size_t length) {
  if (sector == nullptr || length < boot::kSize) {
    return std::nullopt;
  }
  if (std::memcmp(sector + boot::kOemOffset, boot::kOemNtfs, boot::kOemLength) != 0 ||
      loadLe16(sector + boot::kSignatureOffset) != boot::kSignature) {
    return std::nullopt;
  }
  VolumeGeometry g;
  g.bytesPerSector = loadLe16(sector + boot::kBytesPerSectorOffset);
  if (!isPowerOfTwo(g.bytesPerSector) || g.bytesPerSector < boot::kMinBytesPerSector ||
      g.bytesPerSector > boot::kMaxBytesPerSector) {
    return std::nullopt;
  }
  const auto spc = sectorsPerCluster(sector[boot::kSectorsPerClusterOffset]);
  // Dividing instead of multiplying bounds the cluster size at kMaxClusterSize without risking
  // overflow.
  if (!spc || !isPowerOfTwo(*spc) || *spc > boot::kMaxClusterSize / g.bytesPerSector) {
    return std::nullopt;
  }
  g.clusterSize = *spc * g.bytesPerSector;

  const uint64_t totalSectors = loadLe64(sector + boot::kTotalSectorsOffset);
  if (totalSectors == 0 || totalSectors > UINT64_MAX / g.bytesPerSector) {
    return std::nullopt;
  }
  g.volumeSize = totalSectors * g.bytesPerSector;

  const uint64_t mftCluster = loadLe64(sector + boot::kMftClusterOffset);
  // Bounding the cluster index by the cluster count keeps the product below the volume size. The
  // next test then also rejects an MFT starting exactly at the end.
  if (mftCluster > g.volumeSize / g.clusterSize) {
    return std::nullopt;
  }
  g.mftOffset = mftCluster * g.clusterSize;
  if (g.mftOffset >= g.volumeSize) {
    return std::nullopt;
  }

  const auto rs = recordSize(static_cast<int8_t>(sector[boot::kClustersPerRecordOffset]),
                             g.clusterSize);
  if (!rs || *rs < boot::kMinRecordSize || *rs > boot::kMaxRecordSize ||
      *rs % layout::multisector::kStride != 0) {
    return std::nullopt;
  }
  g.recordSize = *rs;
  return g;
}

}  // namespace ntfsparsercore
