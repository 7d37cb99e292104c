/*
 * Writes NTFS on-disk structures into byte vectors for tests, taking every field position from the
 * parser's layout headers. storeLe is the one primitive all the writers use, and it grows the
 * buffer as needed, so builders may write past a vector's current end. RecordBuilder collects
 * attribute blobs as they are added. plain() lays them out behind a record header, and build()
 * then runs protect(), which must follow every other write. VolumeBuilder::build writes the boot
 * sector, makes record 0 itself, then places the given records and finally the raw cluster data,
 * so later writes overwrite earlier ones where they overlap.
 */
#include "tests/cbtlib/ntfs/record_builder.h"

#include <algorithm>
#include <cstring>

#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/layout/boot_sector.h"
#include "cbtlib/ntfs/layout/index.h"
#include "cbtlib/ntfs/layout/mft_record.h"
#include "cbtlib/ntfs/layout/multi_sector.h"

namespace ntfstest {

namespace L = ntfsparsercore::layout;
namespace attr = L::attribute;
namespace idx = L::index;
namespace ms = L::multisector;
namespace rec = L::record;

namespace {

// The update sequence array of a record starts at 0x30 and its attributes start at 0x38. For a
// 1024-byte record with 512-byte strides, the array holds 3 slots, 6 bytes, so it ends at 0x36,
// before the first attribute.
constexpr uint16_t kRecordUsaOffset = 0x30;
constexpr uint16_t kRecordFirstAttribute = 0x38;
// The array of an INDX block starts at 0x28, and indexBlock places the node's entries after it.
constexpr uint16_t kIndexUsaOffset = 0x28;
// Type value written after the last attribute to end the attribute list.
constexpr uint32_t kEndMarker = 0xFFFFFFFF;
constexpr size_t kAlign = 8;

// Rounds up to a multiple of 8: 13 becomes 16, and 16 stays 16.
size_t align(size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }

// Writes each UTF-16 code unit as two little-endian bytes, with no terminator; the caller stores
// the length separately.
void storeName(Bytes& b, size_t offset, const std::u16string& name) {
  for (size_t i = 0; i < name.size(); ++i) {
    storeLe(b, offset + 2 * i, name[i], 2);
  }
}

}  // namespace

// Writes the low `width` bytes of value, least significant first, and drops any higher bits, so
// 0x1234 with width 2 gives 34 12. When the write would end past the buffer, the buffer is first
// extended with zeros.
void storeLe(Bytes& b, size_t offset, uint64_t value, size_t width) {
  if (b.size() < offset + width) {
    b.resize(offset + width);
  }
  for (size_t i = 0; i < width; ++i) {
    b[offset + i] = static_cast<unsigned char>(value >> (8 * i));
  }
}

// The count written is strides + 1 because slot 0 holds the sequence number and slot i+1 keeps the
// saved tail of stride i; a trailing partial stride is left unprotected. For a 1024-byte record
// with 512-byte strides the count is 3, and the tails at 510 and 1022 go into usaOffset+2 and
// usaOffset+4 before usn replaces them. A byte written to a tail after this call would be replaced
// by the saved copy when a reader applies the fixups.
void protect(Bytes& s, uint16_t usaOffset, uint16_t usn) {
  const size_t strides = s.size() / ms::kStride;
  storeLe(s, ms::kUsaOffsetOffset, usaOffset, 2);
  storeLe(s, ms::kUsaCountOffset, strides + 1, 2);
  storeLe(s, usaOffset, usn, 2);
  for (size_t i = 0; i < strides; ++i) {
    const size_t tail = (i + 1) * ms::kStride - ms::kFixupWidth;
    s[usaOffset + 2 * (i + 1)] = s[tail];
    s[usaOffset + 2 * (i + 1) + 1] = s[tail + 1];
    storeLe(s, tail, usn, 2);
  }
}

// The value is zero-filled, so every field except the parent reference, name length, namespace and
// name stays 0. The length byte counts UTF-16 code units, not bytes.
Bytes fileNameValue(uint64_t parent, const std::u16string& name, uint8_t nameSpace) {
  Bytes v(attr::filename::kNameOffset + 2 * name.size(), 0);
  storeLe(v, attr::filename::kParentOffset, parent, 8);
  v[attr::filename::kNameLengthOffset] = static_cast<unsigned char>(name.size());
  v[attr::filename::kNamespaceOffset] = nameSpace;
  storeName(v, attr::filename::kNameOffset, name);
  return v;
}

RecordBuilder::RecordBuilder(uint32_t size, uint16_t flags) : size_(size), flags_(flags) {}

// plain() stores this in the record header's base reference field; it is 0 unless set.
RecordBuilder& RecordBuilder::baseReference(uint64_t reference) {
  base_ = reference;
  return *this;
}

// The layout is the resident header, then the name, then the value at the next 8-byte boundary
// after the name, with the whole attribute padded to a multiple of 8. The length field holds the
// padded size, while the value length stays exact. With header size H and the name $I30, the value
// starts at align(H + 8).
RecordBuilder& RecordBuilder::resident(uint32_t type, const Bytes& value, uint16_t id,
                                       const std::u16string& name, uint16_t flags) {
  const size_t nameOffset = attr::kResidentHeaderSize;
  const size_t valueOffset = align(nameOffset + 2 * name.size());
  Bytes a(align(valueOffset + value.size()), 0);
  storeLe(a, attr::kTypeOffset, type, 4);
  storeLe(a, attr::kLengthOffset, a.size(), 4);
  a[attr::kNameLengthOffset] = static_cast<unsigned char>(name.size());
  storeLe(a, attr::kNameOffsetOffset, nameOffset, 2);
  storeLe(a, attr::kFlagsOffset, flags, 2);
  storeLe(a, attr::kIdOffset, id, 2);
  storeLe(a, attr::kValueLengthOffset, value.size(), 4);
  storeLe(a, attr::kValueOffsetOffset, valueOffset, 2);
  storeName(a, nameOffset, name);
  std::copy(value.begin(), value.end(), a.begin() + valueOffset);
  attributes_.push_back(std::move(a));
  return *this;
}

// The compressed or sparse flag selects the larger header size, which moves the name and the run
// list. One byte is added before padding, so at least one zero byte follows the runs even when
// runs has no terminator. The allocated and data sizes are both dataSize, and the initialized size
// is dataSize unless given.
RecordBuilder& RecordBuilder::nonResident(uint32_t type, const Bytes& runs, uint64_t dataSize,
                                          uint16_t id, uint64_t startingVcn, uint16_t flags,
                                          uint16_t compressionUnit, const std::u16string& name,
                                          std::optional<uint64_t> initializedSize) {
  const bool wide = (flags & (attr::kFlagCompressed | attr::kFlagSparse)) != 0;
  const size_t nameOffset = wide ? attr::kCompressedHeaderSize : attr::kNonResidentHeaderSize;
  const size_t runOffset = align(nameOffset + 2 * name.size());
  Bytes a(align(runOffset + runs.size() + 1), 0);
  storeLe(a, attr::kTypeOffset, type, 4);
  storeLe(a, attr::kLengthOffset, a.size(), 4);
  // Marks the attribute non-resident.
  a[attr::kNonResidentOffset] = 1;
  a[attr::kNameLengthOffset] = static_cast<unsigned char>(name.size());
  storeLe(a, attr::kNameOffsetOffset, nameOffset, 2);
  storeLe(a, attr::kFlagsOffset, flags, 2);
  storeLe(a, attr::kIdOffset, id, 2);
  storeLe(a, attr::kStartingVcnOffset, startingVcn, 8);
  storeLe(a, attr::kRunListOffsetOffset, runOffset, 2);
  storeLe(a, attr::kCompressionUnitOffset, compressionUnit, 2);
  storeLe(a, attr::kAllocatedSizeOffset, dataSize, 8);
  storeLe(a, attr::kDataSizeOffset, dataSize, 8);
  storeLe(a, attr::kInitializedSizeOffset, initializedSize.value_or(dataSize), 8);
  storeName(a, nameOffset, name);
  std::copy(runs.begin(), runs.end(), a.begin() + runOffset);
  attributes_.push_back(std::move(a));
  return *this;
}

// Appended unchanged. Its length field must match its size, because plain() advances by the vector
// size.
RecordBuilder& RecordBuilder::raw(const Bytes& attribute) {
  attributes_.push_back(attribute);
  return *this;
}

// The header fields come first, then the attributes packed from 0x38 in the order they were added,
// then the end marker. Bytes in use counts the 4-byte marker padded to 8: one 0x60-byte attribute
// puts the marker at 0x98 and bytes in use at 0xA0. The USA offset and count are set, but the
// array stays zero, as a reader sees it after the fixups.
Bytes RecordBuilder::plain() const {
  Bytes r(size_, 0);
  storeLe(r, ms::kMagicOffset, ms::kMagicFile, 4);
  storeLe(r, ms::kUsaOffsetOffset, kRecordUsaOffset, 2);
  storeLe(r, ms::kUsaCountOffset, size_ / ms::kStride + 1, 2);
  storeLe(r, rec::kFirstAttributeOffset, kRecordFirstAttribute, 2);
  storeLe(r, rec::kFlagsOffset, flags_, 2);
  storeLe(r, rec::kBytesAllocatedOffset, size_, 4);
  storeLe(r, rec::kBaseReferenceOffset, base_, 8);
  size_t pos = kRecordFirstAttribute;
  for (const Bytes& a : attributes_) {
    std::copy(a.begin(), a.end(), r.begin() + pos);
    pos += a.size();
  }
  storeLe(r, pos, kEndMarker, 4);
  storeLe(r, rec::kBytesInUseOffset, pos + kAlign, 4);
  return r;
}

// The same bytes as plain(), with the update sequence applied using sequence number 1.
Bytes RecordBuilder::build() const {
  Bytes r = plain();
  protect(r, kRecordUsaOffset);
  return r;
}

// Entries start after the node header plus headerPadding zero bytes, and that start is written as
// the entries offset. Each entry's length is its header plus key rounded up to 8, plus 8 more when
// it has a sub-node, whose VCN fills those last 8 bytes. Bytes in use and bytes allocated both
// equal the built node's size, so the node has no free space.
Bytes indexNode(const std::vector<TestIndexEntry>& entries, size_t headerPadding) {
  const size_t first = idx::kNodeHeaderSize + headerPadding;
  Bytes node(first, 0);
  std::vector<TestIndexEntry> all = entries;
  // Ensures the node ends with a last entry, including when the list is empty.
  if (all.empty() || !all.back().last) {
    TestIndexEntry end;
    end.last = true;
    all.push_back(end);
  }
  for (const TestIndexEntry& e : all) {
    Bytes key;
    if (!e.last) {
      // Keys are $FILE_NAME values whose parent is always record 5, whatever directory the node
      // belongs to; last entries have no key.
      key = fileNameValue(5, e.name, e.nameSpace);
    }
    const size_t length = align(idx::kEntryHeaderSize + key.size()) + (e.child ? idx::kSubNodeVcnSize : 0);
    Bytes entry(length, 0);
    storeLe(entry, idx::kEntryReferenceOffset, e.reference, 8);
    storeLe(entry, idx::kEntryLengthOffset, length, 2);
    storeLe(entry, idx::kEntryKeyLengthOffset, key.size(), 2);
    entry[idx::kEntryFlagsOffset] = static_cast<unsigned char>(
        (e.child ? idx::kEntryFlagSubNode : 0) | (e.last ? idx::kEntryFlagLast : 0));
    std::copy(key.begin(), key.end(), entry.begin() + idx::kEntryKeyOffset);
    if (e.child) {
      storeLe(entry, length - idx::kSubNodeVcnSize, *e.child, 8);
    }
    node.insert(node.end(), entry.begin(), entry.end());
  }
  storeLe(node, idx::kNodeEntriesOffset, first, 4);
  storeLe(node, idx::kNodeBytesInUseOffset, node.size(), 4);
  storeLe(node, idx::kNodeBytesAllocatedOffset, node.size(), 4);
  return node;
}

// The root header says the index is over $FILE_NAME with file-name collation, gives the block size
// and sets one cluster per block. The node follows the header directly.
Bytes indexRootValue(uint32_t blockSize, const std::vector<TestIndexEntry>& entries) {
  Bytes v(idx::kRootHeaderSize, 0);
  storeLe(v, idx::kRootTypeOffset, attr::kTypeFileName, 4);
  storeLe(v, idx::kRootCollationOffset, idx::kCollationFileName, 4);
  storeLe(v, idx::kRootBlockSizeOffset, blockSize, 4);
  v[idx::kRootClustersPerBlockOffset] = 1;
  const Bytes node = indexNode(entries);
  v.insert(v.end(), node.begin(), node.end());
  return v;
}

Bytes indexBlock(uint64_t vcn, uint32_t blockSize, const std::vector<TestIndexEntry>& entries) {
  Bytes b(blockSize, 0);
  storeLe(b, ms::kMagicOffset, ms::kMagicIndx, 4);
  storeLe(b, idx::kBlockVcnOffset, vcn, 8);
  // The node starts after the header and the update sequence array.
  const size_t arrayEnd = kIndexUsaOffset + 2 * (blockSize / ms::kStride + 1);
  // With a 4096-byte block and 512-byte strides the array has 9 slots and ends at 0x28 + 18 =
  // 0x3A. The padding moves the node's entries to the next 8-byte boundary, 0x40 in the block.
  Bytes node = indexNode(entries, align(arrayEnd) - idx::kBlockNodeOffset - idx::kNodeHeaderSize);
  std::copy(node.begin(), node.end(), b.begin() + idx::kBlockNodeOffset);
  // Protected last, so the saved tails are the final node bytes.
  protect(b, kIndexUsaOffset);
  return b;
}

// Only the OEM id, the given geometry fields and the signature are set; every other byte stays
// zero. clustersPerRecord is stored as its two's-complement byte.
Bytes bootSector(uint16_t bytesPerSector, uint8_t sectorsPerCluster, uint64_t totalSectors,
                 uint64_t mftCluster, int8_t clustersPerRecord) {
  namespace boot = L::boot;
  Bytes s(boot::kSize, 0);
  std::memcpy(s.data() + boot::kOemOffset, boot::kOemNtfs, boot::kOemLength);
  storeLe(s, boot::kBytesPerSectorOffset, bytesPerSector, 2);
  s[boot::kSectorsPerClusterOffset] = sectorsPerCluster;
  storeLe(s, boot::kTotalSectorsOffset, totalSectors, 8);
  storeLe(s, boot::kMftClusterOffset, mftCluster, 8);
  s[boot::kClustersPerRecordOffset] = static_cast<unsigned char>(clustersPerRecord);
  storeLe(s, boot::kSignatureOffset, boot::kSignature, 2);
  return s;
}

// Each run is a header byte, whose low nibble is the count width and high nibble the offset width,
// followed by the count bytes and the offset bytes, little-endian. Offsets are signed deltas from
// the previous run's first cluster. A hole gets a zero-width offset and leaves that base
// unchanged, and a zero byte ends the list.
Bytes runList(const std::vector<std::pair<uint64_t, std::optional<int64_t>>>& runs) {
  Bytes out;
  int64_t previous = 0;
  // Finds the smallest byte count, at most 8, that holds v. Unsigned counts need v below 256^w,
  // and signed offsets need v inside the two's-complement range of w bytes. 100 needs 1 byte
  // either way, while 200 needs 1 byte as a count and 2 as an offset.
  auto widthOf = [](uint64_t v, bool isSigned) {
    size_t w = 1;
    while (w < 8) {
      if (isSigned) {
        const auto s = static_cast<int64_t>(v);
        const int64_t lo = -(int64_t{1} << (8 * w - 1));
        const int64_t hi = (int64_t{1} << (8 * w - 1)) - 1;
        if (s >= lo && s <= hi) {
          break;
        }
      } else if (v < (uint64_t{1} << (8 * w))) {
        break;
      }
      ++w;
    }
    return w;
  };
  for (const auto& [count, lcn] : runs) {
    const size_t cw = widthOf(count, false);
    size_t ow = 0;
    uint64_t delta = 0;
    if (lcn) {
      // For the runs {3,100} then {7,20}, the delta is -80, which fits one byte as 0xB0, so the
      // second run is encoded as 11 07 B0.
      delta = static_cast<uint64_t>(*lcn - previous);
      ow = widthOf(delta, true);
      previous = *lcn;
    }
    out.push_back(static_cast<unsigned char>(cw | (ow << 4)));
    for (size_t i = 0; i < cw; ++i) out.push_back(static_cast<unsigned char>(count >> (8 * i)));
    for (size_t i = 0; i < ow; ++i) out.push_back(static_cast<unsigned char>(delta >> (8 * i)));
  }
  out.push_back(0);
  return out;
}

VolumeBuilder::VolumeBuilder(uint64_t clusters) : clusters_(clusters) {}

// The record is built and protected now, so later changes to r do not reach the image.
VolumeBuilder& VolumeBuilder::record(uint64_t index, const RecordBuilder& r) {
  records_.emplace_back(index, r.build());
  return *this;
}

// build() copies the bytes at firstCluster * 4096, and they may span several clusters.
VolumeBuilder& VolumeBuilder::clusters(uint64_t firstCluster, const Bytes& bytes) {
  data_.emplace_back(firstCluster, bytes);
  return *this;
}

// The boot sector gives 512-byte sectors, 8 per cluster, and -10 clusters per record, which NTFS
// reads as 2^10 = 1024-byte records. Record 0 is $MFT, whose $DATA run covers 64 * 1024 bytes, 16
// clusters from cluster 4, and record i sits at cluster 4 plus i * 1024 bytes. A record given for
// index 0 replaces the built one, and cluster data landing in clusters 4 to 19 overwrites records.
Bytes VolumeBuilder::build() const {
  constexpr uint16_t kSector = 512;
  Bytes image(clusters_ * kClusterSize, 0);
  const Bytes boot = bootSector(kSector, kClusterSize / kSector, clusters_ * kClusterSize / kSector,
                                kMftCluster, -10);
  std::copy(boot.begin(), boot.end(), image.begin());
  const uint64_t mftBytes = kMftRecords * kRecordSize;
  RecordBuilder mft;
  mft.resident(attr::kTypeFileName, fileNameValue(5, u"$MFT", 3), 1)
      .nonResident(attr::kTypeData, runList({{mftBytes / kClusterSize, kMftCluster}}), mftBytes, 2);
  auto place = [&](uint64_t index, const Bytes& bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + kMftCluster * kClusterSize + index * kRecordSize);
  };
  place(0, mft.build());
  for (const auto& [index, bytes] : records_) {
    place(index, bytes);
  }
  for (const auto& [cluster, bytes] : data_) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + cluster * kClusterSize);
  }
  return image;
}

}  // namespace ntfstest
