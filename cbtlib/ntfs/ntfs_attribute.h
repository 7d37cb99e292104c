#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cbtlib/ntfs/attribute_header.h"

namespace ntfsparsercore {

// One attribute, made of one piece or, for an attribute spread over several records through an
// attribute list, of its pieces in VCN order. The scalar fields are the first piece's.
struct NtfsAttribute {
  std::vector<AttributeHeader> pieces;
  uint32_t type = 0;
  bool resident = true;
  bool named = false;
  bool compressed = false;
  bool sparse = false;
  uint16_t attributeId = 0;
  uint32_t length = 0;
  uint64_t valueLength = 0;
  uint64_t dataSize = 0;
  uint64_t initializedSize = 0;
  uint64_t compressedSize = 0;
  uint16_t compressionUnit = 0;
  std::u16string name16;

  // An attribute of the given pieces (at least one), its fields copied from the first.
  static NtfsAttribute fromPieces(std::vector<AttributeHeader> pieces);
};

}  // namespace ntfsparsercore
