/*
 * Decodes $FILE_NAME values and picks one name for a record. parseFileName bounds-checks a value,
 * which may be an attribute value or an index key, then reads the parent reference, namespace and
 * UTF-16 name. fileName parses each resident $FILE_NAME of the record and chooses among them by
 * namespace.
 */
#include "cbtlib/ntfs/file_name.h"

#include <vector>

#include "cbtlib/ntfs/byte_order.h"
#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/layout/mft_record.h"
#include "cbtlib/ntfs/mft_reader.h"
#include "cbtlib/ntfs/utf16.h"

namespace ntfsparsercore {

namespace fn = layout::attribute::filename;

std::optional<FileName> parseFileName(const unsigned char* value, size_t length) {
  if (value == nullptr || length < fn::kNameOffset) {
    return std::nullopt;
  }
  // The length is in UTF-16 units of 2 bytes, so a name of 8 units needs 66 + 16 = 82 bytes.
  const size_t units = value[fn::kNameLengthOffset];
  if (length - fn::kNameOffset < 2 * units) {
    return std::nullopt;
  }
  FileName f;
  f.parent = layout::record::recordNumber(loadLe64(value + fn::kParentOffset));
  f.nameSpace = value[fn::kNamespaceOffset];
  f.name16 = loadUtf16(value + fn::kNameOffset, units);
  f.name = utf16ToUtf8(f.name16);
  return f;
}

std::optional<FileName> fileName(const MftReader& reader,
                                 const std::shared_ptr<const MftRecord>& record) {
  static constexpr uint8_t kPreference[] = {fn::kNamespacePosix, fn::kNamespaceWin32,
                                            fn::kNamespaceWin32AndDos, fn::kNamespaceDos};
  std::vector<FileName> names;
  for (const NtfsAttribute& a : reader.attributesOfType(record, layout::attribute::kTypeFileName)) {
    // Non-resident $FILE_NAME attributes and ones without pieces are skipped.
    if (!a.resident || a.pieces.empty()) {
      continue;
    }
    const AttributeHeader& h = a.pieces.front();
    if (auto f = parseFileName(h.record->data() + h.dataPosition, h.valueLength)) {
      names.push_back(std::move(*f));
    }
  }
  // The namespace order is the outer loop, so it outranks attribute order; within one namespace
  // the first parsed name wins.
  for (uint8_t ns : kPreference) {
    for (FileName& f : names) {
      if (f.nameSpace == ns) {
        return std::move(f);
      }
    }
  }
  return std::nullopt;
}

}  // namespace ntfsparsercore
