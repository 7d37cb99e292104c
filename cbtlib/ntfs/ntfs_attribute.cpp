/*
 * Builds an attribute from its pieces, taking every scalar field from the first piece.
 */
#include "cbtlib/ntfs/ntfs_attribute.h"

namespace ntfsparsercore {

NtfsAttribute NtfsAttribute::fromPieces(std::vector<AttributeHeader> pieces) {
  NtfsAttribute a;
  // With no pieces, the result is a default attribute: type 0, resident, and with no pieces.
  if (pieces.empty()) {
    return a;
  }
  const AttributeHeader& first = pieces.front();
  a.type = first.type;
  a.resident = first.resident;
  a.named = first.named;
  a.compressed = first.compressed;
  a.sparse = first.sparse;
  a.attributeId = first.attributeId;
  a.length = first.length;
  a.valueLength = first.valueLength;
  a.dataSize = first.dataSize;
  a.initializedSize = first.initializedSize;
  a.compressedSize = first.compressedSize;
  a.compressionUnit = first.compressionUnit;
  a.name16 = first.name16;
  a.pieces = std::move(pieces);
  return a;
}

}  // namespace ntfsparsercore
