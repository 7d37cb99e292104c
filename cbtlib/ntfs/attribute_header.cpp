/*
 * Decodes the attribute records inside an MFT record, checking each field against the record's
 * allocated bytes before trusting it. parseAttributeHeader reads the common fields, then the name,
 * then either the resident value bounds or the non-resident run-list position and sizes.
 * attributeHeaders calls it from the first attribute offset onward, stepping by each attribute's
 * length. Every header keeps a shared pointer to its record, so the offsets it stores stay
 * meaningful.
 */
#include "cbtlib/ntfs/attribute_header.h"

#include <algorithm>

#include "cbtlib/ntfs/byte_order.h"
#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/utf16.h"

namespace ntfsparsercore {

namespace attr = layout::attribute;

std::optional<AttributeHeader> parseAttributeHeader(const std::shared_ptr<const MftRecord>& record,
                                                    uint32_t offset) {
  if (!record || !record->valid()) {
    return std::nullopt;
  }
  const uint32_t limit = record->allocated();
  // The subtraction cannot wrap because offset < limit is tested first.
  if (offset >= limit || limit - offset < sizeof(uint32_t)) {
    return std::nullopt;
  }
  const unsigned char* a = record->data() + offset;
  const uint32_t room = limit - offset;
  AttributeHeader h;
  h.type = loadLe32(a + attr::kTypeOffset);
  // A type above kLastType covers the end marker and stops the walk. Requiring room for a resident
  // header keeps the fixed fields read before the length check inside the record.
  if (h.type > attr::kLastType || room < attr::kResidentHeaderSize) {
    return std::nullopt;
  }
  h.length = loadLe32(a + attr::kLengthOffset);
  h.resident = a[attr::kNonResidentOffset] == 0;
  const size_t headerSize = h.resident ? attr::kResidentHeaderSize : attr::kNonResidentHeaderSize;
  // The length must cover the header its resident flag implies, so the non-resident fields read
  // below lie inside the attribute.
  if (h.length < headerSize || h.length > room) {
    return std::nullopt;
  }
  const uint16_t flags = loadLe16(a + attr::kFlagsOffset);
  h.record = record;
  h.offset = offset;
  h.compressed = (flags & attr::kFlagCompressed) != 0;
  h.sparse = (flags & attr::kFlagSparse) != 0;
  h.attributeId = loadLe16(a + attr::kIdOffset);

  const uint32_t nameUnits = a[attr::kNameLengthOffset];
  const uint32_t nameOffset = loadLe16(a + attr::kNameOffsetOffset);
  h.named = nameUnits != 0;
  if (h.named) {
    // Both terms are 16-bit or smaller, so the sum cannot overflow. For example, 4 units at offset
    // 0x40 need a length of at least 0x48.
    if (nameOffset + 2 * nameUnits > h.length) {
      return std::nullopt;
    }
    h.name16 = loadUtf16(a + nameOffset, nameUnits);
    h.name = utf16ToUtf8(h.name16);
  }

  h.dataEnd = offset + h.length;
  if (h.resident) {
    h.valueLength = loadLe32(a + attr::kValueLengthOffset);
    const uint32_t valueOffset = loadLe16(a + attr::kValueOffsetOffset);
    if (valueOffset > h.length || h.valueLength > h.length - valueOffset) {
      return std::nullopt;
    }
    h.dataSize = h.valueLength;
    h.initializedSize = h.valueLength;
    h.dataPosition = offset + valueOffset;
    h.dataEnd = h.dataPosition + static_cast<uint32_t>(h.valueLength);
    return h;
  }

  h.startingVcn = loadLe64(a + attr::kStartingVcnOffset);
  const uint32_t runListOffset = loadLe16(a + attr::kRunListOffsetOffset);
  if (runListOffset < attr::kNonResidentHeaderSize || runListOffset > h.length) {
    return std::nullopt;
  }
  h.dataPosition = offset + runListOffset;
  h.compressionUnit = loadLe16(a + attr::kCompressionUnitOffset);
  // Sizes are read only from the first piece. Later pieces keep dataSize, initializedSize and
  // compressedSize at 0.
  if (h.startingVcn == 0) {
    h.dataSize = loadLe64(a + attr::kDataSizeOffset);
    h.initializedSize = std::min(h.dataSize, loadLe64(a + attr::kInitializedSizeOffset));
    // The compressed size is taken only when the header is long enough and the run list starts
    // after that field, so it is never read out of run-list bytes.
    if (h.compressed && h.length >= attr::kCompressedHeaderSize &&
        runListOffset >= attr::kCompressedHeaderSize) {
      h.compressedSize = loadLe64(a + attr::kCompressedSizeOffset);
    }
  }
  return h;
}

std::vector<AttributeHeader> attributeHeaders(const std::shared_ptr<const MftRecord>& record) {
  std::vector<AttributeHeader> headers;
  if (!record || !record->valid()) {
    return headers;
  }
  // Every attribute is at least a resident header long, so the walk ends within the record.
  uint32_t offset = record->firstAttributeOffset();
  while (auto h = parseAttributeHeader(record, offset)) {
    offset += h->length;
    headers.push_back(std::move(*h));
  }
  return headers;
}

}  // namespace ntfsparsercore
