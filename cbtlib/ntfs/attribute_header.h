#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cbtlib/ntfs/mft_record.h"

namespace ntfsparsercore {

// One attribute record inside an MFT record (one piece of an attribute), checked to lie inside
// the record: its header, name and value or run list all end within the attribute's length,
// and the attribute within the record's allocated bytes.
struct AttributeHeader {
  std::shared_ptr<const MftRecord> record;
  uint32_t offset = 0;  // of the attribute in the record
  uint32_t type = 0;
  bool resident = true;
  bool named = false;
  bool compressed = false;
  bool sparse = false;
  uint16_t attributeId = 0;
  uint32_t length = 0;
  uint64_t valueLength = 0;      // resident value
  uint64_t dataSize = 0;         // resident: the value length; non-resident: only at VCN 0
  uint64_t initializedSize = 0;  // bytes of data that were ever written; the rest reads as zeros
  uint64_t compressedSize = 0;
  uint16_t compressionUnit = 0;
  uint32_t dataPosition = 0;  // record offset of the value (resident) or the run list
  uint32_t dataEnd = 0;       // record offset where the value or the run list must end
  uint64_t startingVcn = 0;
  std::u16string name16;
  std::string name;  // UTF-8
};

// Parses the attribute at `offset` of `record`; nothing when it is the end marker or does not
// fit in the record.
std::optional<AttributeHeader> parseAttributeHeader(const std::shared_ptr<const MftRecord>& record,
                                                    uint32_t offset);

// The attribute headers of a valid record in on-disk order, up to the end marker or the first
// one that does not fit.
std::vector<AttributeHeader> attributeHeaders(const std::shared_ptr<const MftRecord>& record);

}  // namespace ntfsparsercore
