#pragma once

#include <cstdint>

// On-disk layout of the shadow-copy store, read by the store reader and written by the test
// fixture builder. All integers little-endian; GUIDs are 16 bytes (Data1, Data2, Data3
// little-endian, then 8 bytes).
//
// Volume header, 96 bytes at volume offset 0x1E00:
//   identifier (16) | - (4) | record type u32 = 1 | offset of this header u64 = 0x1E00 | - (16) |
//   catalog offset u64 | - (8) | volume GUID (16) | storage volume GUID (16)
// Store block, 16 KiB: a 128-byte header then 16256 data bytes; header:
//   identifier (16) | - (4) | record type u32 | - (8) | offset of this block u64 |
//   offset of next block u64 (0 ends the chain) | - (4) | rest (76)
// Catalog: 128-byte entries, type u64 first. Type 2 (store): volume size u64 | store GUID |
//   sequence u64 | ... ; type 3 (location): block list offset u64 | store GUID |
//   store information offset u64 | block range list offset u64 | current bitmap offset u64 |
//   - u64 | - u64 | previous bitmap offset u64 | ...
// Store information data: - (16) | snapshot GUID | snapshot set GUID | ...
// Block descriptor, 32 bytes: original offset u64 | relative store offset u64 | store offset u64 |
//   flags u32 | allocation bitmap u32
// Allocation bitmaps: one bit per 16 KiB block, least significant bit first.
namespace trevincore {
namespace vss {
namespace layout {

constexpr uint64_t kGuidSize = 16;
// {3808876b-c176-4e48-b7ae-04046e6cc752} in its on-disk byte order.
constexpr unsigned char kVssIdentifier[kGuidSize] = {0x6b, 0x87, 0x08, 0x38, 0x76, 0xc1, 0x48, 0x4e,
                                                     0xb7, 0xae, 0x04, 0x04, 0x6e, 0x6c, 0xc7, 0x52};

// Volume header.
constexpr uint64_t kVolumeHeaderOffset = 0x1E00;
constexpr uint64_t kVolumeHeaderSize = 96;
constexpr uint64_t kVolumeHeaderIdentifier = 0;
constexpr uint64_t kVolumeHeaderRecordType = 20;
constexpr uint64_t kVolumeHeaderSelfOffset = 24;
constexpr uint64_t kVolumeHeaderCatalogOffset = 48;
constexpr uint64_t kVolumeHeaderVolumeId = 64;
constexpr uint64_t kVolumeHeaderStorageId = 80;
constexpr uint32_t kVolumeHeaderType = 1;

// Store blocks.
constexpr uint64_t kStoreBlockSize = 16384;
constexpr uint64_t kBlockHeaderSize = 128;
constexpr uint64_t kBlockDataSize = kStoreBlockSize - kBlockHeaderSize;  // 16256
constexpr uint64_t kBlockHeaderReadSize = 52;
constexpr uint64_t kBlockIdentifier = 0;
constexpr uint64_t kBlockRecordType = 20;
constexpr uint64_t kBlockSelfOffset = 32;
constexpr uint64_t kBlockNextOffset = 40;
// Record types of store blocks (kept with a chain, not checked by the reader).
constexpr uint32_t kRecordCatalog = 2;
constexpr uint32_t kRecordBlockList = 3;
constexpr uint32_t kRecordStoreInformation = 4;
constexpr uint32_t kRecordBlockRangeList = 5;
constexpr uint32_t kRecordBitmap = 6;

// Catalog entries.
constexpr uint64_t kCatalogEntrySize = 128;
constexpr uint64_t kCatalogTypeSize = 8;
constexpr uint64_t kEntryEnd = 0;
constexpr uint64_t kEntryEmpty = 1;
constexpr uint64_t kEntryStore = 2;
constexpr uint64_t kEntryLocation = 3;
// Entry bodies start right after the type; offsets below are within the body.
constexpr uint64_t kStoreBodySize = 48;
constexpr uint64_t kStoreVolumeSize = 0;
constexpr uint64_t kStoreIdentifier = 8;
constexpr uint64_t kStoreSequence = 24;
constexpr uint64_t kLocationBodySize = 72;
constexpr uint64_t kLocationBlockList = 0;
constexpr uint64_t kLocationIdentifier = 8;
constexpr uint64_t kLocationStoreInformation = 24;
constexpr uint64_t kLocationBlockRangeList = 32;
constexpr uint64_t kLocationCurrentBitmap = 40;
constexpr uint64_t kLocationPreviousBitmap = 64;

// Store information.
constexpr uint64_t kStoreInformationReadSize = 48;
constexpr uint64_t kStoreInformationSnapshotId = 16;
constexpr uint64_t kStoreInformationSetId = 32;

// Block descriptors.
constexpr uint64_t kDescriptorSize = 32;
constexpr uint64_t kDescriptorOriginalOffset = 0;
constexpr uint64_t kDescriptorRelativeOffset = 8;
constexpr uint64_t kDescriptorStoreOffset = 16;
constexpr uint64_t kDescriptorFlags = 24;
constexpr uint64_t kDescriptorAllocationBitmap = 28;
constexpr uint32_t kFlagForwarder = 1;
constexpr uint32_t kFlagOverlay = 2;
constexpr uint32_t kFlagNotUsed = 4;

}  // namespace layout
}  // namespace vss
}  // namespace trevincore
