#pragma once

#include <cstddef>
#include <cstdint>

// Attribute record inside an MFT record:
//   common    0 type (4), 4 length (4), 8 non-resident (1), 9 name length in UTF-16 units (1),
//            10 name offset (2), 12 flags (2), 14 attribute id (2)
//   resident 16 value length (4), 20 value offset (2)                    -> header of 24 bytes
//   non-res. 16 starting VCN (8), 24 last VCN (8), 32 run list offset (2), 34 compression unit (2),
//            40 allocated size (8), 48 data size (8), 56 initialised size (8)      -> 64 bytes
//            64 compressed size (8), present when compressed or sparse             -> 72 bytes
namespace ntfsparsercore {
namespace layout {
namespace attribute {

constexpr size_t kTypeOffset = 0;
constexpr size_t kLengthOffset = 4;
constexpr size_t kNonResidentOffset = 8;
constexpr size_t kNameLengthOffset = 9;
constexpr size_t kNameOffsetOffset = 10;
constexpr size_t kFlagsOffset = 12;
constexpr size_t kIdOffset = 14;

constexpr size_t kValueLengthOffset = 16;
constexpr size_t kValueOffsetOffset = 20;
constexpr size_t kResidentHeaderSize = 24;

constexpr size_t kStartingVcnOffset = 16;
constexpr size_t kLastVcnOffset = 24;
constexpr size_t kRunListOffsetOffset = 32;
constexpr size_t kCompressionUnitOffset = 34;
constexpr size_t kAllocatedSizeOffset = 40;
constexpr size_t kDataSizeOffset = 48;
constexpr size_t kInitializedSizeOffset = 56;
constexpr size_t kNonResidentHeaderSize = 64;
constexpr size_t kCompressedSizeOffset = 64;
constexpr size_t kCompressedHeaderSize = 72;

constexpr uint16_t kFlagCompressed = 0x0001;
constexpr uint16_t kFlagSparse = 0x8000;

// Types above this end the attribute walk (the end marker is 0xFFFFFFFF).
constexpr uint32_t kLastType = 0x1000;

constexpr uint32_t kTypeStandardInformation = 0x10;
constexpr uint32_t kTypeAttributeList = 0x20;
constexpr uint32_t kTypeFileName = 0x30;
constexpr uint32_t kTypeData = 0x80;
constexpr uint32_t kTypeIndexRoot = 0x90;
constexpr uint32_t kTypeIndexAllocation = 0xA0;

// Attribute list entry (value of kTypeAttributeList), entries aligned to 8 bytes:
//   0 type (4), 4 entry length (2), 6 name length (1), 7 name offset (1), 8 starting VCN (8),
//   16 reference of the record holding the piece (8), 24 attribute id (2)
namespace list {
constexpr size_t kTypeOffset = 0;
constexpr size_t kEntryLengthOffset = 4;
constexpr size_t kStartingVcnOffset = 8;
constexpr size_t kReferenceOffset = 16;
constexpr size_t kIdOffset = 24;
constexpr size_t kEntrySize = 26;
constexpr size_t kAlignment = 8;
}  // namespace list

// $FILE_NAME value (also the key of a directory index entry):
//   0 parent reference (8), 64 name length in UTF-16 units (1), 65 namespace (1), 66 name
namespace filename {
constexpr size_t kParentOffset = 0;
constexpr size_t kNameLengthOffset = 64;
constexpr size_t kNamespaceOffset = 65;
constexpr size_t kNameOffset = 66;
constexpr uint8_t kNamespacePosix = 0;
constexpr uint8_t kNamespaceWin32 = 1;
constexpr uint8_t kNamespaceDos = 2;
constexpr uint8_t kNamespaceWin32AndDos = 3;
}  // namespace filename

}  // namespace attribute
}  // namespace layout
}  // namespace ntfsparsercore
