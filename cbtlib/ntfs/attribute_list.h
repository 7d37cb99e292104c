#pragma once

#include <memory>
#include <vector>

#include "cbtlib/ntfs/attribute_header.h"
#include "cbtlib/ntfs/mft_record.h"
#include "cbtlib/ntfs/ntfs_attribute.h"

namespace ntfsparsercore {

class MftReader;

// The attributes that the attribute list `list` of the base record `base` names. Entries are
// bounded by the list's value (read up to 256 KiB, the largest list NTFS writes); an entry may
// only point at the base record or at an extension record whose base is `base`. Pieces of one
// attribute carry different ids in different records, so a piece that continues an attribute
// (a non-resident piece past VCN 0) joins the attribute of the same type and name before it;
// a piece repeating its predecessor's VCN is dropped. Attributes come ordered by the first
// piece's id, then name, then type.
std::vector<NtfsAttribute> expandAttributeList(const MftReader& reader,
                                               const std::shared_ptr<const MftRecord>& base,
                                               const AttributeHeader& list);

}  // namespace ntfsparsercore
