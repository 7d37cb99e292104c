/*
 * Chooses the reader type for an attribute from its type and compression flag, sharing the
 * factory's volume source and cluster size.
 */
#include "cbtlib/ntfs/readers_factory.h"

#include "cbtlib/ntfs/compressed_reader.h"
#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/plain_attribute_reader.h"

namespace ntfsparsercore {
namespace attributes {
namespace readers {

std::shared_ptr<IReader> ReadersFactory::createReader(const NtfsAttribute& attribute) const {
  auto plain = std::make_shared<PlainAttributeReader>(volume_, clusterSize_, attribute);
  // Only data attributes are wrapped; a compressed attribute of another type gets the plain
  // reader.
  if (attribute.type == layout::attribute::kTypeData && attribute.compressed) {
    return std::make_shared<CompressedReader>(std::move(plain));
  }
  return plain;
}

}  // namespace readers
}  // namespace attributes
}  // namespace ntfsparsercore
