#pragma once

#include <cstddef>
#include <cstdint>

// MFT record header (after the multi-sector prologue):
//   offset 20, 2 bytes  offset of the first attribute
//   offset 22, 2 bytes  flags: 0x0001 in use, 0x0002 directory
//   offset 24, 4 bytes  bytes in use
//   offset 28, 4 bytes  bytes allocated
//   offset 32, 8 bytes  base record reference (non-zero in an extension record)
// A reference is 64 bits; its low 48 bits are the record number.
namespace ntfsparsercore {
namespace layout {
namespace record {

constexpr size_t kHeaderSize = 48;
constexpr size_t kFirstAttributeOffset = 20;
constexpr size_t kFlagsOffset = 22;
constexpr size_t kBytesInUseOffset = 24;
constexpr size_t kBytesAllocatedOffset = 28;
constexpr size_t kBaseReferenceOffset = 32;
// The oldest record format has a 42-byte header; no attribute starts inside it.
constexpr size_t kMinFirstAttributeOffset = 42;

constexpr uint16_t kFlagInUse = 0x0001;
constexpr uint16_t kFlagDirectory = 0x0002;

constexpr uint64_t kReferenceMask = (1ull << 48) - 1;

// Records with a fixed meaning.
constexpr uint64_t kMftRecord = 0;
constexpr uint64_t kRootDirectoryRecord = 5;
constexpr uint64_t kBitmapRecord = 6;
constexpr uint64_t kUpcaseRecord = 10;

inline uint64_t recordNumber(uint64_t reference) { return reference & kReferenceMask; }

}  // namespace record
}  // namespace layout
}  // namespace ntfsparsercore
