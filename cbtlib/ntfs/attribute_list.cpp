/*
 * Rebuilds a file's attributes from its attribute list. The list value is read through an
 * attribute reader, capped at kMaxListSize, parsed into entries and sorted by type and then VCN.
 * Each entry is matched to a header in its record, and each record's headers are cached. The
 * pieces are grouped into attributes, each group becomes an NtfsAttribute, and the results are
 * ordered.
 */
#include "cbtlib/ntfs/attribute_list.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "cbtlib/ntfs/byte_order.h"
#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/layout/mft_record.h"
#include "cbtlib/ntfs/mft_reader.h"

namespace ntfsparsercore {
namespace {

namespace attr = layout::attribute;
namespace lst = layout::attribute::list;

constexpr uint64_t kMaxListSize = 256u << 10;

struct ListEntry {
  uint32_t type;
  uint64_t startingVcn;
  uint64_t recordNumber;
  uint16_t attributeId;
};

std::vector<ListEntry> parseEntries(const std::vector<unsigned char>& value) {
  std::vector<ListEntry> entries;
  size_t pos = 0;
  // Parsing stops at the first entry with type 0, or with a length shorter than an entry or
  // running past the value. Entries after a corrupt one are dropped.
  while (value.size() - pos >= lst::kEntrySize) {
    const unsigned char* e = value.data() + pos;
    const uint32_t type = loadLe32(e + lst::kTypeOffset);
    const size_t length = loadLe16(e + lst::kEntryLengthOffset);
    if (type == 0 || length < lst::kEntrySize || length > value.size() - pos) {
      break;
    }
    entries.push_back({type, loadLe64(e + lst::kStartingVcnOffset),
                       layout::record::recordNumber(loadLe64(e + lst::kReferenceOffset)),
                       loadLe16(e + lst::kIdOffset)});
    // The step is the entry length rounded up to a multiple of kAlignment. A step that would pass
    // the value's end stops parsing.
    const size_t step = (length + lst::kAlignment - 1) / lst::kAlignment * lst::kAlignment;
    if (step > value.size() - pos) {
      break;
    }
    pos += step;
  }
  return entries;
}

}  // namespace

std::vector<NtfsAttribute> expandAttributeList(const MftReader& reader,
                                               const std::shared_ptr<const MftRecord>& base,
                                               const AttributeHeader& list) {
  std::vector<NtfsAttribute> result;
  auto listReader = reader.readers().createReader(NtfsAttribute::fromPieces({list}));
  std::vector<unsigned char> value(static_cast<size_t>(std::min(listReader->size(), kMaxListSize)));
  // The value is shrunk to the bytes actually delivered, so a short read leaves no zero tail to
  // parse as entries.
  value.resize(static_cast<size_t>(listReader->read(value.data(), value.size(), 0)));

  std::vector<ListEntry> entries = parseEntries(value);
  // Sorting by type and then VCN puts each continuation piece after the piece it extends, which
  // the grouping below depends on.
  std::stable_sort(entries.begin(), entries.end(), [](const ListEntry& a, const ListEntry& b) {
    return a.type != b.type ? a.type < b.type : a.startingVcn < b.startingVcn;
  });

  // Each record is read and walked once, however many entries point at it.
  std::map<uint64_t, std::vector<AttributeHeader>> headersOf;
  headersOf[base->index()] = attributeHeaders(base);
  std::set<std::pair<uint64_t, uint16_t>> seen;  // (record, attribute id) already taken
  std::vector<std::vector<AttributeHeader>> groups;
  for (const ListEntry& entry : entries) {
    // A repeated (record, id) pair is skipped, so a duplicated entry cannot add a piece twice.
    if (!seen.insert({entry.recordNumber, entry.attributeId}).second) {
      continue;
    }
    auto it = headersOf.find(entry.recordNumber);
    if (it == headersOf.end()) {
      auto record = reader.readRecord(entry.recordNumber, false);
      std::vector<AttributeHeader> headers;
      // A record that is invalid, or that belongs to another base, caches an empty header list. It
      // contributes nothing and is not read again.
      if (record->valid() && record->baseReference() == base->index()) {
        headers = attributeHeaders(record);
      }
      it = headersOf.emplace(entry.recordNumber, std::move(headers)).first;
    }
    for (const AttributeHeader& h : it->second) {
      // Nested attribute lists are never followed, so expansion cannot recurse.
      if (h.attributeId != entry.attributeId || h.type != entry.type ||
          h.type == attr::kTypeAttributeList) {
        continue;
      }
      std::vector<AttributeHeader>* group = nullptr;
      // A continuation joins the most recent group whose last piece is non-resident with the same
      // type and name. Anything else starts a new group.
      if (!h.resident && h.startingVcn > 0) {
        for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
          const AttributeHeader& last = g->back();
          if (!last.resident && last.type == h.type && last.name16 == h.name16) {
            group = &*g;
            break;
          }
        }
      }
      if (group == nullptr) {
        groups.emplace_back();
        group = &groups.back();
      } else if (group->back().startingVcn == h.startingVcn) {
        continue;
      }
      group->push_back(h);
    }
  }

  for (auto& g : groups) {
    std::stable_sort(g.begin(), g.end(), [](const AttributeHeader& a, const AttributeHeader& b) {
      return a.startingVcn < b.startingVcn;  // a group with a resident piece has only that one
    });
    result.push_back(NtfsAttribute::fromPieces(std::move(g)));
  }
  std::stable_sort(result.begin(), result.end(), [](const NtfsAttribute& a, const NtfsAttribute& b) {
    if (a.attributeId != b.attributeId) {
      return a.attributeId < b.attributeId;
    }
    if (a.name16 != b.name16) {
      return a.name16 < b.name16;
    }
    return a.type < b.type;
  });
  return result;
}

}  // namespace ntfsparsercore
