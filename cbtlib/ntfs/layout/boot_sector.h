#pragma once

#include <cstddef>
#include <cstdint>

// NTFS boot sector, the first 512 bytes of a volume. Only the fields the reader uses:
//   offset  3, 8 bytes  OEM identifier "NTFS    "
//   offset 11, 2 bytes  bytes per sector
//   offset 13, 1 byte   sectors per cluster; above 0x80 it is an exponent: 2^(256 - value)
//   offset 40, 8 bytes  total sectors
//   offset 48, 8 bytes  first cluster of the MFT
//   offset 64, 1 byte   clusters per MFT record, signed; negative n means 2^-n bytes
//   offset 510, 2 bytes signature 0xAA55
namespace ntfsparsercore {
namespace layout {
namespace boot {

constexpr size_t kSize = 512;

constexpr size_t kOemOffset = 3;
constexpr size_t kOemLength = 8;
constexpr char kOemNtfs[] = "NTFS    ";
constexpr size_t kBytesPerSectorOffset = 11;
constexpr size_t kSectorsPerClusterOffset = 13;
constexpr size_t kTotalSectorsOffset = 40;
constexpr size_t kMftClusterOffset = 48;
constexpr size_t kClustersPerRecordOffset = 64;
constexpr size_t kSignatureOffset = 510;
constexpr uint16_t kSignature = 0xAA55;

// Sectors-per-cluster values above this are exponents (2^(256 - value) sectors).
constexpr uint8_t kLargestLinearSectorsPerCluster = 0x80;
constexpr unsigned kExponentBase = 256;

// Geometry we accept; anything outside is not a volume we can read safely.
constexpr uint32_t kMinBytesPerSector = 256;
constexpr uint32_t kMaxBytesPerSector = 4096;
constexpr uint64_t kMaxClusterSize = 2ull << 20;  // 2 MiB, the largest cluster NTFS formats
constexpr uint64_t kMinRecordSize = 512;          // one update-sequence stride
constexpr uint64_t kMaxRecordSize = 64ull << 10;

}  // namespace boot
}  // namespace layout
}  // namespace ntfsparsercore
